/*
 * Checks how a game in the board window ends: an abandon through the stop button, the last
 * validation that empties the pool, and the final-score box shown a second later. It then covers
 * the 200 ms recording step that asks to record the score, appends it to bestsco.ret and opens the
 * best-games list, and the faults reported when that file fails. The fixture sets the mid-game
 * state directly on the window's fields, then calls the window's end methods in the game's order.
 * A polling timer acts on modal boxes from inside their loop.
 */
#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "Fenetres.h"
#include "FrmBest.h"
#include "FrmFini.h"
#include "Ligne.h"
#include "LigneScore.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "TextFile.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
// The trailing spaces belong to the expected text and must match exactly.
const QString questionAbandon = QStringLiteral("Voulez-vous abandonner la partie en cours ?   ");
const QString rl = QStringLiteral("\r\n");

// Rebuilds the record question for a given score, with the CRLF breaks and padding spaces the
// window puts in it.
QString QuestionInscription(const QString& score)
{
    return QStringLiteral("Vous avez réalisé un score de ") + score + QStringLiteral(" points.") +
           rl + rl + QStringLiteral("Voulez-vous inscrire ce résultat dans le tableau      ") + rl +
           QStringLiteral("récapitulant les trente meilleurs scores ?");
}

const QString regret = QStringLiteral("Désolé, mais votre score, bien que respectable, n'est "
                                      "      \r\npas suffisant pour figurer dans les trente "
                                      "meilleurs.");

class FrmPlateauFinTest : public EnvironnementJeu
{
protected:
    // The window in the middle of a game of `numTour` validated moves: the state the start of
    // the game and the moves leave, a tile laid on the board, three tiles on the rack.
    void PartieEnCours(int numTour)
    {
        // The name written into a recorded line; the byte checks below expect it padded to 21
        // characters.
        NomPartie = QStringLiteral("Partie vocar 01");
        fenetre_.hide();
        Affiche(fenetre_);
        fenetre_.CmdNew->setEnabled(false);
        fenetre_.CmdGame->hide();
        fenetre_.CmdArret->show();
        fenetre_.LblLTitre->show();
        fenetre_.LblLetReste->show();
        // A fresh board object, so each call starts from an empty board.
        fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
        fenetre_.Tour.NumTour = numTour;
        // The draw number is one ahead of the validated moves. AfficheTour then puts these
        // numbers, the score and the history on the labels.
        fenetre_.Tour.NumTirage = numTour + 1;
        fenetre_.Tour.TirageAffiche = numTour;
        fenetre_.Tour.Score = 287;
        fenetre_.Tour.Historique = QStringList{QStringLiteral("01 MAISON          24"),
                                               QStringLiteral("02 ZOO             36")};
        fenetre_.AfficheTour();
        fenetre_.ChronoDemande = 1;
        fenetre_.LblDuree->setText(QStringLiteral("0:03:12"));
        // One tile image is painted at (2, 2) on Plateau1, so an abandon has to bring it back to
        // match the empty Plateau2.
        fenetre_.Plateau1->PaintPicture(fenetre_.ImgLet[0]->Image(), QPoint(2, 2));
        for (int i = 0; i < 3; ++i) {
            fenetre_.DonneTag(i, QString(QChar(u'a' + i)));
            fenetre_.PicGamer[i]->show();
        }
        fenetre_.ImgXY->show();
        fenetre_.CmdValider->setEnabled(true);
        fenetre_.CmdRanger->setEnabled(true);
        // Seven letters left to draw and PiocheVide false: the game is not at its end.
        Pioche = QStringLiteral("EEIRSTU");
        PiocheVide = false;
    }
    // The last validation of a game, from the rack down: the rack's last tiles laid on the board
    // (the validation takes them off the rack), nothing left to draw, then the refill that finds
    // the pool empty and the end of the game as the validation starts it.
    void DerniereValidation()
    {
        // With the pool emptied and all seven rack tags cleared, SubNouveauTirage must find
        // nothing to draw and set PiocheVide, and the rack must hold no tile. Both are asserted
        // before the end runs.
        Pioche.clear();
        // The window is locked first, and the end of the game is expected to unlock it.
        WindowLock::SetEnabled(fenetre_, false);
        for (int i = 0; i < 7; ++i)
            fenetre_.DonneTag(i, QString());
        fenetre_.CmdRAZ_Click();
        fenetre_.SubNouveauTirage();
        ASSERT_TRUE(PiocheVide);
        ASSERT_FALSE(fenetre_.Reglette.AUnJeton());
        fenetre_.PicWait->hide();
        // After the end, the final box is loaded but not shown; TimFrmFin at 1000 ms shows it a
        // second later.
        fenetre_.SunFindePartie();
        fenetre_.ChargeFrmFini();
        fenetre_.TimFrmFin->SetInterval(1000);
    }
    // Acts on the first modal window that opens, from inside its modal display.
    void QuandUneFenetreModaleSOuvre(std::function<void(QWidget*)> action)
    {
        // Polls every 5 ms, because a modal window runs its own event loop and the test regains
        // control only once it closes. The timer is owned by fenetre_.
        auto* guet = new QTimer(&fenetre_);
        QObject::connect(guet, &QTimer::timeout, [guet, action] {
            if (QWidget* modale = QApplication::activeModalWidget()) {
                // Stopped and scheduled for deletion before the action, so the action runs once
                // even if it processes events itself.
                guet->stop();
                guet->deleteLater();
                action(modale);
            }
        });
        guet->start(5);
    }
    // Raw bytes of the score file, so that padding and CRLF endings are compared exactly.
    std::string Octets() const { return LitFichier(QStringLiteral("bestsco.ret")); }

