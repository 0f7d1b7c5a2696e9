/*
 * Drives a loaded game window with simulated mouse presses, moves and releases, and checks where
 * the rack's tiles end up. A drag is running while TimDeplace has an interval of 1, and it has
 * ended once the interval is back to 0; the tests read that interval rather than any drag flag.
 * Positions are compared against Fente(n) for rack slots and Case(x, y) for board squares. Fentes
 * turns the rack into a string so that a whole rack state is checked in one comparison. Each test
 * first lays letters with PoseReglette, and Glisse drags one tile, given by its index, to a point.
 */
#include "PartieDeTest.h"

#include "CommonGlobals.h"
#include "FrmJoc.h"
#include "Ligne.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ReponseFrmJoc.h"
#include "StepTimer.h"
#include "board/ClsPlateau.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
using DeplacementTest = PartieDeTest;

// The letters of the rack slots, "." for a free slot.
std::string Fentes(const FrmPlateau& f)
{
    // Builds the string slot by slot from left to right; with "chat" laid on the rack the result
    // is "chat...", the last three slots free.
    std::string s;
    for (const auto& c : f.Reglette)
        s += c.Lettre.isEmpty() ? "." : c.Lettre.toStdString();
    return s;
}
} // namespace

TEST_F(DeplacementTest, ATileFollowsTheCursorInsideTheWindowOnlyWhileDragged)
{
    PoseReglette("chat");
    PictureBox* jeton = fenetre_.PicGamer[1];
    // The grab point lies 10, 12 inside the tile, and every later tile position is the cursor
    // minus this offset: a move to (300, 200) puts the tile's corner at (290, 188).
    const QPoint prise(10, 12);
    Presse(Fente(1) + prise);
    // Pressing on a tile starts the drag timer and records slot 1 as the tile's origin.
    EXPECT_EQ(fenetre_.TimDeplace->Interval(), 1);
    EXPECT_EQ(fenetre_.CaseOrigine, 1);
    Bouge(QPoint(300, 200));
    EXPECT_EQ(jeton->pos(), QPoint(300, 200) - prise) << "the grab point stays under the cursor";
    // This cursor would put the corner at (-50, -72); both coordinates are clamped to 0.
    Bouge(QPoint(-40, -60));
    EXPECT_EQ(jeton->pos(), QPoint(0, 0)) << "never past the left or top edge";
    // The far bound is the frame's size less the 35-pixel tile and less the offset from the
    // frame's corner to the client area's corner.
    const QRect cadre = fenetre_.frameGeometry();
    const QPoint bord = fenetre_.geometry().topLeft() - cadre.topLeft();
    Bouge(QPoint(2000, 2000));
    EXPECT_EQ(jeton->pos(), QPoint(cadre.width() - 35 - bord.x(), cadre.height() - 35 - bord.y()))
        << "the right and bottom edges keep the frame's room";
    // The release point is over neither the board nor the rack, so the tile goes back to the slot
    // it left and the rack is unchanged.
    Relache(QPoint(2000, 2000));
    EXPECT_EQ(fenetre_.TimDeplace->Interval(), 0) << "no timer runs once the tile is dropped";
    EXPECT_EQ(jeton->pos(), Fente(1)) << "released away from the board and the rack: back";
    EXPECT_EQ(Fentes(fenetre_), "chat...");
}

