/*
 * Runs the game window's search of a rack through the shared game fixture and checks what happens
 * around it. Clicks and close requests, sent at once or queued, must not reach the window while
 * the search runs or during the pause after it. The pause must follow only the searches of rounds
 * 0 and 1. Starting a game must reset what an earlier game left before it searches the rack typed
 * in the tile dialog. Probes (Sonde) sample the window while Cherche waits, and each result is
 * compared with a search of the same rack on a separate ClsPlateau.
 */
#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "EnvironnementPartie.h"
#include "FrmJetons.h"
#include "Hasard.h"
#include "HasardDuMoment.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"
#include "Sonde.h"
#include "StepTimer.h"
#include "TirageDeTest.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace {
class FrmPlateauRechercheTest : public EnvironnementPartie
{
protected:
    void TearDown() override
    {
        // Clears the time-of-day seed fixed by FixeGraineDuMoment before the base teardown, so a
        // seed set by one test does not carry into the next.
        FixeGraineDuMoment(std::nullopt);
        EnvironnementPartie::TearDown();
    }

    // A close request of the window system: the close box of the game window.
    void DemandeFermeture()
    {
        QCloseEvent fermeture;
        // Marked spontaneous so Qt treats it as coming from the window system rather than from the
        // program's own close call.
        QSpontaneKeyEvent::setSpontaneous(&fermeture);
        // Delivered at once through notify, so application and window event filters see it before
        // this call returns.
        QApplication::instance()->notify(fenetre_.windowHandle(), &fermeture);
    }
    // The same request queued, as the window system leaves it for the event loop.
    void PosteFermeture()
    {
        auto* fermeture = new QCloseEvent;
        QSpontaneKeyEvent::setSpontaneous(fermeture);
        // Created on the heap because postEvent takes ownership of the event and deletes it after
        // dispatch.
        QCoreApplication::postEvent(fenetre_.windowHandle(), fermeture);
    }
};

// Reads the 15 x 15 board row by row into 225 characters, with '.' for an empty square and the
// square's first character otherwise, so two boards compare as one string.
std::string TexteDuPlateau(const ClsPlateau& p)
{
    std::string texte;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            texte += p.SubCase(x, y).empty() ? '.' : p.SubCase(x, y)[0];
    return texte;
}
} // namespace

TEST_F(FrmPlateauRechercheTest, NoClickOrCloseRequestReachesTheWindowDuringTheSearchAndPause)
{
    TroisMots(*fenetre_.MonPlateau);
    const std::string plateauAvant = TexteDuPlateau(*fenetre_.MonPlateau);
    fenetre_.Tour.NumTour = 1; // the pause follows the search
    fenetre_.CmdGame->setEnabled(true);
    PoseTirage(fenetre_, QStringLiteral("rest??e"));
    reponse_ = 6; // a question that got through would end the program
    // Samples taken while the search runs and during the pause; both must be non-zero, or the
    // attacks proved nothing.
    int pendantRecherche = 0, pendantPause = 0;
    VueBoiteD vue;
    {
        // Does nothing while the result box is open. It attacks in two phases: during the search,
        // where it also queues a close, and in the pause, where the window is enabled again but
        // the box has not opened yet. Any other moment is skipped.
        const Sonde attaque(
            [&] {
                if (DialogueOuvert<FrmBoiteD>())
                    return;
                if (fenetre_.MonPlateau->SubCherche()) {
                    ++pendantRecherche;
                    PosteFermeture();
                } else if (WindowLock::IsEnabled(fenetre_)) {
                    ++pendantPause;
                } else {
                    return;
                }
                // A click on CmdGame and a direct close request go in either phase. The checks
                // below require that none raised a message, an end or a FrmPartie load, or hid the
                // window.
                QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
                DemandeFermeture();
            },
            0);
        vue = Cherche();
    }
    EXPECT_GT(pendantRecherche, 0);
    EXPECT_GT(pendantPause, 0);
    EXPECT_EQ(vue.ouvertures, 1);
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(fins_.empty());
    EXPECT_EQ(chargementsFrmPartie_, 0);
    EXPECT_TRUE(fenetre_.isVisible());
    EXPECT_EQ(TexteDuPlateau(*fenetre_.MonPlateau), plateauAvant);
    // A separate board with the same three words gives the count the window should have stored.
    ClsPlateau reference;
    TroisMots(reference);
    EXPECT_EQ(fenetre_.Tour.NbCoupsTrouves, reference.TrouveMeilleur("rest??e"));

    // Once the box has closed, the same requests reach the window again.
    reponse_ = 7;
    // With the box closed and the answer changed, the same close request now reaches the window
    // and asks its one question. The click then loads FrmPartie once, so neither was blocked for
    // good.
    DemandeFermeture();
    EXPECT_EQ(messages_.size(), 1u);
    QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
    EXPECT_EQ(chargementsFrmPartie_, 1);
}