    FrmPlateau fenetre_;
};
} // namespace

TEST_F(FrmPlateauFinTest, AnAbandonAnsweredNoChangesNothing)
{
    PartieEnCours(3);
    fenetre_.LblIndic->setText(QStringLiteral("texte"));
    fenetre_.PicDef->show();
    // Answered 7: the text, the panel, the score and the clock request must all stay as they were.
    reponse_ = 7;
    QTest::mouseClick(fenetre_.CmdArret, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, questionAbandon);
    EXPECT_EQ(messages_[0].buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(messages_[0].icon, MessageBox::Icon::None);
    EXPECT_EQ(messages_[0].defaultButton, 2);
    EXPECT_EQ(fenetre_.LblIndic->text(), QStringLiteral("texte"));
    EXPECT_TRUE(fenetre_.PicDef->isVisible());
    EXPECT_TRUE(fenetre_.CmdArret->isVisible());
    EXPECT_EQ(fenetre_.LblPtsJoueur->text(), QStringLiteral("287"));
    EXPECT_EQ(fenetre_.PartieArretee, 0);
    EXPECT_EQ(fenetre_.ChronoDemande, 1);
}

TEST_F(FrmPlateauFinTest, AnAbandonClearsTheWindowForANewGame)
{
    // Pass 1 abandons after one validated move and pass 2 after two; the pool label is kept only
    // in pass 1. The same window serves both passes, so PartieEnCours rebuilds the whole state
    // each time.
    for (const int numTour : {1, 2}) {
        FrmPlateau& f = fenetre_;
        PartieEnCours(numTour);
        const QString pool = f.LblLetReste->text();
        f.PicDef->show();
        reponse_ = 6;
        QTest::mouseClick(f.CmdArret, Qt::LeftButton);
        EXPECT_EQ(f.LblLetReste->text(), numTour < 2 ? pool : QString())
            << "the pool stays on show before the second move";
        EXPECT_EQ(f.PartieArretee, -1);
        EXPECT_EQ(f.ChronoDemande, 0);
        EXPECT_EQ(f.LblDuree->text(), QStringLiteral("0:00:00"));
        EXPECT_EQ(f.Tour.Score, 0);
        EXPECT_TRUE(f.Tour.Historique.isEmpty());
        EXPECT_EQ(f.LblPtsJoueur->text(), QStringLiteral("0"));
        EXPECT_TRUE(f.TxtHisto->toPlainText().isEmpty());
        EXPECT_EQ(f.LblTirage->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Tour.NumTirage, 0);
        EXPECT_FALSE(f.PicDef->isVisible());
        for (PictureBox* jeton : f.PicGamer) {
            EXPECT_FALSE(jeton->isVisible());
            EXPECT_FALSE(jeton->isEnabled());
        }
        EXPECT_TRUE(f.CmdGame->isVisible());
        EXPECT_TRUE(f.CmdGame->isEnabled());
        EXPECT_FALSE(f.CmdArret->isVisible());
        EXPECT_FALSE(f.CmdValider->isEnabled());
        EXPECT_FALSE(f.CmdRanger->isEnabled());
        EXPECT_FALSE(f.ImgXY->isVisible());
        EXPECT_FALSE(f.LinVx->isVisible());
        EXPECT_EQ(f.Cligno, 9);
        EXPECT_EQ(f.LblIndic->text(), QStringLiteral("Pour commencer une nouvelle\r\npartie, "
                                                     "cliquez sur le bouton\r\n''Nouvelle "
                                                     "partie''"));
        EXPECT_EQ(f.Plateau1->Image(), f.Plateau2->Image()) << "the empty board";
        EXPECT_TRUE(WindowLock::IsEnabled(f));
        EXPECT_EQ(f.focusWidget(), f.Foc);
        EXPECT_EQ(f.TimScore->Interval(), 0) << "an abandoned game is not recorded";
    }
    // A full second later there must still be only the two abandon questions: an abandon starts no
    // recording.
    temps_.Avance(1); // well past the recording's 200 ms
    EXPECT_EQ(messages_.size(), 2u) << "the two questions and nothing more";
    QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
    EXPECT_EQ(chargementsFrmPartie_, 1) << "a new game goes through the new-game window";
}

TEST_F(FrmPlateauFinTest, AFinishedGameShowsItsScoreIsRecordedAndListed)
{
    // The list as the program opens it. The whole game driven through the windows needs the
    // rack entry and the validation; this starts from what the last validation leaves.
    FrmBest best(&fenetre_);
    // The list is opened through the services hook so that its opening can be seen on a real
    // FrmBest.
    Services([&](ServicesProgramme& s) { s.frmBest = [&best] { best.Load(); }; });
    // One older line of 300 is written, so the new 287 lands second.
    EcritFichier(QStringLiteral("bestsco.ret"),
                 LigneScore::Construit(QStringLiteral("300"), QStringLiteral("Ancienne"),
                                       QDateTime::currentDateTime()) +
                     rl);
    PartieEnCours(12);
    // Set before the end starts, so the record question is answered 6 and the score is written.
    reponse_ = 6;
    DerniereValidation();
    EXPECT_TRUE(fenetre_.CmdGame->isVisible());
    EXPECT_FALSE(fenetre_.CmdGame->isEnabled()) << "until the final-score box is closed";
    EXPECT_FALSE(fenetre_.CmdArret->isVisible());
    EXPECT_FALSE(fenetre_.CmdSolution->isEnabled());
    EXPECT_EQ(fenetre_.ChronoDemande, 0);
    EXPECT_EQ(fenetre_.LblDuree->text(), QStringLiteral("0:03:12")) << "the duration stays";
    for (PictureBox* jeton : fenetre_.PicGamer)
        EXPECT_FALSE(jeton->isEnabled());
    EXPECT_TRUE(WindowLock::IsEnabled(fenetre_));
    EXPECT_TRUE(fenetre_.TxtHisto->textCursor().atEnd()) << "the last line of the history";
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.Foc);
    ASSERT_NE(fenetre_.BoiteFini, nullptr);
    EXPECT_FALSE(fenetre_.BoiteFini->isVisible()) << "loaded, shown a second later";
    EXPECT_EQ(fenetre_.TimFrmFin->Interval(), 1000);

    bool boiteVue = false;
    // Runs from inside the modal box once it is up. It checks the box's content while the
    // recording has not yet fired, then closes the box with Enter on Foc.
    QuandUneFenetreModaleSOuvre([&](QWidget* modale) {
        boiteVue = true;
        FrmFini* boite = fenetre_.BoiteFini;
        EXPECT_EQ(modale, boite);
        EXPECT_EQ(boite->windowTitle(), QStringLiteral("Fin de la partie"));
        EXPECT_EQ(boite->LblScoreFinal->text(), QStringLiteral("287 points"));
        EXPECT_EQ(boite->Lbl[0]->text(), QStringLiteral("Vous avez réalisé un score de:"));
        EXPECT_LE(boite->Lbl[0]->fontMetrics().horizontalAdvance(boite->Lbl[0]->text()),
                  boite->Lbl[0]->width())
            << "the whole text in sight";
        EXPECT_EQ(fenetre_.LblIndic->text(), QStringLiteral("\r\nFin de la partie."));
        EXPECT_EQ(fenetre_.TimFrmFin->Interval(), 0);
        // Enter as soon as the box is there: its focus holder takes it.
        EXPECT_EQ(boite->focusWidget(), boite->Foc);
        QTest::keyClick(boite->Foc, Qt::Key_Return);
    });
    // The box a second after the last move, the recording 200 ms after the box is closed.
    temps_.AvanceMillisecondes(1200);
    // qWaitFor spins the event loop so that the modal box and then the list can run; the test
    // waits for both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boiteVue && best.isVisible(); }, 5000));
    EXPECT_FALSE(fenetre_.BoiteFini->isVisible());
    EXPECT_TRUE(fenetre_.CmdGame->isEnabledTo(&fenetre_)) << "once the box is closed";
    ASSERT_GE(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, QuestionInscription(QStringLiteral("287")));
    EXPECT_EQ(messages_[0].icon, MessageBox::Icon::Information);
    EXPECT_EQ(messages_[0].defaultButton, 1);
    EXPECT_EQ(ScoreFinal, 287);
    EXPECT_FALSE(WindowLock::IsEnabled(fenetre_)) << "while the list is open";

    // The list selects the new line, second behind the older 300, and congratulates.
    ASSERT_TRUE(QTest::qWaitFor([] { return ModeBest == 0; }, 5000));
    EXPECT_EQ(best.LstSco->count(), 2);
    EXPECT_EQ(best.LstSco->currentRow(), 1);
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(messages_[1].text.startsWith(QStringLiteral("BRAVO !")));
    const std::string octets = Octets();
    // Each line takes 46 bytes: 7 for the score, 21 for the name, 11 for the date and its spaces,
    // 5 for the time and 2 for CRLF. Skipping the first 46 bytes therefore leaves only the new
    // line, written after the older 300.
    const QString nouvelle = QString::fromLatin1(octets.substr(46));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^287    Partie vocar 01      "
                                                  "\\d\\d/\\d\\d/\\d\\d   \\d\\d:\\d\\d\r\n$"))
                    .match(nouvelle)
                    .hasMatch())
        << octets;
    // Closing the list unlocks the window and resets ModeBest; the new-game click then loads the
    // new-game window once.
    QTest::mouseClick(best.CmdFerme, Qt::LeftButton);
    EXPECT_TRUE(WindowLock::IsEnabled(fenetre_));
    EXPECT_EQ(ModeBest, -1);
    QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
    EXPECT_EQ(chargementsFrmPartie_, 1);
    // The hook is cleared so that nothing reaches best once it goes out of scope.
    Services([&](ServicesProgramme& s) { s.frmBest = {}; });
}

