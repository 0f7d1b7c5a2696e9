#include "StepTimer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

TEST(StepTimer, IntervalZeroStopsItAndAPositiveIntervalStartsIt)
{
    StepTimer minuterie;
    int coups = 0;
    QObject::connect(&minuterie, &StepTimer::Timer, [&] { ++coups; });
    EXPECT_EQ(minuterie.Interval(), 0);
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
