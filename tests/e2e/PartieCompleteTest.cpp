#include "Joueur.h"
#include "Pilote.h"
#include "Programme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The whole program played through its windows as a user plays it. Each test is one run of the
// program in the same run folder, PartieEntiere first (CTest orders them): a complete game, then
// a second start that finds the settings and the best game of the first.

namespace {
const QString nomPartie = QStringLiteral("Soirée-été 7");

QString DossierDuJeu()
{
    return QStringLiteral(E2E_DOSSIER);
}

// The score of the first run, handed to the second beside the run folder.
QString FichierDuScore()
{
    return DossierDuJeu() + QStringLiteral(".score");
}

// Runs the program in the run folder as app/main.cpp runs it, while `scenario` plays it from a
// thread of its own; returns when both are over.
void JoueLeProgramme(const std::function<void(Joueur&)>& scenario)
{
    ASSERT_TRUE(QDir::setCurrent(DossierDuJeu()));
    Programme programme;
    Joueur joueur(programme);
    std::atomic<bool> fini{false};
    std::thread pilote([&] {
        scenario(joueur);
        // A scenario cut short leaves the program running: it is ended.
        if (!Pilote::EstArrete())
            Pilote::Lance([] { QCoreApplication::exit(1); });
        fini = true;
    });
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program was still running after 50 s";
        QCoreApplication::exit(1);
    });
    garde.start(50000);
    if (programme.Demarre())
        QApplication::exec();
    Pilote::Arrete();
    while (!fini)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    pilote.join();
}

// Ends the run through "Quitter" and waits until the program has ended.
void Quitte(Joueur& joueur)
{
    ASSERT_TRUE(joueur.Quitte());
    Pilote::Attend([] { return false; }, 5000);
    EXPECT_TRUE(Pilote::EstArrete()) << "the program is still running after Quitter";
}

QByteArray Lit(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}
} // namespace

TEST(PartieEntiere, FromStartUpToTheBestGamesList)
{
    QDir(DossierDuJeu()).removeRecursively();
    QFile::remove(FichierDuScore());
    ASSERT_TRUE(QDir().mkpath(DossierDuJeu()));
    for (const char* document : {"lecran.rtf", "Licence.rtf", "z_a_aide.htm"})
        QFile::copy(QStringLiteral(ARDOISINE_SOURCE_DIR "/resources/documents/") + document,
                    DossierDuJeu() + u'/' + QString::fromLatin1(document));

    QString score;
    JoueLeProgramme([&](Joueur& joueur) {
        ASSERT_TRUE(joueur.Demarre(true, true));
        ASSERT_TRUE(joueur.RemplitNouvellePartie(nomPartie));
        bool enCours = joueur.DebuteLaPartie();
        while (enCours && joueur.Tours() < 60)
            enCours = joueur.JoueUnTour();
        const bool finie = !testing::Test::HasFailure() && joueur.Tours() < 60;
        if (finie) {
            EXPECT_TRUE(joueur.AutreMotPose());
            EXPECT_TRUE(joueur.JokerPose());
            score = joueur.TermineLaPartie(nomPartie);
        }
        joueur.CaptureOutils();
        ASSERT_TRUE(finie) << "the game stopped after " << joueur.Tours() << " moves";
        Quitte(joueur);
    });
    EXPECT_FALSE(score.isEmpty());
    QFile fichierScore(FichierDuScore());
    ASSERT_TRUE(fichierScore.open(QIODevice::WriteOnly));
    fichierScore.write(score.toUtf8());

    const QList<QByteArray> options =
        Lit(DossierDuJeu() + QStringLiteral("/Option.ret")).split('\n');
    ASSERT_GE(options.size(), 9);
    EXPECT_EQ(options[0], "Non\r");
    EXPECT_EQ(options[3], "SonNo\r");
    EXPECT_EQ(options[4], "DureeYes\r");
    EXPECT_EQ(options[5], "Img plateau 2\r");
    EXPECT_EQ(options[8].left(12), "ResolutionE ");
    EXPECT_EQ(options[8].mid(12, 1), "1");
    // The game name in the best-games file, in the program's single-byte encoding.
    EXPECT_TRUE(Lit(DossierDuJeu() + QStringLiteral("/bestsco.ret"))
                    .startsWith((score + QString(7 - score.size(), u' ')).toLatin1() +
                                "Soir\xE9"
                                "e-\xE9t\xE9 7"));
}

TEST(PartieEntiere, AStartInTheSameFolderKeepsTheSettingsAndTheBestGame)
{
    const QString score = QString::fromUtf8(Lit(FichierDuScore()));
    ASSERT_FALSE(score.isEmpty()) << "the first run has not left its score";
    JoueLeProgramme([&](Joueur& joueur) {
        ASSERT_TRUE(joueur.Demarre(false, false)) << "the display check was switched off";
        ASSERT_TRUE(joueur.RetrouveOptions());
        ASSERT_TRUE(joueur.VerifieMeilleurePartie(nomPartie, score));
        Quitte(joueur);
    });
}
