/*
 * Drives the start-up window Frm11Dem through its load and its timer chain. Form_Load or Load set
 * the program's globals, read the settings, and size and place the window. Tim1a9 then loads the
 * main word list. Each later step, Tim10 to Tim15 and then Tim23, loads one list, moves the
 * percentage and the bar, and arms the next timer. TimFin finally hands over to the display check.
 * The fixture supplies the working folder, the recorded messages and program ends, and the test
 * word lists; cases that load more than once release the single-instance lock between loads.
 */
#include "Frm11Dem.h"
#include "CommonGlobals.h"
#include "EmbeddedResource.h"
#include "EngineGlobals.h"
#include "EnvironnementFenetres.h"
#include "FrmEcranResol.h"
#include "LoadingView.h"
#include "QtEngineHost.h"
#include "ScreenMetrics.h"
#include "SingleInstance.h"
#include "StepTimer.h"
#include "lexicon/ClsDico.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {
// The state the start-up window shows.
struct Affichage
{
    QString info;
    bool gras;
    QString charge;
    // The bar's left edge in twips, read through ProgressLeftTwips; it is -3960 before any
    // progress step.
    int gauche;
    bool operator==(const Affichage&) const = default;
};

// Lets GoogleTest print both Affichage values when an EXPECT_EQ on them fails.
void PrintTo(const Affichage& a, std::ostream* os)
{
    *os << "{" << a.info.toStdString() << (a.gras ? " (bold)" : "") << ", "
        << a.charge.toStdString() << ", " << a.gauche << "}";
}

// Reads all four displayed values at once, so a case can compare the whole window state with one
// Affichage.
Affichage Etat(const Frm11Dem& dem)
{
    return {dem.LblInfo2->text(), dem.LblInfo2->font().bold(), dem.LblCharge->text(),
            dem.ProgressLeftTwips()};
}

// Records every progress state the engine writes, and passes it on to the window.
struct VueEspion : LoadingView
{
    explicit VueEspion(Frm11Dem& d) : dem(d) {}
    void ShowLoadingStatus(const QString& t) override { dem.ShowLoadingStatus(t); }
    // Forwards to the window first and only then reads the bar, so each entry in gauches is the
    // position after this percentage was applied.
    void ShowLoadingProgress(const QString& p) override
    {
        dem.ShowLoadingProgress(p);
        pourcentages << p;
        gauches.push_back(dem.ProgressLeftTwips());
    }
    Frm11Dem& dem;
    QStringList pourcentages;
    std::vector<int> gauches;
};

class Frm11DemTest : public EnvironnementFenetres
{
protected:
    // A settings file other than the defaults.
    void EcritOptions()
    {
        // The "Non", "Img plateau 3" and "ResolutionE 1" lines give the OptMessages, OptImgPlateau
        // and OptResolutionE values the first case checks.
        EcritFichier(QStringLiteral("Option.ret"),
                     QStringLiteral("Non\r\n5\r\n200\r\nSonNo\r\nDureeNo\r\nImg plateau 3\r\n"
                                    "Def mots 23 0\r\nEncadrement 0\r\nResolutionE 1\r\n"));
    }
    // Runs the steps of the chain one after the other, as their timers would.
    void EtapesLongues(Frm11Dem& dem)
    {
        // Calls the six list steps directly instead of waiting for their timers; Tim23 and TimFin
        // are left to the caller.
        dem.Tim10_Timer();
        dem.Tim11_Timer();
        dem.Tim12_Timer();
        dem.Tim13_Timer();
        dem.Tim14_Timer();
        dem.Tim15_Timer();
    }
};
} // namespace