TEST_F(FrmPlateauRechercheTest, ThePauseFollowsTheSearchesOfTheFirstTwoRacksOnly)
{
    // Rounds 0 and 1 must pause after the search; rounds 2 and 5 stand for later racks, which must
    // not.
    for (int numTour : {0, 1, 2, 5}) {
        fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
        fenetre_.Tour.NumTour = numTour;
        PoseTirage(fenetre_, QStringLiteral("chats"));
        int pause = 0, resultatsEnPlace = 0, attenteVisible = 0;
        // Samples only the pause, when the window is enabled and no result box is open. Each
        // sample checks that the best word already shows in LblSolution and that PicWait is still
        // up.
        const Sonde sonde([&] {
            if (DialogueOuvert<FrmBoiteD>() || !WindowLock::IsEnabled(fenetre_))
                return;
            ++pause;
            resultatsEnPlace += fenetre_.LblSolution->text() == u"CHATS";
            attenteVisible += fenetre_.PicWait->isVisible();
        });
        // Cleared first so a match with CHATS can only come from this search.
        fenetre_.LblSolution->clear();
        Cherche();
        if (numTour < 2) {
            EXPECT_GT(pause, 0) << numTour;
            EXPECT_EQ(resultatsEnPlace, pause) << numTour;
            EXPECT_EQ(attenteVisible, pause) << "hidden after the pause";
        } else {
            EXPECT_EQ(pause, 0) << numTour;
        }
    }
}

TEST_F(FrmPlateauRechercheTest, StartingAGameResetsTheWindowThenSearchesTheEnteredRack)
{
    const struct
    {
        QString tirage; // entered in the tile-entry dialog
        int duree;
        QString messages;
        uint8_t etape;
        // Worked case: etape 2 shows page 3, then page 4, while etape 3 goes straight to 4. With
        // messages off, no page is reached and NumInfo stays 0.
        int numInfo; // after the start
    } cas[] = {
        {QStringLiteral("chatons"), -1, QStringLiteral("Oui"), 3, 4},
        {QStringLiteral("maisons"), 0, QStringLiteral("Oui"), 2, 4},  // page 3, then page 4
        {QStringLiteral("kwxyzqj"), -1, QStringLiteral("Non"), 3, 0}, // no placement
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tirage.toStdString());
        FrmPlateau fenetre;
        Affiche(fenetre);
        OptDuree = c.duree;
        OptMessages = c.messages;
        EtapeInfo = c.etape;
        NumInfo = 0;
        // Fixes the time-of-day seed at 3 so the window's search draws as the reference seeded
        // with SemeHasard(3) below.
        FixeGraineDuMoment(3);
        // Left over from an earlier game of the window.
        fenetre.Tour.NumTour = 6;
        fenetre.PartieArretee = -1;
        PiocheVide = true;
        NbSensCoup = 12;
        fenetre.Tour.Historique = QStringList{QStringLiteral("H8 mot 10")};
        fenetre.Tour.Score = 120;
        fenetre.AfficheTour();
        PoseTirage(fenetre, QStringLiteral("abcdefg"));
        fenetre.PicWait->hide();
        // Disabled so the check below proves the start enables every rack tile again.
        for (PictureBox* jeton : fenetre.PicGamer)
            jeton->setEnabled(false);
        // The tile dialog that the start opens will answer with c.tirage.
        ReponseFrmJetons::Repond(c.tirage);
        // Clicking CmdNew inside Cherche starts the game, and the game's search opens the result
        // box that Cherche records.
        const VueBoiteD vue =
            Cherche({}, [&] { QTest::mouseClick(fenetre.CmdNew, Qt::LeftButton); });

        EXPECT_FALSE(fenetre.CmdNew->isEnabled());
        EXPECT_FALSE(fenetre.CmdGame->isVisible());
        EXPECT_TRUE(fenetre.CmdArret->isVisible());
        EXPECT_EQ(fenetre.CmdArret->text(), QStringLiteral("Arrêter la partie"));
        EXPECT_EQ(fenetre.CmdArret->toolTip(), QStringLiteral("Arrêter la partie en cours"));
        EXPECT_EQ(fenetre.Tour.NumTirage, 1);
        EXPECT_EQ(fenetre.LblTirage->text(), QStringLiteral("01"));
        EXPECT_FALSE(PiocheVide);
        EXPECT_EQ(fenetre.Tour.NumTour, 0);
        EXPECT_EQ(fenetre.TxtHisto->toPlainText(), QString());
        EXPECT_EQ(fenetre.PartieArretee, 0);
        // Any non-zero duration, -1 included, requests the chronometer.
        EXPECT_EQ(fenetre.ChronoDemande, c.duree != 0 ? 1 : 0);
        EXPECT_EQ(fenetre.Tour.Score, 0);
        EXPECT_TRUE(fenetre.Tour.Historique.isEmpty());
        EXPECT_EQ(fenetre.LblPtsJoueur->text(), QStringLiteral("0"));
        // The rack holds the entered tiles only, every tile ready to be dragged.
        for (int k = 0; k < 7; ++k) {
            // mid past the rack's end gives an empty tag, for which Pion must be -1. Each rack
            // here has seven letters.
            const QString tag = c.tirage.mid(k, 1);
            EXPECT_EQ(fenetre.Reglette.Tags[k], tag) << k;
            EXPECT_TRUE(fenetre.PicGamer[k]->isEnabled()) << k;
            EXPECT_EQ(fenetre.Reglette[k].Lettre, tag) << k;
            EXPECT_EQ(fenetre.Reglette[k].Pion, tag.isEmpty() ? -1 : k) << k;
        }
        ASSERT_NE(fenetre.MonPlateau, nullptr);
        EXPECT_TRUE(fenetre.MonPlateau->SubWordFirst());
        EXPECT_TRUE(fenetre.LblLetReste->isVisible());
        EXPECT_TRUE(fenetre.LblLTitre->isVisible());
        EXPECT_TRUE(WindowLock::IsEnabled(fenetre));
        EXPECT_FALSE(fenetre.PicWait->isVisible());
        EXPECT_EQ(NumInfo, c.numInfo) << "the page on laying the suggested word";
        EXPECT_EQ(EtapeInfo, 3);

        // The search of the first rack, on the empty board, seeded by the test's time of day.
        ClsPlateau reference;
        // Seeded as the window was, so both searches draw the same random sequence.
        SemeHasard(3);
        const int32_t nb = reference.TrouveSolution(c.tirage.toStdString());
        EXPECT_EQ(fenetre.Tour.NbCoupsTrouves, nb);
        EXPECT_EQ(vue.ouvertures, 1);
        EXPECT_EQ(nb == 0, c.tirage == u"kwxyzqj") << "the last rack only has no placement";
        if (nb == 0) {
            EXPECT_EQ(vue.message, QStringLiteral("Pas de solution possible."));
            EXPECT_EQ(fenetre.TimCligno->Interval(), 0) << "no blink without a placement";
            // Without a placement there is no word, position or marker to check.
            continue;
        }
        // Dereferenced without a check because nb is greater than zero here.
        const ClsWord meilleur = *reference.SubSortie(5);
        EXPECT_EQ(vue.mot, QString::fromStdString(meilleur.Express()).toUpper());
        EXPECT_EQ(vue.points, QString::number(meilleur.CountP()));
        EXPECT_TRUE(fenetre.LblIndic->text().startsWith(QStringLiteral("Solution: ") + vue.mot));
        EXPECT_EQ(fenetre.TimCligno->Interval(), 400) << "the marker blinks";
        EXPECT_EQ(fenetre.Cligno, 0);
        EXPECT_TRUE(fenetre.ImgXY->isVisible());
    }
}

