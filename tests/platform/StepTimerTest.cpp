#include "StepTimer.h"

#include "SourceSecondes.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

TEST(StepTimer, IntervalZeroStopsItAndAPositiveIntervalStartsIt)
{
    StepTimer minuterie;
    int coups = 0;
    QObject::connect(&minuterie, &StepTimer::Timer, [&] { ++coups; });
    EXPECT_EQ(minuterie.Interval(), 0);
    // Firings that do not come are watched for a bounded time, here and below.
    QTest::qWait(30);
    EXPECT_EQ(coups, 0) << "a timer with interval 0 never fires";

    minuterie.SetInterval(5);
    EXPECT_EQ(minuterie.Interval(), 5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return coups >= 3; }, 5000)) << "it keeps firing";
    minuterie.SetInterval(0);
    const int arret = coups;
    QTest::qWait(30);
    EXPECT_EQ(coups, arret);
    minuterie.SetInterval(-4);
    EXPECT_EQ(minuterie.Interval(), 0);
}

TEST(StepTimer, OneShotStepsRunInOrderEachOnce)
{
    StepTimer premier, second;
    std::vector<int> ordre;
    QObject::connect(&premier, &StepTimer::Timer, [&] {
        premier.SetInterval(0);
        ordre.push_back(1);
        second.SetInterval(10);
    });
    QObject::connect(&second, &StepTimer::Timer, [&] {
        second.SetInterval(0);
        ordre.push_back(2);
    });
    premier.SetInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ordre.size() == 2; }, 5000));
    QTest::qWait(40);
    EXPECT_EQ(ordre, (std::vector<int>{1, 2}));
}

TEST(StepTimer, SettingTheIntervalAgainRestartsTheCount)
{
    StepTimer minuterie;
    int coups = 0;
    QObject::connect(&minuterie, &StepTimer::Timer, [&] {
        minuterie.SetInterval(0);
        ++coups;
    });
    // No event is processed between the two settings, so the first cannot fire in between,
    // however loaded the machine; once the first period is over, a timer that kept counting
    // from the first setting would fire at the first chance, one restarted fires a full period
    // after the second setting at the earliest.
    minuterie.SetInterval(50);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    QElapsedTimer depuisLaSeconde;
    depuisLaSeconde.start();
    minuterie.SetInterval(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return coups > 0; }, 5000));
    // A few milliseconds are left for the rounding of the clocks.
    EXPECT_GE(depuisLaSeconde.elapsed(), 45) << "the count started again at the second setting";
    QTest::qWait(20);
    EXPECT_EQ(coups, 1);
}

namespace {
// Installs a source for the time it lives.
class SourceInstallee
{
public:
    SourceInstallee() { SourceSecondes::Installe(&source); }
    ~SourceInstallee() { SourceSecondes::Installe(nullptr); }
    SourceSecondes source;
};
} // namespace

TEST(StepTimer, OnASourceItFiresOncePerPeriodAsTheSourceAdvancesAndNeverOnItsOwn)
{
    SourceInstallee temps;
    StepTimer minuterie(nullptr, StepTimer::Horloge::Source);
    std::vector<qint64> coups;
    QObject::connect(&minuterie, &StepTimer::Timer,
                     [&] { coups.push_back(temps.source.Maintenant()); });
    minuterie.SetInterval(400);
    // A firing that does not come is watched for a bounded time, past one period.
    QTest::qWait(450);
    EXPECT_TRUE(coups.empty()) << "the system clock does not drive it";
    temps.source.AvanceMillisecondes(399);
    EXPECT_TRUE(coups.empty());
    temps.source.AvanceMillisecondes(1);
    temps.source.Avance(1);
    EXPECT_EQ(coups, (std::vector<qint64>{400, 800, 1200}));
    EXPECT_EQ(temps.source.Maintenant(), 1400);
    // Set again, it counts from now; stopped, it no longer fires.
    minuterie.SetInterval(400);
    temps.source.AvanceMillisecondes(399);
    EXPECT_EQ(coups.size(), 3u);
    temps.source.AvanceMillisecondes(1);
    EXPECT_EQ(coups.back(), 1800);
    minuterie.SetInterval(0);
    temps.source.Avance(5);
    EXPECT_EQ(coups.size(), 4u);
}

TEST(StepTimer, OnASourceFiringsComeInTheOrderOfTheirTimesAndAStepStartedByOneCountsFromIt)
{
    SourceInstallee temps;
    StepTimer lent(nullptr, StepTimer::Horloge::Source);
    StepTimer rapide(nullptr, StepTimer::Horloge::Source);
    StepTimer suite(nullptr, StepTimer::Horloge::Source);
    std::vector<std::pair<char, qint64>> coups;
    const auto note = [&](char quoi) { coups.emplace_back(quoi, temps.source.Maintenant()); };
    QObject::connect(&lent, &StepTimer::Timer, [&] { note('L'); });
    QObject::connect(&rapide, &StepTimer::Timer, [&] {
        note('R');
        if (coups.size() == 1)
            suite.SetInterval(50);
    });
    QObject::connect(&suite, &StepTimer::Timer, [&] {
        suite.SetInterval(0);
        note('S');
    });
    lent.SetInterval(500);
    rapide.SetInterval(300);
    temps.source.AvanceMillisecondes(1000);
    EXPECT_EQ(coups, (std::vector<std::pair<char, qint64>>{
                         {'R', 300}, {'S', 350}, {'L', 500}, {'R', 600}, {'R', 900}, {'L', 1000}}));
}

TEST(StepTimer, OnlyATimerThatFollowsASourceAndStartsWithOneInstalledTakesItsTime)
{
    StepTimer systeme;
    StepTimer avant(nullptr, StepTimer::Horloge::Source);
    auto suivante = std::make_unique<StepTimer>(nullptr, StepTimer::Horloge::Source);
    int coups[3] = {};
    QObject::connect(&systeme, &StepTimer::Timer, [&] { ++coups[0]; });
    QObject::connect(&avant, &StepTimer::Timer, [&] { ++coups[1]; });
    QObject::connect(suivante.get(), &StepTimer::Timer, [&] { ++coups[2]; });
    avant.SetInterval(5);
    {
        SourceInstallee temps;
        systeme.SetInterval(5);
        suivante->SetInterval(100);
        temps.source.Avance(1);
        EXPECT_EQ(coups[0], 0);
        EXPECT_EQ(coups[1], 0);
        EXPECT_EQ(coups[2], 10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return coups[0] > 0 && coups[1] > 0; }, 5000))
            << "the other two keep the system clock";
        suivante.reset(); // gone while it runs: the source forgets it
        temps.source.Avance(1);
    }
    // With no source installed, a timer that follows one runs on the system clock.
    StepTimer apres(nullptr, StepTimer::Horloge::Source);
    bool tic = false;
    QObject::connect(&apres, &StepTimer::Timer, [&] { tic = true; });
    apres.SetInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tic; }, 5000));
}
