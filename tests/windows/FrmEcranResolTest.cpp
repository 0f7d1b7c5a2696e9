/*
 * Tests the screen-height check window. FrmEcranResol::Load keeps it hidden with TimReso at 100
 * ms. Once the check has run, the interval is 0, and the window has either handed over to the game
 * form (counted in chargementsFrmPartie_) or shown a warning that loads lecran.rtf. Each test sets
 * the screen size through Services before loading. SetUp points CheminProg at the fixture's folder
 * and puts a copy of the document there. The warning tests check its texts, its twip-based
 * geometry and its keyboard reach. They also check how each way out affects the hand-over count,
 * the end calls in fins_ and OptResolutionE.
 */
#include "FrmEcranResol.h"
#include "CheckBox.h"
#include "CommonGlobals.h"
#include "EnvironnementFenetres.h"
#include "PictureButton.h"
#include "RichTextBox.h"
#include "ScreenMetrics.h"
#include "StepTimer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {
class FrmEcranResolTest : public EnvironnementFenetres
{
protected:
    void SetUp() override
    {
        EnvironnementFenetres::SetUp();
        // Ends with a separator because file names are appended to it directly, as with lecran.rtf
        // below and Option.ret later.
        CheminProg = dossier_.path() + QDir::separator();
        TitreProg = QStringLiteral("Ardoisine");
        VersionProg = QStringLiteral("1.23");
        // The document the warning loads into Rtb1. One test removes it to get an empty box.
        QFile::copy(QStringLiteral(ARDOISINE_SOURCE_DIR "/resources/documents/lecran.rtf"),
                    CheminProg + QStringLiteral("lecran.rtf"));
    }
    // Loads the window and waits for its decision: shown, or handed over.
    void Decide(FrmEcranResol& fenetre)
    {
        fenetre.Load();
        // Load alone decides nothing: the window stays hidden while TimReso runs.
        EXPECT_FALSE(fenetre.isVisible()) << "hidden until the check has decided";
        EXPECT_EQ(fenetre.TimReso->Interval(), 100);
        // Waits up to 5 seconds for either outcome. A hand-over shows only in
        // chargementsFrmPartie_, because the window stays hidden then.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return fenetre.isVisible() || chargementsFrmPartie_ > 0; }, 5000));
        EXPECT_EQ(fenetre.TimReso->Interval(), 0);
    }
    // The warning on a 600-pixel screen.
    void Avertissement(FrmEcranResol& fenetre)
    {
        // A height of 600 pixels is below 700, the lowest height that passes in the first test.
        Services([&](ServicesProgramme& s) { s.ecran = QSize(800, 600); });
        Decide(fenetre);
        ASSERT_TRUE(fenetre.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }
};
} // namespace

TEST_F(FrmEcranResolTest, AHighEnoughScreenOrASwitchedOffCheckHandsOverUnseen)
{
    const struct
    {
        int hauteur;
        uint8_t coupee;
    } cas[] = {{768, 0}, {700, 0}, {600, 1}, {480, 1}};
    for (const auto& c : cas) {
        // Reset on each round, since Decide waits for a non-zero count.
        chargementsFrmPartie_ = 0;
        Services([&](ServicesProgramme& s) { s.ecran = QSize(1024, c.hauteur); });
        OptResolutionE = c.coupee;
        FrmEcranResol fenetre;
        Decide(fenetre);
        EXPECT_EQ(chargementsFrmPartie_, 1) << c.hauteur;
        EXPECT_FALSE(fenetre.isVisible()) << c.hauteur;
    }
    // Neither path shows a message box or ends the program.
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(fins_.empty());
}

