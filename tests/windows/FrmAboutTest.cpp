/*
 * Opens the about box from the game window's about button and checks what the box shows, where it
 * stands, and how it locks and frees the game window. SetUp points the game window's about service
 * at this box's Load, so each opening goes through the real button. Each case closes the box with
 * Enter, its close button or CmdFerme_Click before opening it again.
 */
#include "FrmAbout.h"

#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "Fenetres.h"
#include "FrmMail.h"
#include "FrmPlateau.h"
#include "PictureButton.h"
#include "RichTextBox.h"
#include "ScreenMetrics.h"
#include "SiteWeb.h"
#include "WindowLock.h"

#include <QLabel>
#include <QTest>

namespace {
// The about box as the game window opens it.
class FrmAboutTest : public EnvironnementJeu
{
protected:
    void SetUp() override
    {
        // The about service is set after the base SetUp has installed the fixture's services.
        EnvironnementJeu::SetUp();
        Services([&](ServicesProgramme& s) { s.frmAbout = [this] { about_.Load(); }; });
    }
    // Shows the game window and opens the box from its about button.
    void Ouvre()
    {
        // Shown only once; later openings reuse the window that is already visible.
        if (!plateau_.isVisible())
            Affiche(plateau_);
        QTest::mouseClick(plateau_.CmdAbout, Qt::LeftButton);
        ASSERT_TRUE(about_.isVisible());
    }

    // Declared before about_, which takes it at construction, so it must be built first.
    FrmPlateau plateau_;
    FrmAbout about_{plateau_};
};
} // namespace

TEST_F(FrmAboutTest, TheBoxDisablesTheGameWindowUntilItIsClosedByEnterOrByItsButton)
{
    const struct
    {
        const char* comment;
        void (*ferme)(FrmAbout&);
    } cas[] = {
        {"Enter", [](FrmAbout& a) { QTest::keyClick(a.focusWidget(), Qt::Key_Return); }},
        {"Fermer", [](FrmAbout& a) { QTest::mouseClick(a.CmdFerme, Qt::LeftButton); }},
    };
    // For each way of closing: while open, the box disables the game window and focuses Foc;
    // closing hides the box and enables the game window again.
    for (const auto& c : cas) {
        Ouvre();
        EXPECT_FALSE(WindowLock::IsEnabled(plateau_)) << c.comment;
        EXPECT_EQ(about_.focusWidget(), about_.Foc) << c.comment;
        c.ferme(about_);
        EXPECT_FALSE(about_.isVisible()) << c.comment;
        EXPECT_TRUE(WindowLock::IsEnabled(plateau_)) << c.comment;
    }
    EXPECT_TRUE(ouvertures_.urls.empty());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmAboutTest, TheBoxShowsTheVersionTheNoticesAndTheTermsOfUse)
{
    EcritFichier(QStringLiteral("Licence.rtf"),
                 QStringLiteral("{\\rtf1\\ansi Conditions d'utilisation\\par}"));
    Ouvre();
    EXPECT_EQ(about_.LblVer->text(), QStringLiteral("Version 1.23"));
    EXPECT_EQ(about_.LblU->text(), QStringLiteral("Programme d'aide pour le jeu de vocarel"));
    // LblT shows TexteMsg exactly, so TexteMsg is left holding the box's three-line text.
    EXPECT_EQ(about_.LblT->text(), TexteMsg) << "composed in the message text";
    EXPECT_EQ(TexteMsg.count(RetourLigne), 2) << "three lines";
    EXPECT_EQ(about_.LblS->text().count(RetourLigne), 1) << "two lines";
    EXPECT_TRUE(about_.Rtb1->toPlainText().contains(QStringLiteral("Conditions d'utilisation")));
    EXPECT_TRUE(about_.CmdSite->isVisible());
    EXPECT_FALSE(about_.CmdMail->isVisible()) << "the Contact button stays hidden";
    // 339 x 383 pixels are 5085 x 5745 twips at 15 twips per pixel.
    EXPECT_EQ(about_.size(), QSize(339, 383)) << "the border rectangle and 210 twips";
    EXPECT_TRUE(AtteintsHorsDeVue(about_, &about_, about_.Foc).empty());
    QTest::mouseClick(about_.CmdFerme, Qt::LeftButton);

    // Without the document the box opens all the same, its text box empty.
    QFile::remove(CheminProg + QStringLiteral("Licence.rtf"));
    Ouvre();
    EXPECT_TRUE(about_.Rtb1->toPlainText().isEmpty());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmAboutTest, TheBoxStandsCentredInTheUpperThirdAndNeverAboveTheScreen)
{
    const struct
    {
        QSize ecran;
        QPoint position; // pixels
    } cas[] = {
        // Left (15360 - 5085) / 2 twips; top (11520 - 5745) / 3 - 400 twips.
        {QSize(1024, 768), QPoint(343, 102)},
        // (6000 - 5745) / 3 - 400 is negative: top 120 twips.
        {QSize(800, 400), QPoint(231, 8)},
    };
    // On 1024 x 768, the left is 5137.5 twips (343 px) and the top 1525 twips (102 px). On 800 x
    // 400, the left is 3457.5 twips (231 px) and the top is held at 120 twips (8 px).
    for (const auto& c : cas) {
        Services([&](ServicesProgramme& s) { s.ecran = c.ecran; });
        Ouvre();
        EXPECT_EQ(about_.pos(), c.position) << c.ecran.height();
        about_.CmdFerme_Click();
    }
}

TEST_F(FrmAboutTest, TheSiteButtonOpensTheMakersSiteAndLeavesTheBoxOpen)
{
    Ouvre();
    ouvertures_.accepte = false; // a site the desktop cannot open: not reported
    // Each click records one more opening of the site address, while the box stays open, modal and
    // focused.
    for (int fois = 1; fois <= 2; ++fois) {
        QTest::mouseClick(about_.CmdSite, Qt::LeftButton);
        ASSERT_EQ(ouvertures_.urls.size(), static_cast<size_t>(fois));
        EXPECT_EQ(ouvertures_.urls.back(), QUrl(AdresseSiteWeb));
        EXPECT_TRUE(about_.isVisible());
        EXPECT_FALSE(WindowLock::IsEnabled(plateau_));
        EXPECT_EQ(about_.focusWidget(), about_.Foc);
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmAboutTest, TheHiddenContactButtonLoadsTheMailFormBesideTheBox)
{
    Ouvre();
    // The button is hidden, so click() is used instead of the mouse; the mail form shows later,
    // hence the wait.
    about_.CmdMail->click();
    EXPECT_EQ(about_.focusWidget(), about_.Foc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return about_.Mail().isVisible(); }, 5000));
    EXPECT_TRUE(about_.isVisible());
    // Cancelling the mail form leaves the about box open and the game window still disabled.
    QTest::mouseClick(about_.Mail().CmdAnnule, Qt::LeftButton);
    EXPECT_TRUE(about_.isVisible());
    EXPECT_FALSE(WindowLock::IsEnabled(plateau_));
}