TEST_F(Frm11DemTest, TheLoadSetsTheStartValuesAndReadsTheSettings)
{
    EcritOptions();
    Frm11Dem dem;
    dem.Form_Load();
    // The program folder is the current folder with exactly one separator appended.
    EXPECT_EQ(CheminProg, QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator());
    EXPECT_TRUE(CheminProg.endsWith(QStringLiteral("/")) && !CheminProg.endsWith(u"//"));
    EXPECT_EQ(RetourLigne, QStringLiteral("\r\n"));
    EXPECT_EQ(TitreProg, QStringLiteral("Ardoisine"));
    EXPECT_EQ(VersionProg, QStringLiteral("1.23"));
    EXPECT_EQ(EtapeInfo, 1);
    EXPECT_EQ(JetonsTop, 0);
    EXPECT_EQ(JetonsLeft, 0);
    EXPECT_EQ(OptMessages, QStringLiteral("Non"));
    EXPECT_EQ(OptImgPlateau, 3);
    EXPECT_EQ(OptResolutionE, 1);
    EXPECT_EQ(dem.cursor().shape(), Qt::WaitCursor);
    // Right after the load no step has run: there is no info text, the font is bold, dots stand in
    // place of a percentage and the bar sits at its start.
    EXPECT_EQ(Etat(dem), (Affichage{QString(), true, QStringLiteral(". . ."), -3960}));
    // Tim1a9 is armed at 100 ms to start the chain.
    EXPECT_EQ(dem.Tim1a9->Interval(), 100);
    // At 15 twips per pixel, 4965 x 2265 twips give 331 x 151 pixels.
    EXPECT_EQ(dem.size(), QSize(331, 151)) << "4965 x 2265 twips: only the loading frame";
    EXPECT_EQ(dem.FraLoad->geometry(), dem.rect().adjusted(3, 3, -3, -3))
        << "the loading frame fills the window inside its thin border, nothing else shows";
    // A normal load neither shows a message nor ends the program.
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(fins_.empty());
}

TEST_F(Frm11DemTest, TheTemporaryFilesThatStoppedWritesLeftAreRemoved)
{
    EcritOptions();
    // Each leftover is a settings or scores file name followed by ".ardoisine-", a number, a
    // random part and ".tmp".
    const QStringList restes{"Option.ret.ardoisine-4242-AbC123.tmp",
                             "bestsco.ret.ardoisine-17-x9Y8z7.tmp"};
    // The user's own copies, whatever their names look like, stay.
    const QStringList autres{"Option.ret.txt",     "bestsco.ret.sauve",
                             "autre.ret.AbC123",   "Option.ret.AbC123",
                             "bestsco.ret.x9Y8z7", "bestsco.ret.141226",
                             "Option.ret.ancien",  "BESTSCO.RET.ardoisine-17-x9Y8z7.tmp"};
    // The capitalised leftover name is expected to survive as one of the user's own files.
    for (const QString& nom : restes + autres)
        EcritFichier(nom, QStringLiteral("x\r\n"));
    Frm11Dem dem;
    dem.Form_Load();
    for (const QString& nom : restes)
        EXPECT_FALSE(QFile::exists(nom)) << nom.toStdString();
    for (const QString& nom : autres)
        EXPECT_TRUE(QFile::exists(nom)) << nom.toStdString();
    EXPECT_EQ(OptMessages, QStringLiteral("Non")) << "the settings are still read";
}

TEST_F(Frm11DemTest, TheProgramFolderOfADriveRootHasOneSeparator)
{
    // The root path already ends in a separator, so the load must not add a second one.
    QDir::setCurrent(QDir::rootPath());
    Frm11Dem dem;
    dem.Form_Load();
    EXPECT_EQ(CheminProg, QDir::toNativeSeparators(QDir::rootPath()));
}

TEST_F(Frm11DemTest, StandsCentredAndAboveTheUpperThirdOfTheScreen)
{
    const struct
    {
        QSize ecran;
        QPoint place;
    } cas[] = {
        // (15360 - 4965) / 2 = 5197.5 twips; (11520 - 2265) / 3 - 500 = 2585 twips.
        {QSize(1024, 768), QPoint(347, 172)},
        // (3000 - 2265) / 3 - 500 < 0: the top becomes 120 twips.
        {QSize(640, 200), QPoint(155, 8)},
    };
    // Each case sets the screen size the window reads, then checks the position in pixels at 15
    // twips each. On 1024 x 768, 5197.5 and 2585 twips give 347 and 172. On 640 x 200, 2317.5
    // twips give 155, and the 120-twip floor gives 8.
    for (const auto& c : cas) {
        Services([&](ServicesProgramme& s) { s.ecran = c.ecran; });
        Frm11Dem dem;
        dem.Form_Load();
        EXPECT_EQ(dem.pos(), c.place) << c.ecran.height();
        // Frees the single-instance lock this load took, so the next case's load is not treated as
        // a second copy.
        SingleInstance::Release();
    }
}

