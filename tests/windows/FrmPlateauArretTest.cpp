/*
 * Drives a whole game start through the window's new-game button and then abandons it with the
 * stop button. It checks that the board, rack, counters and clock are back to their idle state,
 * that nothing keeps running afterwards, and that the next game goes through the new-game window.
 * The fixture records each message box in messages_ and answers it with reponse_.
 */
#include "CommonGlobals.h"
#include "EnvironnementPartie.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"
#include "StepTimer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {
using FrmPlateauArretTest = EnvironnementPartie;
} // namespace

TEST_F(FrmPlateauArretTest, AGameStartedThroughTheWindowsIsStoppedAndANewOneFollows)
{
    OptMessages = QStringLiteral("Non");
    ReponseFrmJetons::Repond(QStringLiteral("chatons"));
    // The new-game click must lead to exactly one opening, as Cherche records it, before the game
    // counts as started.
    const VueBoiteD vue = Cherche({}, [&] { QTest::mouseClick(fenetre_.CmdNew, Qt::LeftButton); });
    ASSERT_EQ(vue.ouvertures, 1);
    ASSERT_TRUE(fenetre_.CmdArret->isVisible());
    const QString pool = fenetre_.LblLetReste->text();
    EXPECT_EQ(Pioche.size(), 95);

    // Cleared so that the abandon question is the only message counted; reponse_ 6 lets the
    // abandon go through.
    messages_.clear();
    reponse_ = 6;
    QTest::mouseClick(fenetre_.CmdArret, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, QStringLiteral("Voulez-vous abandonner la partie en cours ?   "));
    EXPECT_EQ(fenetre_.PartieArretee, -1);
    EXPECT_EQ(fenetre_.LblLetReste->text(), pool) << "no move validated: the pool stays";
    EXPECT_EQ(fenetre_.LblDuree->text(), QStringLiteral("0:00:00"));
    EXPECT_EQ(fenetre_.LblPtsJoueur->text(), QStringLiteral("0"));
    EXPECT_EQ(fenetre_.LblTirage->text(), QStringLiteral("0"));
    for (PictureBox* jeton : fenetre_.PicGamer)
        EXPECT_FALSE(jeton->isVisible());
    EXPECT_FALSE(fenetre_.ImgXY->isVisible()) << "the marker is gone";
    EXPECT_EQ(fenetre_.Plateau1->Image(), fenetre_.Plateau2->Image());
    EXPECT_FALSE(fenetre_.CmdArret->isVisible());
    ASSERT_TRUE(fenetre_.CmdGame->isVisible());
    ASSERT_TRUE(fenetre_.CmdGame->isEnabled());
    // The marker's blink has stopped: nothing shows it again, past the time a blink takes.
    temps_.Avance(2);
    EXPECT_FALSE(fenetre_.ImgXY->isVisible());
    EXPECT_EQ(fenetre_.TimScore->Interval(), 0) << "an abandoned game is not recorded";

    QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
    EXPECT_EQ(chargementsFrmPartie_, 1) << "a new game goes through the new-game window";
    // Still one message: starting the next game asks nothing more.
    EXPECT_EQ(messages_.size(), 1u);
}
