/*
 * Exercises the dialog that asks which letter a joker stands for. Each test opens it over a plain
 * widget whose frame is fixed at (100, 60), 900 x 600. An action is registered through
 * ReponseFrmJoc before FrmJoc::Montre runs, because that call returns only once the dialog has
 * closed. The action then drives the open dialog with keys and mouse events. Results are read from
 * the global LettreJoker, which the helper clears first, and from TimQuit's interval, which stays
 * 0 until a letter schedules the close.
 */
#include "FrmJoc.h"

#include "CommonGlobals.h"
#include "EnvironnementFenetres.h"
#include "ReponseFrmJoc.h"
#include "StepTimer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest-spi.h>

#include <functional>

namespace {
class FrmJocTest : public EnvironnementFenetres
{
protected:
    void SetUp() override
    {
        EnvironnementFenetres::SetUp();
        // Set before any dialog opens, since the question compared in the first test breaks its
        // line with \r\n.
        RetourLigne = QStringLiteral("\r\n");
        plateau_.show();
        // Subtracting the frame's borders, for instance 16 x 39 pixels, makes the client 884 x
        // 561, so the outer frame is exactly 900 x 600.
        const QSize bords = plateau_.frameGeometry().size() - plateau_.size();
        plateau_.resize(QSize(900, 600) - bords);
        plateau_.move(100, 60);
        // Every expected position below is computed from this rectangle, so the test stops here if
        // the window system placed the frame elsewhere.
        ASSERT_EQ(plateau_.frameGeometry(), QRect(100, 60, 900, 600));
    }

    // Shows the dialog over the game window, runs `action` on it once it is open, and returns
    // when it has closed.
    void Montre(const std::function<void(FrmJoc&)>& action)
    {
        // Cleared so that a letter left by an earlier test or loop pass cannot satisfy the checks.
        LettreJoker.clear();
        ReponseFrmJoc::QuandOuvert(action);
        FrmJoc::Montre(&plateau_);
    }

    QWidget plateau_;
};
} // namespace

TEST_F(FrmJocTest, ALetterIsTakenInUpperCaseAndTheWindowClosesItself)
{
    for (const QString& touche : {QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("z")}) {
        Montre([&](FrmJoc& d) {
            // The game window with its frame at (100, 60), 900 x 600.
            EXPECT_EQ(d.pos(), QPoint(100 + 900 / 4.5, 60 + 600 / 6)) << "over the board";
            EXPECT_EQ(d.size(), QSize(238, 126));
            EXPECT_EQ(d.Lbl->text(), QStringLiteral("Quelle lettre voulez-vous\r\n"
                                                    "attribuer au joker ?"));
            EXPECT_TRUE(d.TxtJok->text().isEmpty());
            EXPECT_EQ(d.focusWidget(), d.TxtJok) << "every key goes to the box";
            ReponseFrmJoc::Tape(d, touche);
            EXPECT_EQ(d.TxtJok->text(), touche.toUpper());
            // The letter is stored as soon as the key is accepted, before the dialog closes.
            EXPECT_EQ(LettreJoker, touche.toUpper());
            EXPECT_TRUE(d.isVisible()) << "it waits a quarter of a second";
            EXPECT_EQ(d.TimQuit->Interval(), 250);
            ReponseFrmJoc::Tape(d, QStringLiteral("f"));
            EXPECT_EQ(d.TxtJok->text(), touche.toUpper()) << "a second key does nothing";
        });
        EXPECT_EQ(LettreJoker, touche.toUpper());
    }
    // Each drop gets a new window, its box empty.
    ReponseFrmJoc::Repond(QStringLiteral("m"));
    FrmJoc::Montre(&plateau_);
    // The helper is bypassed here, so LettreJoker still holds Z from the loop; reading M shows the
    // queued reply reached a window whose box was empty.
    EXPECT_EQ(LettreJoker, QStringLiteral("M"));
}