TEST_F(DeplacementTest, AReleaseLostToTheQuestionOfACloseRequestEndsTheDrag)
{
    PoseReglette("chat");
    PictureBox* jeton = fenetre_.PicGamer[0];
    const QPoint prise(10, 12);
    Presse(Fente(0) + prise);
    Bouge(Case(7, 7) + QPoint(8, 5) + prise); // between squares
    const QPoint pendant = jeton->pos();
    // The close box: its question stands over the window and takes the release; "Non".
    QDialog question;
    // Application modality makes the dialog the active modal widget, which the next line checks,
    // so the mouse goes to it and not to the game window.
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    EXPECT_EQ(QApplication::activeModalWidget(), &question);
    reponse_ = 7;
    QCloseEvent fermeture;
    // Marked spontaneous so the window takes the close event as coming from the window system
    // rather than from program code.
    QSpontaneKeyEvent::setSpontaneous(&fermeture);
    QApplication::instance()->notify(fenetre_.windowHandle(), &fermeture);
    Bouge(Case(3, 3) + prise);
    EXPECT_EQ(jeton->pos(), pendant) << "the tile waits while the question has the mouse";
    // The release lands on the dialog, so the game window never sees it; afterwards no button may
    // be reported as held.
    QTest::mouseRelease(question.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
    question.hide();
    // The window gets no release event, so the test waits up to 5000 ms for the timer to stop
    // instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre_.TimDeplace->Interval() == 0; }, 5000));
    // The tile was released 8 and 5 pixels past the corner of square (7, 7), well short of 60
    // percent of a square, so it stays on (7, 7).
    EXPECT_EQ(jeton->pos(), Case(7, 7)) << "dropped by the drop rules";
    EXPECT_EQ(Fentes(fenetre_), ".hat...");
    EXPECT_TRUE(fenetre_.CmdRanger->isEnabled());
    Bouge(Case(2, 2) + prise);
    EXPECT_EQ(jeton->pos(), Case(7, 7)) << "no tile follows the cursor without a button held";

    // A release lost while nothing stands over the window ends the drag as well, before the
    // next tile is picked up.
    Presse(Fente(1) + prise);
    Bouge(Case(8, 7) + QPoint(3, 4) + prise);
    question.show();
    QTest::mouseRelease(question.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    question.hide();
    // Pressing slot 2 while the earlier drag is still open must first finish that drag, laying
    // tile 1 on (8, 7), before tile 2 is taken.
    Presse(Fente(2) + prise);
    EXPECT_EQ(fenetre_.PicGamer[1]->pos(), Case(8, 7));
    // Released over its own slot, tile 2 goes back; slots 0 and 1 stay free because their tiles
    // lie on the board.
    Relache(Fente(2) + prise);
    EXPECT_EQ(fenetre_.TimDeplace->Interval(), 0);
    EXPECT_EQ(Fentes(fenetre_), "..at...");
}

TEST_F(DeplacementTest, TheRightButtonNeitherStartsNorEndsADrag)
{
    PoseReglette("chat");
    // A right-button press leaves the timer at 0, and the right-button release that follows must
    // not be taken for the end of a drag.
    Presse(Fente(0) + QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(fenetre_.TimDeplace->Interval(), 0);
    Relache(Fente(0) + QPoint(5, 5), Qt::RightButton);
    Presse(Fente(0) + QPoint(5, 5));
    Bouge(Case(7, 7) + QPoint(5, 5));
    // A whole right click during a left-button drag must not drop the tile.
    QTest::mouseClick(fenetre_.windowHandle(), Qt::RightButton, {}, Case(7, 7) + QPoint(5, 5));
    EXPECT_EQ(fenetre_.TimDeplace->Interval(), 1) << "the drag goes on";
    Relache(Case(7, 7) + QPoint(5, 5));
    EXPECT_EQ(fenetre_.PicGamer[0]->pos(), Case(7, 7));
}

TEST_F(DeplacementTest, TheSixtyPercentRuleOnTheBoardAndOnTheRack)
{
    // The board's first square begins 2 pixels inside its edge at (16, 15), the rack's first
    // slot 2 pixels inside its edge at (576, 248); squares and slots are 36 pixels apart.
    const struct
    {
        QPoint lache; // where the tile's corner is released
        // Where the tile's corner is expected after the drop.
        QPoint arrivee;
    } cas[] = {
        {{16 + 4 * 36 + 21, 233}, Case(4, 6)}, // 0.58 of a square into column 4
        {{16 + 4 * 36 + 22, 233}, Case(5, 6)}, // 0.61: on to column 5
        {{88, 15 + 6 * 36 + 21}, Case(2, 6)},  // rows alike
        {{88, 15 + 6 * 36 + 22}, Case(2, 7)},
        {{0, 0}, Case(0, 0)},               // over the board's corner: the nearest square
        {{16 + 542 - 1, 300}, Case(14, 8)}, // over the board's last pixel column
        {{576 + 2 * 36 + 21, 250}, Fente(2)},
        {{576 + 2 * 36 + 22, 250}, Fente(3)},
        {{576 + 6 * 36 + 24, 250}, Fente(6)}, // past the last slot
    };
    for (const auto& c : cas) {
        // Each case starts a fresh game, so an earlier drop cannot already occupy the target
        // square or slot.
        NouvellePartie();
        PoseReglette("c");
        Glisse(0, c.lache);
        EXPECT_EQ(fenetre_.PicGamer[0]->pos(), c.arrivee) << c.lache.x() << "," << c.lache.y();
    }
}

TEST_F(DeplacementTest, RackDropsSwapTakeAFreeSlotOrStay)
{
    PoseReglette("chats");
    Glisse(0, Fente(3)); // onto tile 3: the two change places
    EXPECT_EQ(fenetre_.PicGamer[0]->pos(), Fente(3));
    EXPECT_EQ(fenetre_.PicGamer[3]->pos(), Fente(0));
    EXPECT_EQ(Fentes(fenetre_), "thacs..");
    // Pion of a slot is the index of the tile it holds: slot 3 now holds tile 0 and slot 0 holds
    // tile 3.
    EXPECT_EQ(fenetre_.Reglette[3].Pion, 0);
    EXPECT_EQ(fenetre_.Reglette[0].Pion, 3);
    Glisse(1, Fente(6)); // into a free slot: the old one is freed
    EXPECT_EQ(Fentes(fenetre_), "t.acs.h");
    Glisse(2, Fente(2) + QPoint(3, 4)); // onto its own slot: snaps back
    EXPECT_EQ(fenetre_.PicGamer[2]->pos(), Fente(2));
    EXPECT_EQ(Fentes(fenetre_), "t.acs.h");
    EXPECT_FALSE(fenetre_.CmdRanger->isEnabled()) << "nothing lies on the board";
    EXPECT_EQ(fenetre_.LblPts->text(), QStringLiteral("0"));
}

TEST_F(DeplacementTest, BoardTilesComeBackToTheRack)
{
    PoseReglette("chats");
    Glisse(0, Case(7, 7));
    EXPECT_TRUE(fenetre_.CmdRanger->isEnabled());
    EXPECT_EQ(Fentes(fenetre_), ".hats..") << "the slot the tile left is free";
    Glisse(0, Fente(2)); // onto tile 2: it takes the slot, tile 2 goes to the lowest free one
    EXPECT_EQ(fenetre_.PicGamer[0]->pos(), Fente(2));
    EXPECT_EQ(fenetre_.PicGamer[2]->pos(), Fente(0));
    EXPECT_EQ(Fentes(fenetre_), "ahcts..");
    EXPECT_FALSE(fenetre_.CmdRanger->isEnabled()) << "the last laid tile came back";
    EXPECT_EQ(fenetre_.LblPts->text(), QStringLiteral("0"));
    EXPECT_EQ(fenetre_.LblPtsBis->text(), QStringLiteral("pts"));

    // Tile 3 ('t') goes to slot 6, then tiles 1 and 0 go to the board, which leaves "a...s.t".
    Glisse(3, Fente(6));
    Glisse(1, Case(3, 3));
    Glisse(0, Case(4, 3));
    EXPECT_EQ(Fentes(fenetre_), "a...s.t");
    // Ranger brings the board tiles back in index order to the lowest free slots: tile 0 to slot
    // 1, then tile 1 to slot 2.
    fenetre_.CmdRanger->click();
    EXPECT_EQ(fenetre_.PicGamer[0]->pos(), Fente(1)) << "in tile order, lowest free slots";
    EXPECT_EQ(fenetre_.PicGamer[1]->pos(), Fente(2));
    EXPECT_EQ(Fentes(fenetre_), "ach.s.t");
    EXPECT_FALSE(fenetre_.CmdRanger->isEnabled());
    EXPECT_FALSE(fenetre_.CmdValider->isEnabled());
    // With no tile left on the board the score labels are emptied, not set to "0" and "pts" as
    // when a single tile came back by drag.
    EXPECT_EQ(fenetre_.LblPts->text(), QString());
    EXPECT_EQ(fenetre_.LblPtsBis->text(), QString());
}

TEST_F(DeplacementTest, RefusedSquaresSendTheTileBack)
{
    Valide("chat", "H7");
    PoseReglette("as");
    Glisse(0, Case(7, 7)); // a validated tile lies there
    EXPECT_EQ(fenetre_.PicGamer[0]->pos(), Fente(0));
    EXPECT_EQ(Fentes(fenetre_), "as.....");
    // Tile 0 is accepted on the free square (10, 7), so slot 0 is freed.
    Glisse(0, Case(10, 7));
    Glisse(1, Case(10, 7) + QPoint(3, 3)); // onto the tile laid this turn
    EXPECT_EQ(fenetre_.PicGamer[1]->pos(), Fente(1));
    EXPECT_EQ(Fentes(fenetre_), ".s.....");
    // 111 = 7 * 15 + 6 free squares come before "chat", so the word fills row 7 from column 6, and
    // 111 + 4 + 110 makes the 225 squares.
    EXPECT_EQ(Carres(), std::string(111, '.') + "chat" + std::string(110, '.'));
}

TEST_F(DeplacementTest, ATileAcrossTheGapLandsOnTheLastColumnOrInTheFirstSlot)
{
    // Over the board's last column and the rack's first slot at once.
    const QPoint travers(550, 240);
    PoseReglette("as");
    // While square (14, 6) is free, the board takes the tile.
    Glisse(1, travers);
    EXPECT_EQ(fenetre_.PicGamer[1]->pos(), Case(14, 6));
    EXPECT_EQ(Fentes(fenetre_), "a......");

    NouvellePartie();
    PoseReglette("as");
    // Square (14, 6) is now taken, so the rack takes the tile; slot 0 still holds tile 0, so the
    // two swap and tile 0 goes to slot 1, which tile 1 left.
    Valide("chat", "15G"); // a validated tile on that square
    Glisse(1, travers);
    EXPECT_EQ(fenetre_.PicGamer[1]->pos(), Fente(0)) << "in the rack, tile 0 moved aside";
    EXPECT_EQ(fenetre_.PicGamer[0]->pos(), Fente(1));
    EXPECT_EQ(Fentes(fenetre_), "sa.....");
}

TEST_F(DeplacementTest, ADropHidesTheMarkerAndClearsAnyStatusButTheSummary)
{
    PoseReglette("as");
    const QString resume = QStringLiteral("Solution: AS\r\nPosition: H-8 Horizontal");
    const QString messages[] = {resume, QStringLiteral("Autre chose")};
    // Run once with the summary and once with another message: a drop clears only the other one.
    for (const QString& message : messages) {
        fenetre_.LblIndic->setText(message);
        fenetre_.ImgXY->show();
        fenetre_.LinVx->show();
        // Cligno is set to 2 before each drop, so reading 9 afterwards proves that the drop wrote
        // it.
        fenetre_.Cligno = 2;
        Glisse(0, QPoint(570, 500)); // away from the board and the rack
        EXPECT_EQ(fenetre_.LblIndic->text(), message == resume ? resume : QString());
        EXPECT_FALSE(fenetre_.ImgXY->isVisibleTo(&fenetre_));
        EXPECT_FALSE(fenetre_.LinVx->isVisibleTo(&fenetre_));
        EXPECT_EQ(fenetre_.Cligno, 9);
    }
}

TEST_F(DeplacementTest, AJokerLaidOnTheBoardIsAskedItsLetterEveryTime)
{
    PoseReglette("?h");
    PictureBox* joker = fenetre_.PicGamer[0];
    // Makes an answer for the joker's letter question that types one letter; it is passed to
    // Glisse along with the drop.
    const auto lettre = [](const char* l) {
        return [l] { ReponseFrmJoc::Repond(QString::fromLatin1(l)); };
    };
    Glisse(0, Case(6, 7), lettre("e"));
    // The typed lowercase letter is stored uppercase in the joker's tag.
    EXPECT_EQ(fenetre_.Reglette.Tags[0], QStringLiteral("E"));
    // Draws the red joker face for E into PicTemp, which gives the image the joker tile must
    // match.
    fenetre_.DrawJetonRouge(QStringLiteral("E"));
    EXPECT_EQ(joker->Image(), fenetre_.PicTemp->Image()) << "the red face without value";
    Glisse(0, Case(6, 8), lettre("z"));
    Glisse(0, Case(6, 7), lettre("a")); // from square to square: asked again
    Glisse(1, Case(7, 7));
    EXPECT_EQ(fenetre_.Reglette.Tags[0], QStringLiteral("A"));
    EXPECT_EQ(fenetre_.LblPts->text(), QStringLiteral("8")) << "AH, the joker worth nothing";
    EXPECT_TRUE(fenetre_.CmdValider->isEnabled());

    Glisse(0, Fente(3));
    EXPECT_EQ(fenetre_.Reglette.Tags[0], QStringLiteral("?"))
        << "back on the rack it forgets its letter";
    EXPECT_EQ(joker->Image(), fenetre_.ImgLet[26]->Image());
    EXPECT_EQ(fenetre_.Reglette[3].Pion, 0);
    EXPECT_FALSE(fenetre_.CmdValider->isEnabled());
}

TEST_F(DeplacementTest, AJokerWhoseLetterWasErasedShowsNoLetterAndMakesNoMove)
{
    PoseReglette("?h");
    Glisse(1, Case(7, 7));
    // The answer types "a" and then erases it, which leaves the dialog's field empty.
    Glisse(0, Case(6, 7), [] {
        ReponseFrmJoc::QuandOuvert([](FrmJoc& dialogue) {
            ReponseFrmJoc::Tape(dialogue, QStringLiteral("a"));
            QTest::keyClick(dialogue.TxtJok, Qt::Key_Backspace);
        });
    });
    // An empty answer is stored as the tag "Nul", and the tile shows ImgJok[26], the "?" face.
    EXPECT_EQ(fenetre_.Reglette.Tags[0], QStringLiteral("Nul"));
    EXPECT_EQ(fenetre_.PicGamer[0]->Image(), fenetre_.ImgJok[26]->Image());
    EXPECT_EQ(fenetre_.LblPts->text(), QStringLiteral("0"));
    EXPECT_FALSE(fenetre_.CmdValider->isEnabled());
}
