#include "CheckBox.h"
#include "EmbeddedResource.h"
#include "PictureButton.h"
#include "PoliceAjustee.h"
#include "TextFile.h"
#include "Twips.h"
#include "WindowDrag.h"
#include "WindowStateKeeper.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

TEST(Twips, FifteenTwipsMakeAPixel)
{
    const int cas[][2] = {{0, 0},    {15, 1}, {4875, 325}, {-3960, -264},
                          {220, 15}, {7, 0},  {8, 1},      {-8, -1}};
    for (const auto& c : cas)
        EXPECT_EQ(Twips::ToPixels(c[0]), c[1]) << c[0];
    EXPECT_EQ(Twips::FromPixels(700), 10500);
    EXPECT_EQ(Twips::Rect(540, 1680, 3855, 195), QRect(36, 112, 257, 13));
}

TEST(EmbeddedResource, IsFoundByTypeAndNumberUnderItsRoot)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("DIC10")));
    ASSERT_TRUE(TextFile::ReplaceText(dossier.filePath(QStringLiteral("DIC10/110")),
                                      QStringLiteral("ABAISSABLE\r\n")));
    EmbeddedResource::SetRoot(dossier.path());
    std::string octets;
    EXPECT_TRUE(EmbeddedResource::Load(QStringLiteral("DIC10"), 110, octets));
    EXPECT_EQ(octets, "ABAISSABLE\r\n");
    EXPECT_FALSE(EmbeddedResource::Load(QStringLiteral("DIC11"), 111, octets));
    EmbeddedResource::SetRoot({});
    EXPECT_EQ(EmbeddedResource::PathOf(QStringLiteral("DICO"), 101), QStringLiteral(":/DICO/101"));
}

TEST(PictureButton, ReportsTheMouseGoingDownThenTheClick)
{
    PictureButton bouton(QStringLiteral("Continuer et ignorer le problème d'affichage"));
    bouton.resize(121, 43);
    QPixmap image(16, 16);
    image.fill(Qt::red);
    bouton.SetPicture(image);
    bouton.setToolTip(QStringLiteral("Quitter le jeu"));
    bouton.show();
    QSignalSpy bas(&bouton, &PictureButton::MouseDown);
    QSignalSpy clic(&bouton, &QPushButton::clicked);
    QTest::mouseClick(&bouton, Qt::LeftButton);
    EXPECT_EQ(bas.count(), 1);
    EXPECT_EQ(clic.count(), 1);
    bouton.setEnabled(false);
    QTest::mouseClick(&bouton, Qt::LeftButton);
    EXPECT_EQ(clic.count(), 1) << "a disabled button does not click";
    EXPECT_FALSE(bouton.grab().isNull());
}

TEST(CheckBox, AClickOnItsCaptionTicksIt)
{
    CheckBox caseACocher(QStringLiteral("Ignorer la vérification de l'affichage lors des "
                                        "prochains lancements"));
    caseACocher.resize(129, 45);
    caseACocher.show();
    QTest::mouseClick(&caseACocher, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_TRUE(caseACocher.isChecked());
}

namespace {
// The first and last rows of `image` that hold something other than its background, within
// the columns [gauche, droite).
std::pair<int, int> RangeesTracees(const QImage& image, int gauche, int droite)
{
    const int fond = qGray(image.pixel(image.width() - 1, image.height() - 1));
    int premiere = -1, derniere = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = gauche; x < droite; ++x)
            if (std::abs(qGray(image.pixel(x, y)) - fond) > 40) {
                premiere = premiere < 0 ? y : premiere;
                derniere = y;
                break;
            }
    return {premiere, derniere};
}
} // namespace

TEST(CheckBox, ACaptionShrunkToItsLineStandsLevelWithTheBox)
{
    CheckBox caseACocher(
        QStringLiteral("Ne pas afficher la définition des mots courts (2 et 3 lettres)."));
    caseACocher.setGeometry(0, 0, 271, 13);
    AjustePoliceSurUneLigne(&caseACocher, 8);
    ASSERT_LT(caseACocher.font().pointSizeF(), 7) << "the caption is shrunk";
    const QImage image = caseACocher.grab().toImage();
    const int debutLegende = caseACocher.width() - caseACocher.CaptionWidth();
    const auto [hautBoite, basBoite] = RangeesTracees(image, 0, debutLegende - 6);
    const auto [hautLegende, basLegende] = RangeesTracees(image, debutLegende, image.width());
    ASSERT_GE(hautBoite, 0);
    ASSERT_GE(hautLegende, 0);
    EXPECT_EQ(basBoite - hautBoite + 1, 13) << "the whole box shows";
    EXPECT_NEAR((hautLegende + basLegende) / 2.0, (hautBoite + basBoite) / 2.0, 1.5)
        << "caption rows " << hautLegende << "-" << basLegende << ", box rows " << hautBoite << "-"
        << basBoite;
}

TEST(WindowDrag, TheWindowFollowsTheMouseFromItsControl)
{
    QWidget fenetre(nullptr, Qt::FramelessWindowHint);
    fenetre.setGeometry(100, 100, 200, 100);
    auto* poignee = new QLabel(QStringLiteral("logo"), &fenetre);
    poignee->setGeometry(10, 10, 80, 30);
    WindowDrag::Install(poignee);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const QPoint depart = fenetre.pos();
    const QPoint local(5, 5);
    const QPoint global = poignee->mapToGlobal(local);
    QMouseEvent appui(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(poignee, &appui);
    // Either the window system moves the window, or the window follows the mouse itself.
    QMouseEvent mouvement(QEvent::MouseMove, local, global + QPoint(30, 20), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(poignee, &mouvement);
    QMouseEvent relache(QEvent::MouseButtonRelease, local, global + QPoint(30, 20), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(poignee, &relache);
    if (fenetre.windowHandle()->startSystemMove())
        GTEST_SKIP() << "the window system moves windows itself here";
    EXPECT_EQ(fenetre.pos(), depart + QPoint(30, 20));
}

TEST(WindowStateKeeper, AMessageBoxMinimisedComesBackToo)
{
    QMessageBox boite(QMessageBox::Information, QStringLiteral("Ardoisine"),
                      QStringLiteral("Aucune partie n'est actuellement enregistrée."));
    WindowStateKeeper::Install(&boite);
    boite.show();
    boite.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return boite.windowState() == Qt::WindowNoState; }));
    EXPECT_TRUE(boite.isVisible());
}