TEST_F(FrmPlateauRechercheTest, ANewGameStartsWithoutTheEndOfPoolRuleOfTheGameBefore)
{
    // Messages off, so no info page interrupts the new game.
    OptMessages = QStringLiteral("Non");
    // A rack entered near the end of an earlier game of the run: ten unseen tiles.
    Pioche = QStringLiteral("AEEILNRSTU");
    ReponseFrmJetons::Repond(QStringLiteral("T"));
    // Draws the rack through the tile dialog answering T, which lands as the lower-case tag t.
    fenetre_.SubNouveauTirage();
    ASSERT_EQ(fenetre_.Reglette.Tags[0], QStringLiteral("t"));

    // "Nouvelle partie" loads the window again, with the whole pool.
    fenetre_.CmdGame->setEnabled(true);
    fenetre_.CmdGame->show();
    // CmdGame loads the window again and Affiche shows it. The pool must be back to its 102 tiles.
    QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
    Affiche(fenetre_);
    ASSERT_EQ(Pioche.size(), 102);
    QString valideApres; // "Valider" enabled after each choice: 1, else 0
    // Clicks C, H, A, T, O, N and S one at a time and records, after each, whether Valider is
    // enabled. Then it validates, which closes the dialog.
    ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
        for (const QChar lettre : QStringLiteral("CHATONS")) {
            ReponseFrmJetons::Clique(d, lettre);
            valideApres += d.CmdValider->isEnabled() ? u'1' : u'0';
        }
        ReponseFrmJetons::Valide(d);
    });
    Cherche({}, [&] { QTest::mouseClick(fenetre_.CmdNew, Qt::LeftButton); });
    // Valider must stay off until the seventh tile, as with a full pool, so no short-rack rule
    // from the ten-tile pool carries over.
    EXPECT_EQ(valideApres, QStringLiteral("0000001")) << "the whole rack is wanted again";
}