TEST_F(FrmPlateauFinTest, NewGameClickedAsTheFinalBoxClosesStillRecordsTheScore)
{
    // Yes: the score is written and the list opens over the window, which stays loaded.
    // No: nothing is written and the window goes on to the new-game window.
    for (const int reponse : {6, 7}) {
        messages_.clear();
        chargementsBest_ = 0;
        chargementsFrmPartie_ = 0;
        // The file is removed before each pass, so a written file starts with the new line.
        QFile::remove(CheminProg + QStringLiteral("bestsco.ret"));
        PartieEnCours(12);
        reponse_ = reponse;
        DerniereValidation();
        QuandUneFenetreModaleSOuvre(
            [](QWidget* modale) { QTest::keyClick(modale->focusWidget(), Qt::Key_Return); });
        // The polling timer closes the final box with Enter. The recording is still armed at 200
        // ms when CmdGame becomes usable.
        temps_.Avance(1); // the box, closed by Enter
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return fenetre_.CmdGame->isEnabledTo(&fenetre_); }, 5000));
        ASSERT_EQ(fenetre_.TimScore->Interval(), 200) << "the recording is still to come";
        // Clicking new game inside those 200 ms runs the recording at once: the timer drops to 0
        // and the question comes exactly once.
        QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
        EXPECT_EQ(fenetre_.TimScore->Interval(), 0);
        ASSERT_EQ(messages_.size(), 1u) << reponse;
        EXPECT_EQ(messages_[0].text, QuestionInscription(QStringLiteral("287")));
        if (reponse == 6) {
            // With yes, the first 28 bytes are the padded score and the name.
            EXPECT_EQ(Octets().substr(0, 28), "287    Partie vocar 01      ");
            EXPECT_EQ(chargementsBest_, 1);
            EXPECT_EQ(chargementsFrmPartie_, 0) << "the window stays while the list is open";
        } else {
            EXPECT_FALSE(QFile::exists(CheminProg + QStringLiteral("bestsco.ret")));
            EXPECT_EQ(chargementsBest_, 0);
            EXPECT_EQ(chargementsFrmPartie_, 1);
        }
        temps_.Avance(1); // well past the recording's 200 ms
        EXPECT_EQ(messages_.size(), 1u) << "the score is offered once";
        // The yes pass leaves the window locked under the list, so it is unlocked for the next
        // pass.
        WindowLock::SetEnabled(fenetre_, true);
    }
}

