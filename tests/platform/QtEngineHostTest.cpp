#include "QtEngineHost.h"
#include "LoadingView.h"
#include "MessageBox.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {
struct VueEnregistree : LoadingView
{
    void ShowLoadingStatus(const QString& t) override { etats << QStringLiteral("status:") + t; }
    void ShowLoadingProgress(const QString& p) override { etats << QStringLiteral("pct:") + p; }
    QStringList etats;
};

// Counts the queued calls the event loop has run.
int EvenementsTraites(QtEngineHost& hote, int envois)
{
    int traites = 0;
    for (int i = 0; i < envois; ++i)
        QTimer::singleShot(0, [&] { ++traites; });
    hote.ProcessEvents();
    const int vus = traites;
    QCoreApplication::processEvents(); // leave nothing queued for the next test
    return vus;
}
} // namespace

TEST(QtEngineHost, SendsTheLoadingProgressToTheViewAsText)
{
    QtEngineHost hote;
    hote.LoadingStatus("sans vue"); // no view yet: nothing happens
    VueEnregistree vue;
    hote.SetLoadingView(&vue);
    hote.LoadingStatus("Chargement des mots du dictionnaire...");
    hote.LoadingProgress("06 %");
    hote.LoadingStatus("\xC9t\xE9");
    EXPECT_EQ(vue.etats,
              (QStringList{QStringLiteral("status:Chargement des mots du dictionnaire..."),
                           QStringLiteral("pct:06 %"), QStringLiteral("status:Été")}));
}

TEST(QtEngineHost, AsksMessageBoxesUnderTheProgramTitle)
{
    QtEngineHost hote;
    hote.SetTitle(QStringLiteral("Ardoisine"));
    MessageRequest vue;
    MessageBox::SetResponder([&](const MessageRequest& d) {
        vue = d;
        return 6;
    });
    const int reponse = hote.Message("Erreur interne 102 - 9\r\nd\xE9passement.      ",
                                     EngineHost::Buttons::YesNo, EngineHost::Icon::Critical, 2);
    MessageBox::SetResponder({});
    EXPECT_EQ(reponse, 6);
    EXPECT_EQ(vue.text, QStringLiteral("Erreur interne 102 - 9\r\ndépassement.      "));
    EXPECT_EQ(vue.title, QStringLiteral("Ardoisine"));
    EXPECT_EQ(vue.icon, EngineHost::Icon::Critical);
    EXPECT_EQ(vue.defaultButton, 2);
}

TEST(QtEngineHost, ProcessesPendingEventsAtMostOncePerPeriod)
{
    QtEngineHost toujours(0);
    EXPECT_EQ(EvenementsTraites(toujours, 2), 2);
    EXPECT_EQ(EvenementsTraites(toujours, 1), 1);

    QtEngineHost rarement(60 * 60 * 1000);
    EXPECT_EQ(EvenementsTraites(rarement, 1), 1) << "the first call always goes through";
    EXPECT_EQ(EvenementsTraites(rarement, 1), 0) << "too soon after the first";
}

TEST(QtEngineHost, PastThePeriodEventsPassWithinAFewCalls)
{
    // The clock is read once in a run of calls: past the period, one of the next sixteen calls
    // lets the events through, and only one.
    QtEngineHost hote(1);
    EXPECT_EQ(EvenementsTraites(hote, 1), 1);
    // Past the period: the pause must last at least 1 ms, and a loaded machine only lengthens it.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int traites = 0;
    QTimer::singleShot(0, [&] { ++traites; });
    for (int i = 0; i < 16; ++i)
        hote.ProcessEvents();
    EXPECT_EQ(traites, 1);
    QCoreApplication::processEvents();
}

TEST(QtEngineHost, TheProgramHostIsTheEnginesHost)
{
    // The program's host installs itself on first use: ask for it before asking the engine.
    EngineHost* programme = &QtEngineHost::Program();
    EXPECT_EQ(&Host(), programme);
}
