#include "FormDialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A window loaded from its design as the program's windows are: one button per load, the steps
// of each load recorded, and a close that closes only when `fermable`.
class Fenetre : public FormDialog
{
public:
    explicit Fenetre(TitleBar barre = TitleBar::CaptionAndClose) : FormDialog(nullptr, barre) {}

    void Load() { ChargeControles(); }
    QWidget* Conteneur() const { return Controles(); }

    std::vector<std::string> etapes;
    QPushButton* bouton = nullptr;
    bool fermable = false;

private:
    void ConstruitControles() override
    {
        etapes.push_back("construit");
        bouton = new QPushButton(QStringLiteral("Fermer"), Controles());
    }
    void Relie() override
    {
        etapes.push_back("relie");
        connect(bouton, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    }
    bool Fermeture() override
    {
        etapes.push_back("fermeture");
        return fermable;
    }
};
} // namespace

TEST(FormDialog, EachLoadBuildsAndConnectsItsControlsInAFreshHolder)
{
    Fenetre fenetre;
    fenetre.Load();
    QPointer<QWidget> premier = fenetre.Conteneur();
    ASSERT_TRUE(premier);
    EXPECT_EQ(fenetre.bouton->parentWidget(), premier.data());
    fenetre.Load();
    EXPECT_NE(fenetre.Conteneur(), premier.data());
    EXPECT_EQ(fenetre.etapes,
              (std::vector<std::string>{"construit", "relie", "construit", "relie"}));
    EXPECT_TRUE(premier->isHidden()) << "the earlier load's controls are hidden at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(premier.isNull()) << "and gone once back in the event loop";

    fenetre.show();
    QTest::mouseClick(fenetre.bouton, Qt::LeftButton);
    EXPECT_FALSE(fenetre.isVisible()) << "the new button is connected";
}

TEST(FormDialog, EscLeavesItOpenAndAClosingClosesItOnlyWhenTheWindowSaysSo)
{
    for (const bool fermable : {false, true}) {
        SCOPED_TRACE(fermable);
        Fenetre fenetre;
        fenetre.fermable = fermable;
        fenetre.Load();
        fenetre.show();
        QTest::keyClick(&fenetre, Qt::Key_Escape);
        EXPECT_TRUE(fenetre.isVisible()) << "Esc";
        EXPECT_EQ(fenetre.etapes.size(), 2u) << "Esc runs no closing";
        EXPECT_EQ(fenetre.close(), fermable);
        EXPECT_EQ(fenetre.etapes.back(), "fermeture");
        EXPECT_EQ(fenetre.isVisible(), !fermable);
    }
}

TEST(FormDialog, AWindowMinimisedOrMaximisedByTheWindowManagerComesBackAsItWas)
{
    for (const Qt::WindowState etat : {Qt::WindowMinimized, Qt::WindowMaximized}) {
        SCOPED_TRACE(etat);
        Fenetre fenetre;
        fenetre.Load();
        fenetre.setFixedSize(200, 100);
        fenetre.show();
        fenetre.setWindowState(etat);
        EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.windowState() == Qt::WindowNoState; }))
            << "still " << fenetre.windowState().toInt();
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_EQ(fenetre.size(), QSize(200, 100));
    }
}
