// The game clock and the wait animation, ticked by the test's time as the test advances it.
#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "FrmPlateau.h"
#include "PictureButton.h"

#include <QLabel>
#include <QTest>

namespace {
class FrmPlateauChronoTest : public EnvironnementJeu
{
protected:
    void SetUp() override
    {
        EnvironnementJeu::SetUp();
        OptMessages = QStringLiteral("Non");
        Affiche(fenetre_);
    }

    // Index of the lit frame of the animation, 0 when none is shown.
    int ImageAllumee() const
    {
        // Ends as the index of the only visible frame among Iabc[1..3]; a second visible frame
        // turns it to -1. For example, frames 1 and 3 shown give 1, then -1.
        int allumee = 0;
        for (int i = 1; i <= 3; ++i)
            if (!fenetre_.Iabc[i]->isHidden())
                allumee = allumee == 0 ? i : -1;
        return allumee;
    }

    FrmPlateau fenetre_;
};
} // namespace

TEST_F(FrmPlateauChronoTest, CountsSecondsMinutesAndHoursOnceAGameAsksForIt)
{
    // Five ticks with ChronoDemande still 0 leave the display at zero and the clock inactive.
    temps_.Avance(5);
    EXPECT_EQ(fenetre_.LblDuree->text(), QStringLiteral("0:00:00")) << "idle before a game";
    EXPECT_EQ(fenetre_.ChronoActif, 0);

    fenetre_.ChronoDemande = 1;
    const struct
    {
        int tics; // since the start of the game
        QString timer;
        QString duree;
    } cas[] = {
        {1, "00:00:01", "0:00:01"},      {59, "00:00:59", "0:00:59"},
        {60, "00:01:00", "0:01:00"},     {61, "00:01:01", "0:01:01"},
        {3599, "00:59:59", "0:59:59"},   {3600, "01:00:00", "1:00:00"},
        {3661, "01:01:01", "1:01:01"},   {35999, "09:59:59", "9:59:59"},
        {36000, "10:00:00", "10:00:00"}, {36061, "10:01:01", "10:01:01"},
    };
    // Each case advances only by the gap from the previous one, so the count is cumulative: going
    // from 59 to 60 takes one tick and rolls the seconds into minutes. LblTimer pads the hours to
    // two digits; LblDuree does not.
    int tics = 0;
    for (const auto& c : cas) {
        temps_.Avance(c.tics - tics);
        tics = c.tics;
        EXPECT_EQ(fenetre_.LblTimer->text(), c.timer) << c.tics;
        EXPECT_EQ(fenetre_.LblDuree->text(), c.duree) << c.tics;
    }
    EXPECT_EQ(fenetre_.ChronoActif, 1);
}

TEST_F(FrmPlateauChronoTest, StopsAtTheNextTickAndKeepsTheTimeShown)
{
    fenetre_.ChronoDemande = 1;
    temps_.Avance(125);
    EXPECT_EQ(fenetre_.LblDuree->text(), QStringLiteral("0:02:05"));
    fenetre_.ChronoDemande = 0; // what the end of a game and the abandon do
    // The request is read at the next tick. That tick stops the clock and zeroes its counters but
    // leaves both labels on 0:02:05.
    temps_.Avance(1);
    EXPECT_EQ(fenetre_.ChronoActif, 0);
    EXPECT_EQ(fenetre_.Secondes.toInt(), 0);
    EXPECT_EQ(fenetre_.Minutes.toInt(), 0);
    temps_.Avance(30);
    EXPECT_EQ(fenetre_.LblDuree->text(), QStringLiteral("0:02:05")) << "the last time stays";
    EXPECT_EQ(fenetre_.LblTimer->text(), QStringLiteral("00:02:05"));
}

TEST_F(FrmPlateauChronoTest, TheAnimationRunsWithOrWithoutTheClock)
{
    EXPECT_EQ(ImageAllumee(), 0);
    std::vector<int> images;
    for (int i = 0; i < 7; ++i) {
        temps_.Avance(1);
        images.push_back(ImageAllumee());
    }
    // The frame changes at each tick, cycling 1, 2, 3 from the first tick, although ChronoDemande
    // is never set.
    EXPECT_EQ(images, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

TEST_F(FrmPlateauChronoTest, WithoutASourceTheWindowsOwnTimerTicksEachSecond)
{
    // With no shared seconds source the window uses its own TimerEpie at 1000 ms. The test fires
    // it by hand, and advancing temps_ no longer ticks this window.
    Services([&](ServicesProgramme& s) { s.secondes = nullptr; });
    FrmPlateau fenetre;
    Affiche(fenetre);
    EXPECT_EQ(fenetre.TimerEpie->Interval(), 1000);
    fenetre.ChronoDemande = 1;
    emit fenetre.TimerEpie->Timer();
    EXPECT_EQ(fenetre.LblDuree->text(), QStringLiteral("0:00:01"));
    temps_.Avance(3);
    EXPECT_EQ(fenetre.LblDuree->text(), QStringLiteral("0:00:01")) << "not bound to the source";
}

TEST_F(FrmPlateauChronoTest, TheEndOfAGameKeepsTheDurationAndAnAbandonClearsIt)
{
    fenetre_.ChronoDemande = 1;
    temps_.Avance(75);
    fenetre_.SunFindePartie();
    temps_.Avance(10);
    EXPECT_EQ(fenetre_.ChronoActif, 0);
    EXPECT_EQ(fenetre_.LblDuree->text(), QStringLiteral("0:01:15")) << "the duration stays";
    EXPECT_EQ(sons_.numeros, std::vector<int>{6}) << "the end of a game is heard";

    // A second window shows that the stop button answered 6 resets the shown duration to 0:00:00,
    // unlike SunFindePartie, and that the clock stays stopped afterwards.
    FrmPlateau autre;
    Affiche(autre);
    autre.ChronoDemande = 1;
    temps_.Avance(42);
    ASSERT_EQ(autre.LblDuree->text(), QStringLiteral("0:00:42"));
    autre.CmdArret->show();
    reponse_ = 6;
    QTest::mouseClick(autre.CmdArret, Qt::LeftButton);
    EXPECT_EQ(autre.LblDuree->text(), QStringLiteral("0:00:00"));
    temps_.Avance(10);
    EXPECT_EQ(autre.ChronoActif, 0);
    EXPECT_EQ(autre.LblDuree->text(), QStringLiteral("0:00:00"));
}