TEST_F(FrmPlateauFinTest, AScoreIsOfferedWhenItQualifies)
{
    // Builds `nombre` lines of 46 bytes each, with the score padded to seven characters; 10000
    // lines make 460000 bytes.
    const auto lignes = [](int nombre, const QString& score) {
        QString texte;
        for (int i = 0; i < nombre; ++i)
            texte += score.leftJustified(7) + QStringLiteral("Partie vocar 01      01/01/26   "
                                                             "10:00\r\n");
        return texte;
    };
    // Going by the cases, a score qualifies while the file holds fewer than 30 scored lines, or
    // when it beats one of them. An equal score does not qualify, and 12344 does not beat 12345,
    // so five digits are compared in full. The damaged line is expected to take no place, so 120
    // qualifies beside the 29 lines of 300.
    const struct
    {
        const char* quoi;
        std::optional<QString> fichier;
        QString score;
        bool qualifie;
    } cas[] = {
        {"no file", std::nullopt, QStringLiteral("87"), true},
        {"an empty file", QString(), QStringLiteral("87"), true},
        {"29 better games", lignes(29, QStringLiteral("500")), QStringLiteral("87"), true},
        {"30 equal scores", lignes(30, QStringLiteral("300")), QStringLiteral("300"), false},
        {"beats 30 scores", lignes(30, QStringLiteral("300")), QStringLiteral("301"), true},
        {"a damaged line among 30",
         lignes(29, QStringLiteral("300")) + QStringLiteral("abcdefgh\r\n"), QStringLiteral("120"),
         true},
        {"five digits count", lignes(30, QStringLiteral("12345")), QStringLiteral("12344"), false},
        // Whatever the file holds, a score is offered only when the list will keep it.
        {"30 better games and an empty line", lignes(30, QStringLiteral("500")) + rl,
         QStringLiteral("100"), false},
        {"30 better games with a comma in their names",
         lignes(30, QStringLiteral("500"))
             .replace(QStringLiteral("vocar 01"), QStringLiteral("vocar,01")),
         QStringLiteral("100"), false},
        {"10,000 better games", lignes(10000, QStringLiteral("500")), QStringLiteral("100"), false},
        {"a byte-order mark in front of 30 better games",
         QString::fromLatin1("\xEF\xBB\xBF") + lignes(30, QStringLiteral("500")),
         QStringLiteral("100"), false},
    };
    for (const auto& c : cas) {
        // Each case is answered no first and then yes, so the no pass must leave the file exactly
        // as the case wrote it.
        for (const int reponse : {7, 6}) {
            messages_.clear();
            chargementsBest_ = 0;
            QFile::remove(CheminProg + QStringLiteral("bestsco.ret"));
            if (c.fichier)
                EcritFichier(QStringLiteral("bestsco.ret"), *c.fichier);
            const std::string avant = Octets();
            // A fresh window per pass, loaded without being shown. The recording step is called by
            // hand with TimScore armed, and it must disarm it.
            FrmPlateau fenetre;
            fenetre.Load();
            fenetre.Tour.Score = c.score.toInt();
            NomPartie = QStringLiteral("Partie vocar 01");
            reponse_ = reponse;
            fenetre.TimScore->SetInterval(200);
            fenetre.TimScore_Timer();
            EXPECT_EQ(fenetre.TimScore->Interval(), 0);
            ASSERT_EQ(messages_.size(), 1u) << c.quoi;
            // The list opens and the window locks only when the score qualifies and the answer is
            // yes; otherwise the regret message or the declined question ends the step.
            const bool inscrit = c.qualifie && reponse == 6;
            EXPECT_EQ(messages_[0].text, c.qualifie ? QuestionInscription(c.score) : regret)
                << c.quoi;
            EXPECT_EQ(chargementsBest_, inscrit ? 1 : 0) << c.quoi;
            EXPECT_EQ(WindowLock::IsEnabled(fenetre), !inscrit) << c.quoi;
            if (!inscrit) {
                // Nothing is written, not even an empty file in the no-file case.
                EXPECT_EQ(Octets(), avant) << c.quoi << ": nothing written";
                EXPECT_EQ(QFile::exists(CheminProg + QStringLiteral("bestsco.ret")),
                          c.fichier.has_value());
                continue;
            }
            EXPECT_EQ(ModeBest, 1);
            const std::string octets = Octets();
            // Yes appends exactly one 46-byte line and leaves the earlier bytes untouched, a
            // damaged line included.
            ASSERT_EQ(octets.size(), avant.size() + 46) << c.quoi;
            EXPECT_EQ(octets.substr(0, avant.size()), avant) << c.quoi;
            EXPECT_EQ(
                octets.substr(avant.size(), 28),
                (c.score.leftJustified(7) + QStringLiteral("Partie vocar 01      ")).toStdString());
        }
    }
}