TEST_F(FrmEcranResolTest, ALowScreenShowsTheWarning)
{
    // 699 is one pixel below the 700 that passes.
    Services([&](ServicesProgramme& s) { s.ecran = QSize(1024, 699); });
    FrmEcranResol fenetre;
    Decide(fenetre);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(chargementsFrmPartie_, 0);
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Ardoisine"));
    EXPECT_EQ(fenetre.LblVer->text(), QStringLiteral("Version 1.23"));
    EXPECT_EQ(fenetre.Lbl[0]->text(),
              QStringLiteral("Le programme a détecté un problème d'affichage."));
    EXPECT_EQ(fenetre.CmdContinuer->text(),
              QStringLiteral("Continuer et ignorer le problème d'affichage"));
    EXPECT_TRUE(fenetre.Rtb1->toPlainText().startsWith(QStringLiteral("Pourquoi ce message ?")));
    // At 15 twips per pixel, 8580 / 15 = 572 and 5055 / 15 = 337.
    EXPECT_EQ(fenetre.size(), QSize(572, 337)) << "client area 8580 x 5055 twips";
    // Left (15360 - 8580) / 2 = 3390 twips; top (10485 - 5055) / 3 - 500 = 1310 twips.
    EXPECT_EQ(fenetre.pos(), QPoint(226, 87));
    // Foc sits past the right edge, so it can hold the focus without being seen.
    EXPECT_GE(fenetre.Foc->x(), fenetre.width()) << "Foc lies outside the client area";
}

TEST_F(FrmEcranResolTest, TheKeyboardReachesNoControlOutOfSight)
{
    FrmEcranResol fenetre;
    Avertissement(fenetre);
    // Foc is passed with the window, and the list of out-of-sight controls the keyboard reaches
    // must come back empty.
    EXPECT_EQ(AtteintsHorsDeVue(fenetre, &fenetre, fenetre.Foc), std::vector<QWidget*>{});
    EXPECT_TRUE(fins_.empty());
}

TEST_F(FrmEcranResolTest, WithoutItsDocumentTheWarningShowsAnEmptyBox)
{
    // Removed before Load, so the warning opens with no document.
    QFile::remove(CheminProg + QStringLiteral("lecran.rtf"));
    FrmEcranResol fenetre;
    Avertissement(fenetre);
    EXPECT_TRUE(fenetre.Rtb1->document()->isEmpty());
    // A missing document brings up no error message.
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmEcranResolTest, TheWarningsThreeWaysOut)
{
    // Five exits. Entree and Fermer check that Return and the close box act like Quitter. The
    // enum's values 0 to 4 label failures.
    enum class Sortie
    {
        Continuer,
        Cocher,
        Quitter,
        Entree,
        Fermer
    };
    const struct
    {
        Sortie sortie;
        int chargements;
        std::vector<int> fins;
        uint8_t resolution;
    } cas[] = {
        {Sortie::Continuer, 1, {}, 0}, {Sortie::Cocher, 1, {}, 1},  {Sortie::Quitter, 0, {0}, 0},
        {Sortie::Entree, 0, {0}, 0},   {Sortie::Fermer, 0, {0}, 0},
    };
    for (const auto& c : cas) {
        chargementsFrmPartie_ = 0;
        fins_.clear();
        // Reset so that a previous Cocher round cannot leave the check off, which would skip the
        // warning that Avertissement asserts.
        OptResolutionE = 0;
        FrmEcranResol fenetre;
        Avertissement(fenetre);
        switch (c.sortie) {
        case Sortie::Continuer: QTest::mouseClick(fenetre.CmdContinuer, Qt::LeftButton); break;
        case Sortie::Cocher: QTest::mouseClick(fenetre.ChkResolution, Qt::LeftButton); break;
        case Sortie::Quitter: QTest::mouseClick(fenetre.CmdQuitter, Qt::LeftButton); break;
        case Sortie::Entree: QTest::keyClick(&fenetre, Qt::Key_Return); break;
        case Sortie::Fermer: fenetre.close(); break;
        }
        const int i = static_cast<int>(c.sortie);
        EXPECT_EQ(chargementsFrmPartie_, c.chargements) << i;
        EXPECT_EQ(fins_, c.fins) << i;
        EXPECT_EQ(OptResolutionE, c.resolution) << i;
        if (c.chargements == 1) {
            EXPECT_FALSE(fenetre.isVisible()) << "the window unloads after the hand-over";
        }
    }
    // Even the tick that sets OptResolutionE leaves the settings file unwritten.
    EXPECT_FALSE(QFile::exists(CheminProg + QStringLiteral("Option.ret")))
        << "no way out writes the settings";
}

TEST_F(FrmEcranResolTest, EscapeDoesNothing)
{
    FrmEcranResol fenetre;
    Avertissement(fenetre);
    // Return quits, but Escape leaves the warning up.
    QTest::keyClick(&fenetre, Qt::Key_Escape);
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(fins_.empty());
    EXPECT_EQ(chargementsFrmPartie_, 0);
}