TEST_F(Frm11DemTest, AnyMouseButtonOnTheLogoDragsTheWindow)
{
    Frm11Dem dem;
    dem.Form_Load();
    dem.Tim1a9->SetInterval(0); // no loading: only the window is looked at
    dem.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dem));
    // When the platform moves the window itself, synthetic events say nothing about the window's
    // own drag, so the case is skipped.
    if (dem.windowHandle()->startSystemMove())
        GTEST_SKIP() << "the window system moves windows itself here";
    // For each button: press on the logo, move 30 x 20 pixels with that button held, then release;
    // the window must shift by the same offset from where that drag began.
    for (const Qt::MouseButton bouton : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        const QPoint depart = dem.pos();
        const QPoint local(10, 10);
        const QPoint global = dem.ImgLogo->mapToGlobal(local);
        QMouseEvent appui(QEvent::MouseButtonPress, local, global, bouton, bouton, Qt::NoModifier);
        QCoreApplication::sendEvent(dem.ImgLogo, &appui);
        QMouseEvent mouvement(QEvent::MouseMove, local, global + QPoint(30, 20), Qt::NoButton,
                              bouton, Qt::NoModifier);
        QCoreApplication::sendEvent(dem.ImgLogo, &mouvement);
        QMouseEvent relache(QEvent::MouseButtonRelease, local, global + QPoint(30, 20), bouton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dem.ImgLogo, &relache);
        EXPECT_EQ(dem.pos(), depart + QPoint(30, 20)) << bouton;
    }
}

TEST_F(Frm11DemTest, ASecondCopySaysSoAndEndsWithoutTouchingTheSettings)
{
    EcritOptions();
    const std::string avant = LitFichier(QStringLiteral("Option.ret"));
    // Holds the lock as a running first copy would, before this window loads.
    QLockFile premiereCopie(SingleInstance::LockPath());
    ASSERT_TRUE(premiereCopie.tryLock(0));

    Frm11Dem dem;
    // Load, unlike Form_Load, runs the single-instance check first.
    dem.Load();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, QStringLiteral("Le programme est déja lancé."));
    EXPECT_EQ(messages_[0].title, QStringLiteral("Ardoisine"));
    EXPECT_EQ(messages_[0].icon, MessageBox::Icon::Exclamation);
    EXPECT_EQ(messages_[0].buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(RepMsg, 1);
    // The program is ended once, with code 0.
    EXPECT_EQ(fins_, std::vector<int>{0});
    EXPECT_FALSE(dem.isVisible());
    EXPECT_EQ(dem.Tim1a9->Interval(), 0) << "the loading never starts";
    EXPECT_EQ(OptMessages, QString()) << "the settings are not read";
    EXPECT_EQ(OptImgPlateau, 0);
    EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")), avant);
    EXPECT_TRUE(premiereCopie.isLocked()) << "the first copy is not disturbed";
}