TEST_F(FrmJocTest, AnythingButALetterIsRefusedSilently)
{
    Montre([&](FrmJoc& d) {
        for (const QString& touche :
             {QStringLiteral("é"), QStringLiteral("3"), QStringLiteral("?"), QStringLiteral("ß"),
              QStringLiteral(" "), QStringLiteral("ç")}) {
            ReponseFrmJoc::Tape(d, touche);
            EXPECT_TRUE(d.TxtJok->text().isEmpty()) << touche.toStdString();
            EXPECT_TRUE(LettreJoker.isEmpty()) << touche.toStdString();
            // An interval of 0 means no close has been scheduled, so a refused key never starts
            // the countdown.
            EXPECT_EQ(d.TimQuit->Interval(), 0) << touche.toStdString();
        }
        EXPECT_TRUE(d.isVisible());
        // Neither Escape nor a close from the system ends it.
        QTest::keyClick(d.TxtJok, Qt::Key_Escape);
        // close() returns false because the dialog ignores the close request.
        EXPECT_FALSE(d.close());
        EXPECT_TRUE(d.isVisible());
        // A valid letter is typed so the dialog closes and Montre can return.
        ReponseFrmJoc::Tape(d, QStringLiteral("k"));
    });
    EXPECT_EQ(LettreJoker, QStringLiteral("K"));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmJocTest, ALetterErasedInTimeGivesNul)
{
    Montre([&](FrmJoc& d) {
        ReponseFrmJoc::Tape(d, QStringLiteral("a"));
        EXPECT_EQ(LettreJoker, QStringLiteral("A"));
        QTest::keyClick(d.TxtJok, Qt::Key_Backspace);
        EXPECT_TRUE(d.TxtJok->text().isEmpty());
        EXPECT_EQ(LettreJoker, QStringLiteral("A")) << "until the timer";
    });
    // When the timer fires with the box emptied, the stored letter is replaced by Nul.
    EXPECT_EQ(LettreJoker, QStringLiteral("Nul"));
}

TEST_F(FrmJocTest, TheBackgroundAndTheQuestionMoveTheWindow)
{
    Montre([&](FrmJoc& d) {
        // Where the window system accepts a system move, the synthetic events below would not move
        // the window; a letter is typed first so the dialog closes before the test is skipped.
        if (d.windowHandle()->startSystemMove()) {
            ReponseFrmJoc::Tape(d, QStringLiteral("a"));
            GTEST_SKIP() << "the window system moves windows itself here";
        }
        const QPoint depart = d.pos();
        for (QWidget* poignee : {static_cast<QWidget*>(d.ImgFond), static_cast<QWidget*>(d.Lbl)}) {
            // Each handle gets a middle-button press at (3, 3), a move of (25, -10) with the
            // button held, and a release at the new point.
            const QPoint local(3, 3);
            const QPoint global = poignee->mapToGlobal(local);
            QMouseEvent appui(QEvent::MouseButtonPress, local, global, Qt::MiddleButton,
                              Qt::MiddleButton, Qt::NoModifier);
            QCoreApplication::sendEvent(poignee, &appui);
            QMouseEvent mouvement(QEvent::MouseMove, local, global + QPoint(25, -10), Qt::NoButton,
                                  Qt::MiddleButton, Qt::NoModifier);
            QCoreApplication::sendEvent(poignee, &mouvement);
            QMouseEvent relache(QEvent::MouseButtonRelease, local, global + QPoint(25, -10),
                                Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(poignee, &relache);
        }
        // Two handles each dragged by (25, -10) add up to (50, -20).
        EXPECT_EQ(d.pos(), depart + QPoint(50, -20));
        ReponseFrmJoc::Tape(d, QStringLiteral("a"));
    });
}

TEST_F(FrmJocTest, AnAnswerThatGivesNoLetterFailsTheTestAndEndsTheDialog)
{
    // The refused digit leaves the dialog open, so ReponseFrmJoc must report exactly one non-fatal
    // failure containing this text and end the dialog itself.
    EXPECT_NONFATAL_FAILURE(Montre([](FrmJoc& d) { ReponseFrmJoc::Tape(d, QStringLiteral("3")); }),
                            "was left open");
    EXPECT_TRUE(LettreJoker.isEmpty());
}