TEST_F(FrmPlateauFinTest, AFileThatCannotBeReadOrWrittenIsReportedAndTheListOpens)
{
    // One valid line of 300, so 87 qualifies and the question comes before the write fails.
    const std::string ancienne = "300    Ancienne             01/01/26   10:00\r\n";
    EcritFichier(QStringLiteral("bestsco.ret"), QString::fromLatin1(ancienne));
    FrmPlateau fenetre;
    fenetre.Load();
    fenetre.Tour.Score = 87;
    reponse_ = 6;
    // The services fault makes the write fail. The error follows the question, the file stays
    // unchanged, and the list still opens with no new line to select.
    Services([&](ServicesProgramme& s) {
        s.fauteFichiers = TextFile::Fault{TextFile::Fault::Kind::AccessDenied};
    });
    fenetre.TimScore_Timer();
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(
        messages_[1].text,
        QStringLiteral("Erreur interne 104 - 75      \r\nFichier uniquement en lecture.      "));
    EXPECT_EQ(messages_[1].icon, MessageBox::Icon::None);
    EXPECT_EQ(Octets(), ancienne);
    EXPECT_EQ(chargementsBest_, 1) << "the list opens all the same";
    EXPECT_EQ(ModeBest, 0) << "without a new line to select";

    messages_.clear();
    ASSERT_TRUE(QFile::remove(CheminProg + QStringLiteral("bestsco.ret")));
    // A directory under the file's name makes the read fail, so no question is asked at all.
    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("bestsco.ret")));
    // The previous list opening left the window locked, so it is unlocked before the step runs
    // again.
    WindowLock::SetEnabled(fenetre, true);
    fenetre.TimScore_Timer();
    ASSERT_EQ(messages_.size(), 1u) << "no question";
    EXPECT_EQ(messages_[0].text, QStringLiteral("Erreur interne 105 - 21      \r\nLe fichier ne "
                                                "peut pas être lu. Ce nom n'est pas celui d'un "
                                                "fichier.      "));
    EXPECT_EQ(chargementsBest_, 2);
    EXPECT_TRUE(QFileInfo(CheminProg + QStringLiteral("bestsco.ret")).isDir());

    // A file that may not be read is not called read-only.
    messages_.clear();
    ASSERT_TRUE(QDir(dossier_.path()).rmdir(QStringLiteral("bestsco.ret")));
    EcritFichier(QStringLiteral("bestsco.ret"), QString::fromLatin1(ancienne));
    // A read fault set directly on TextFile must be reported as a read failure with access
    // refused, not as a read-only file.
    TextFile::SetFaultForTests(TextFile::Fault{TextFile::Fault::Kind::ReadDenied});
    fenetre.setEnabled(true);
    fenetre.TimScore_Timer();
    ASSERT_EQ(messages_.size(), 1u) << "no question";
    EXPECT_EQ(messages_[0].text, QStringLiteral("Erreur interne 105 - 13      \r\nLe fichier ne "
                                                "peut pas être lu. Accès refusé.      "));
    EXPECT_EQ(Octets(), ancienne);
    EXPECT_EQ(chargementsBest_, 3);
}