TEST_F(Frm11DemTest, EachStepOfTheChainShowsItsProgressAndStartsTheNext)
{
    InstalleListesDeTest();
    Frm11Dem dem;
    dem.Form_Load();
    // The spy sits between the engine and the window, so each percentage is both shown and
    // recorded.
    VueEspion espion(dem);
    QtEngineHost::Program().SetLoadingView(&espion);

    // The first step loads the main list, stops its own timer and arms Tim10 at 20 ms.
    dem.Tim1a9_Timer();
    EXPECT_EQ(dem.Tim1a9->Interval(), 0);
    EXPECT_EQ(dem.Tim10->Interval(), 20);
    // 18,252 words: one step, after 10,000 words: 10000 x 100 / 18252 - 6 = 48.8.
    EXPECT_EQ(espion.pourcentages, QStringList{QStringLiteral("49 %")});
    EXPECT_EQ(Etat(dem), (Affichage{QStringLiteral("Chargement des mots du dictionnaire..."), false,
                                    QStringLiteral("49 %"), -3740}));
    ASSERT_TRUE(Dico);
    EXPECT_EQ(NbMotsDico, 18252);

    // suivantes[i] is the timer that etapes[i] must arm. The bar moves 50 twips per step from
    // -3740, and the percentage runs from 95 to 100.
    const StepTimer* suivantes[] = {dem.Tim11, dem.Tim12, dem.Tim13,
                                    dem.Tim14, dem.Tim15, dem.Tim23};
    void (Frm11Dem::*etapes[])() = {&Frm11Dem::Tim10_Timer, &Frm11Dem::Tim11_Timer,
                                    &Frm11Dem::Tim12_Timer, &Frm11Dem::Tim13_Timer,
                                    &Frm11Dem::Tim14_Timer, &Frm11Dem::Tim15_Timer};
    for (int i = 0; i < 6; ++i) {
        (dem.*etapes[i])();
        EXPECT_EQ(Etat(dem).charge, QStringLiteral("%1 %").arg(95 + i));
        EXPECT_EQ(Etat(dem).gauche, -3740 + 50 * (i + 1));
        EXPECT_EQ(suivantes[i]->Interval(), 20);
    }
    EXPECT_EQ(M10.size(), 11u) << "ten words and the empty element after the last line break";
    EXPECT_EQ(M10.front(), "AAAAAAAAAA");
    EXPECT_EQ(M15.back(), std::string(2, '\0'));

    // Tim23 loads the definitions list, keeps 100 % and arms TimFin at 50 ms.
    dem.Tim23_Timer();
    ASSERT_EQ(M23.size(), 3u);
    EXPECT_EQ(M23[1], "\xA7$");
    EXPECT_EQ(M23[2], std::string("ZUT\xA7ZUT$interj.") + '\0');
    EXPECT_EQ(dem.TimFin->Interval(), 50);
    EXPECT_EQ(Etat(dem).charge, QStringLiteral("100 %"));

    // Shown first, so the hand-over can be seen to hide it.
    dem.show();
    // TimFin stops itself, loads the display-check window hidden with its TimReso timer at 100 ms,
    // and hides this window.
    dem.TimFin_Timer();
    EXPECT_EQ(dem.TimFin->Interval(), 0);
    ASSERT_NE(dem.EcranResol(), nullptr);
    EXPECT_FALSE(dem.EcranResol()->isVisible()) << "the display check loads hidden";
    EXPECT_EQ(dem.EcranResol()->TimReso->Interval(), 100);
    EXPECT_FALSE(dem.isVisible());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(Frm11DemTest, BeforeTenThousandWordsThePercentageIsNotShown)
{
    // Below 10,000 words no progress step is reached, so the dots and the start position stay,
    // while the next step still shows 95 %.
    InstalleListesDeTest(9999);
    Frm11Dem dem;
    dem.Form_Load();
    dem.Tim1a9_Timer();
    EXPECT_EQ(NbMotsDico, 9999);
    EXPECT_EQ(Etat(dem), (Affichage{QStringLiteral("Chargement des mots du dictionnaire..."), false,
                                    QStringLiteral(". . ."), -3960}));
    dem.Tim10_Timer();
    EXPECT_EQ(Etat(dem).charge, QStringLiteral("95 %"));
}

TEST_F(Frm11DemTest, TheTimersRunTheWholeChainThenTheDisplayCheckHandsOver)
{
    InstalleListesDeTest();
    Frm11Dem dem;
    // Here the real timers run the whole chain; the wait ends once FrmPartie has been loaded,
    // within 20 s.
    dem.Load();
    EXPECT_TRUE(dem.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return chargementsFrmPartie_ == 1; }, 20000));
    EXPECT_FALSE(dem.isVisible());
    EXPECT_EQ(Etat(dem).charge, QStringLiteral("100 %"));
    // That is -3740 after the single 10,000-word step, plus six steps of 50 twips.
    EXPECT_EQ(Etat(dem).gauche, -3440);
    EXPECT_EQ(M23.size(), 3u);
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(fins_.empty());
    // That nothing more happens is watched for a bounded time: five periods of a step.
    QTest::qWait(100);
    EXPECT_EQ(chargementsFrmPartie_, 1) << "no step runs twice";
}

