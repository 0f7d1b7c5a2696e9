#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "EnvironnementJeu.h"
#include "Fenetres.h"
#include "Frm11Dem.h"
#include "FrmPartie.h"
#include "FrmPlateau.h"
#include "PictureButton.h"
#include "search/ClsExpressions.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// The windows wired as the program wires them, driven from the start-up window on.
class NavigationFenetresTest : public EnvironnementJeu
{
protected:
    void SetUp() override
    {
        EnvironnementJeu::SetUp();
        Services([this](ServicesProgramme& s) {
            s.frmPartie = [this] {
                ++retoursPartie_;
                partie_.Load();
            };
            s.frmPlateau = [this] { plateau_.Load(); };
        });
        InstalleListesDeTest();
        QFile::copy(QStringLiteral(ARDOISINE_SOURCE_DIR "/resources/documents/lecran.rtf"),
                    CheminProg + QStringLiteral("lecran.rtf"));
    }
    static bool Attend(const QWidget& fenetre)
    {
        return QTest::qWaitFor([&] { return fenetre.isVisible(); }, 10000);
    }

    FrmPlateau plateau_;
    FrmPartie partie_;
    int retoursPartie_ = 0;
};
} // namespace

TEST_F(NavigationFenetresTest, FromStartUpToTheGameAndBackToANewGame)
{
    OptMessages = QStringLiteral("Non");
    Frm11Dem demarrage;
    demarrage.Load();
    ASSERT_TRUE(Attend(partie_)) << "start-up, display check, then the new-game window";
    EXPECT_FALSE(demarrage.isVisible());
    EXPECT_EQ(partie_.TxtNom->text(), QStringLiteral("Partie vocar 01"));
    EXPECT_NE(Dico, nullptr);
    EXPECT_EQ(retoursPartie_, 1) << "handed over by the display check";

    QTest::mouseClick(partie_.CmdQ, Qt::LeftButton);
    EXPECT_FALSE(partie_.isVisible());
    ASSERT_TRUE(Attend(plateau_));
    EXPECT_EQ(plateau_.LblNomP->text(), QStringLiteral("Partie vocar 01"));
    EXPECT_TRUE(plateau_.MesExpressions->SubWordIsTrue("AB", 0)) << "bound to the loaded lists";
    EXPECT_EQ(Pioche.size(), 102);

    // A finished game enables "Nouvelle partie": back through the new-game window.
    plateau_.CmdGame->setEnabled(true);
    QTest::mouseClick(plateau_.CmdGame, Qt::LeftButton);
    EXPECT_FALSE(plateau_.isVisible());
    EXPECT_EQ(retoursPartie_, 2) << "and once more by the game window";
    ASSERT_TRUE(Attend(partie_));
    EXPECT_EQ(partie_.TxtNom->text(), QStringLiteral("Partie vocar 02"));

    QTest::keyClick(partie_.TxtNom, Qt::Key_Return);
    ASSERT_TRUE(Attend(plateau_));
    EXPECT_EQ(plateau_.LblNomP->text(), QStringLiteral("Partie vocar 02"));
    EXPECT_TRUE(plateau_.CmdNew->isEnabled());
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(fins_.empty());
}