TEST_F(FrmPlateauFinTest, TheBestGamesButtonOpensTheListWhichMayBeCleared)
{
    FrmBest best(&fenetre_);
    Services([&](ServicesProgramme& s) { s.frmBest = [&best] { best.Load(); }; });
    EcritFichier(QStringLiteral("bestsco.ret"),
                 QStringLiteral("120    Partie vocar 01      01/01/26   10:00\r\n"
                                "300    Partie vocar 02      02/01/26   11:00\r\n"));
    Affiche(fenetre_);
    // The button opens the list and locks the window until the list is closed.
    QTest::mouseClick(fenetre_.CmdMeilleur, Qt::LeftButton);
    EXPECT_FALSE(WindowLock::IsEnabled(fenetre_));
    ASSERT_TRUE(best.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return best.LstSco->count() == 2; }, 2000));
    // The higher score comes first, numbered 001, although it is the file's second line.
    EXPECT_TRUE(best.LstSco->item(0)->text().startsWith(QStringLiteral("001  300")));
    reponse_ = 6;
    // Answering 6 to the clearing question empties the list and deletes the file.
    QTest::mouseClick(best.CmdEff, Qt::LeftButton);
    EXPECT_EQ(best.LstSco->count(), 0);
    EXPECT_FALSE(QFile::exists(CheminProg + QStringLiteral("bestsco.ret")));
    // Enter on the list's Foc closes it and unlocks the window; the clearing question is the only
    // message.
    QTest::keyClick(best.Foc, Qt::Key_Return);
    EXPECT_FALSE(best.isVisible());
    EXPECT_TRUE(WindowLock::IsEnabled(fenetre_));
    ASSERT_EQ(messages_.size(), 1u) << "only the question";
    // The hook is cleared so that nothing reaches best once it goes out of scope.
    Services([&](ServicesProgramme& s) { s.frmBest = {}; });
}