TEST_F(Frm11DemTest, AMissingOrDamagedListIsReportedAndEndsTheProgram)
{
    const struct
    {
        const char* type;
        int numero;
        const char* abimee; // null: the resource is missing
        const char* extrait;
    } cas[] = {
        {"DICO", 101, nullptr, "ressource DICO 101 (liste principale des mots de 2 à 9 lettres)"},
        {"DIC12", 112, nullptr, "ressource DIC12 112 (liste des mots de 12 lettres)"},
        {"M23", 116, nullptr, "ressource M23 116 (définitions des mots de deux et trois lettres)"},
        {"DICO", 101, "AA\r\nA1\r\n", "ligne 2"},
        {"DIC14", 114, "AAAAAAAAAAAAAA\r\nAAAAAAAAAAAAAA\r\n", "ligne 2"},
    };
    // Each case starts from fresh globals and test lists, then either removes one resource or
    // replaces it with text that is wrong at the named line.
    for (const auto& c : cas) {
        messages_.clear();
        fins_.clear();
        chargementsFrmPartie_ = 0;
        ResetEngineGlobals();
        InstalleListesDeTest();
        if (c.abimee)
            RemplaceRessource(QString::fromLatin1(c.type), c.numero, c.abimee);
        else
            RetireRessource(QString::fromLatin1(c.type), c.numero);
        Frm11Dem dem;
        dem.Load();
        // The end comes from a timer step, so the case waits up to 20 s. The code is 1, and the
        // only message is critical and names the faulty resource or line.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !fins_.empty(); }, 20000)) << c.type;
        EXPECT_EQ(fins_, std::vector<int>{1}) << c.type;
        ASSERT_EQ(messages_.size(), 1u) << c.type;
        EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.extrait)))
            << messages_[0].text.toStdString();
        EXPECT_EQ(messages_[0].icon, MessageBox::Icon::Critical);
        EXPECT_EQ(messages_[0].title, QStringLiteral("Ardoisine"));
        // That no later step runs is watched for a bounded time: three periods of a step.
        QTest::qWait(60);
        EXPECT_EQ(chargementsFrmPartie_, 0) << "the chain stops at the faulty step";
        EXPECT_EQ(dem.EcranResol(), nullptr);
        // A missing main list fails before the first progress step, so the display keeps the
        // "Initialisation" state.
        if (std::string(c.type) == "DICO" && !c.abimee) {
            EXPECT_EQ(Etat(dem), (Affichage{QStringLiteral("Initialisation"), true,
                                            QStringLiteral(". . ."), -3960}));
        }
        // Frees the lock before the next case loads a new window.
        SingleInstance::Release();
    }
}

TEST_F(Frm11DemTest, TheShippedListsLoadWithTheirProgressSteps)
{
    // With no test resources set, the lists come from the embedded files, whose word count is not
    // fixed here.
    Services([&](ServicesProgramme& s) { s.ressources = {}; });
    ASSERT_TRUE(QFile::exists(EmbeddedResource::PathOf(QStringLiteral("DICO"), 101)))
        << "the word lists are not embedded in this build";
    Frm11Dem dem;
    dem.Form_Load();
    VueEspion espion(dem);
    QtEngineHost::Program().SetLoadingView(&espion);
    dem.Tim1a9_Timer();
    ASSERT_TRUE(messages_.empty()) << messages_[0].text.toStdString();
    // One step per 10,000 words, the bar 220 twips further each time.
    const int pas = NbMotsDico / 10000;
    // pas uses integer division, for example 18,252 words give one step.
    ASSERT_EQ(espion.pourcentages.size(), pas);
    EXPECT_EQ(espion.pourcentages.front(), QStringLiteral("00 %"));
    for (int i = 0; i < pas; ++i)
        EXPECT_EQ(espion.gauches[static_cast<size_t>(i)], -3960 + 220 * (i + 1));
    // The six long steps load the 10- to 15-letter lists; each must hold more than one line, and
    // its first word must have the list's length.
    EtapesLongues(dem);
    ASSERT_TRUE(messages_.empty()) << messages_[0].text.toStdString();
    for (int n = 10; n <= 15; ++n) {
        const auto& liste = *ListeDeLongueur(n);
        ASSERT_GT(liste.size(), 1u) << n;
        EXPECT_EQ(liste.front().size(), static_cast<size_t>(n));
    }
    EXPECT_EQ(Etat(dem).charge, QStringLiteral("100 %"));
    // The bar starts at -3960, moves 220 twips per 10,000-word step, then 300 more for the six
    // list steps.
    EXPECT_EQ(Etat(dem).gauche, -3960 + 220 * pas + 300);
}
