#include "FrmBest.h"

#include "CommonGlobals.h"
#include "Cp1252.h"
#include "EnvironnementJeu.h"
#include "LigneScore.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "TextFile.h"
#include "WindowLock.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// The text shown when there is no game to list; its trailing spaces are part of it.
const QString aucunePartie = QStringLiteral("Aucune partie n'est actuellement enregistrée.      ");

// A fixed name and date, so only the score varies and a written line equals its listed form.
QString Ligne(int score, const char* nom = "Partie vocar 01")
{
    return LigneScore::Construit(QString::number(score), QString::fromLatin1(nom),
                                 QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
}

class FrmBestTest : public EnvironnementJeu
{
protected:
    // Writes the file with one line per score, in the order given.
    void EcritScores(const std::vector<int>& scores)
    {
        QString texte;
        for (int score : scores)
            texte += Ligne(score) + QStringLiteral("\r\n");
        // Every line ends in CRLF, the last one included.
        EcritFichier(QStringLiteral("bestsco.ret"), texte);
    }
    // Opens the list as the game window does and waits until it is built.
    void Ouvre(int modeBest)
    {
        ModeBest = modeBest;
        WindowLock::SetEnabled(jeu_, false);
        best_.Load();
        ASSERT_TRUE(best_.isVisible()) << "it shows itself at once";
        // TimDeb stops once the list is built.
        ASSERT_TRUE(QTest::qWaitFor([&] { return best_.TimDeb->Interval() == 0; }, 2000));
    }
    // Waits until the selection walk after a recording is over.
    bool FinDeLaSelection()
    {
        // The walk ends by setting ModeBest to 0.
        return QTest::qWaitFor([] { return ModeBest == 0; }, 5000);
    }
    std::vector<std::string> Liste() const
    {
        std::vector<std::string> liste;
        for (int i = 0; i < best_.LstSco->count(); ++i)
            liste.push_back(best_.LstSco->item(i)->text().toStdString());
        return liste;
    }

    QWidget jeu_; // stands for the game window
    // Built after jeu_, whose address it takes as its parent.
    FrmBest best_{&jeu_};
};
} // namespace

TEST_F(FrmBestTest, WithoutAFileTheListIsEmptyAndAFileIsMade)
{
    Ouvre(0);
    EXPECT_EQ(best_.windowTitle(), QStringLiteral("Les 30 meilleures parties"));
    EXPECT_EQ(best_.LstSco->count(), 0);
    EXPECT_FALSE(best_.CmdEff->isEnabled());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, aucunePartie);
    EXPECT_EQ(messages_[0].icon, MessageBox::Icon::Information);
    // An empty scores file is created in the program folder.
    EXPECT_TRUE(QFile::exists(CheminProg + QStringLiteral("bestsco.ret")));
    EXPECT_EQ(LitFichier(QStringLiteral("bestsco.ret")), "");
    EXPECT_FALSE(WindowLock::IsEnabled(jeu_));
    EXPECT_GE(best_.Foc->x(), best_.width()) << "Foc lies outside the window";
    QTest::mouseClick(best_.CmdFerme, Qt::LeftButton);
    EXPECT_FALSE(best_.isVisible());
    EXPECT_TRUE(WindowLock::IsEnabled(jeu_)) << "closing enables the game window";
    EXPECT_EQ(ModeBest, -1);
}

TEST_F(FrmBestTest, ListsTheRankedLinesAndCutsTheFileToThirty)
{
    std::vector<int> scores;
    // Scores 10 to 310, with the fifth set to 0: 31 lines, of which 30 are kept.
    for (int i = 1; i <= 31; ++i)
        scores.push_back(i == 5 ? 0 : 10 * i);
    EcritScores(scores);
    Ouvre(0);
    const std::vector<std::string> liste = Liste();
    ASSERT_EQ(liste.size(), 30u);
    // Each listed line starts with its rank on three digits and two spaces; 310 ranks first and 10
    // thirtieth.
    EXPECT_EQ(liste.front(), "001  " + Ligne(310).toStdString());
    EXPECT_EQ(liste.back(), "030  " + Ligne(10).toStdString());
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(best_.CmdEff->isEnabled());
    // NbLignes counts the lines read, before the cut.
    EXPECT_EQ(best_.NbLignes, 31);
    QString attendu;
    // The file is rewritten in ranked order from 310 down to 10, thirty lines.
    for (int i = 31; i >= 1; --i)
        if (i != 5)
            attendu += Ligne(10 * i) + QStringLiteral("\r\n");
    EXPECT_EQ(LitFichier(QStringLiteral("bestsco.ret")), attendu.toStdString())
        << "the line scoring 0 is dropped by the cut";
}

TEST_F(FrmBestTest, ACutThatCannotBeWrittenIsReportedAndTheFileKept)
{
    // 31 equal lines, so opening tries to cut the file.
    EcritScores(std::vector<int>(31, 50));
    const std::string avant = LitFichier(QStringLiteral("bestsco.ret"));
    const struct
    {
        TextFile::Fault panne;
        QString debut;
    } cas[] = {
        {{TextFile::Fault::Kind::AccessDenied},
         QStringLiteral("Erreur interne 111 - 75      \r\nFichier uniquement en lecture.      ")},
        {{TextFile::Fault::Kind::DiskFull, 100, true}, QStringLiteral("Erreur interne 112 - 28")},
    };
    for (const auto& c : cas) {
        messages_.clear();
        // Each fault hits the rewrite: access denied gives 111 - 75 and a full disk gives 112 -
        // 28. Either way the message has no icon, the list still shows 30 lines and the file is
        // untouched.
        Services([&](ServicesProgramme& s) { s.fauteFichiers = c.panne; });
        Ouvre(0);
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_TRUE(messages_[0].text.startsWith(c.debut)) << messages_[0].text.toStdString();
        EXPECT_EQ(messages_[0].icon, MessageBox::Icon::None);
        EXPECT_EQ(best_.LstSco->count(), 30) << "listed as ranked";
        EXPECT_EQ(LitFichier(QStringLiteral("bestsco.ret")), avant);
        best_.close();
    }
}

TEST_F(FrmBestTest, AfterARecordingTheNewLineIsSelectedAndTheRankCongratulated)
{
    const QString rl = QStringLiteral("\r\n");
    const struct
    {
        std::vector<int> scores;
        int scoreFinal;
        int rang;
        // When this is empty, the message text is not checked, and for a single line no message is
        // expected.
        QString felicitation; // empty: none
    } cas[] = {
        {{87}, 87, 1, {}},
        {{50, 87},
         87,
         1,
         QStringLiteral("SUPER SCORE !") + rl + rl +
             QStringLiteral("Vous venez de réaliser le meilleur score du classement.      ")},
        {{300, 200, 100, 87},
         87,
         4,
         QStringLiteral("BRAVO !") + rl + rl +
             QStringLiteral("Votre score figure parmi les cinq meilleurs parties du "
                            "classement.      ")},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1, 5}, 5, 6, {}},
        {{90, 80, 70, 60, 50, 40, 30, 20, 10, 55}, 55, 5, {}},
        {{90, 80, 70, 60, 50, 40, 30, 20, 10, 45},
         45,
         6,
         QStringLiteral("Bravo !") + rl + rl +
             QStringLiteral("Votre score figure à la 6 ème place dans la      ") + rl +
             QStringLiteral("liste des trente meilleurs parties.")},
    };
    // The new line is the file's last and ranks after older equal scores. For example, a final 5
    // after 9 to 1 and an older 5 is sixth, and 55 among 90 to 10 is fifth.
    for (const auto& c : cas) {
        messages_.clear();
        EcritScores(c.scores);
        ScoreFinal = c.scoreFinal;
        Ouvre(1);
        ASSERT_TRUE(FinDeLaSelection());
        EXPECT_EQ(best_.RangNouveau, c.rang) << c.scoreFinal;
        EXPECT_EQ(best_.LstSco->currentRow(), c.rang - 1) << c.scoreFinal;
        EXPECT_EQ(best_.PasLigne, c.rang) << "one step per line";
        EXPECT_EQ(best_.focusWidget(), best_.Foc);
        if (c.felicitation.isEmpty() && c.scores.size() == 1) {
            EXPECT_TRUE(messages_.empty()) << "no congratulation for the only line";
        } else {
            ASSERT_EQ(messages_.size(), 1u) << c.scoreFinal;
            if (!c.felicitation.isEmpty()) {
                EXPECT_EQ(messages_[0].text, c.felicitation);
            }
            EXPECT_EQ(messages_[0].icon, MessageBox::Icon::Information);
        }
        // Enter on Foc closes the window and sets ModeBest to -1, ready for the next case.
        QTest::keyClick(best_.Foc, Qt::Key_Return);
        EXPECT_FALSE(best_.isVisible()) << "Enter closes the window";
        EXPECT_EQ(ModeBest, -1);
    }
    // A tie with an older line: the new line, the file's last, ranks after it, and that rank
    // is selected and congratulated.
    messages_.clear();
    // The new 500 ranks after the older 500, behind 700 and 600: fourth, inside the BRAVO range.
    EcritScores({700, 600, 500, 95, 500});
    ScoreFinal = 500;
    Ouvre(1);
    ASSERT_TRUE(FinDeLaSelection());
    EXPECT_EQ(best_.RangNouveau, 4);
    EXPECT_EQ(best_.LstSco->currentRow(), 3);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.startsWith(QStringLiteral("BRAVO !")));
    best_.close();
    // A last line of another score is no recording of ScoreFinal: nothing is selected.
    EcritScores({700, 500, 95});
    ScoreFinal = 500;
    Ouvre(1);
    // With no line to select, no walk runs, so ModeBest is already 0 when Ouvre returns.
    EXPECT_EQ(best_.RangNouveau, 0);
    EXPECT_EQ(ModeBest, 0);
    best_.close();
}

TEST_F(FrmBestTest, ClosingDuringTheWalkStopsIt)
{
    std::vector<int> scores;
    // Thirty lines from 30 down to 1, so a final 1 is the last line and the walk has thirty steps.
    for (int i = 30; i >= 1; --i)
        scores.push_back(i);
    EcritScores(scores);
    ScoreFinal = 1;
    Ouvre(1);
    // The window is closed once the walk has passed the second row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return best_.LstSco->currentRow() >= 2; }, 2000));
    best_.close();
    const int pas = best_.PasLigne;
    // That nothing more happens is watched for a bounded time: ten periods of the walk's timer.
    QTest::qWait(100);
    // The step count does not move after the close.
    EXPECT_EQ(best_.PasLigne, pas);
    EXPECT_TRUE(messages_.empty()) << "no congratulation";
    EXPECT_EQ(ModeBest, -1);
    EXPECT_TRUE(WindowLock::IsEnabled(jeu_));
}

TEST_F(FrmBestTest, ClearingTheListDeletesTheFile)
{
    EcritScores({120, 80});
    Ouvre(0);
    ASSERT_TRUE(best_.CmdEff->isEnabled());
    const std::string avant = LitFichier(QStringLiteral("bestsco.ret"));
    const QString question =
        QStringLiteral("Voulez-vous vraiment effacer la liste des meilleurs scores ?");

    // 7 and 6 are the No and Yes answers the fixture gives to the question.
    reponse_ = 7;
    QTest::mouseClick(best_.CmdEff, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, question);
    EXPECT_EQ(messages_[0].icon, MessageBox::Icon::Question);
    EXPECT_EQ(messages_[0].defaultButton, 1);
    EXPECT_EQ(best_.LstSco->count(), 2) << "No does nothing";

    // Refused: the list is emptied, the file and the button stay.
    reponse_ = 6;
    Services([&](ServicesProgramme& s) {
        s.fauteFichiers = TextFile::Fault{TextFile::Fault::Kind::AccessDenied};
    });
    // Yes with a denied write: the list is emptied on screen and 113 - 75 is shown, but the file,
    // the line count and the enabled button all stay.
    QTest::mouseClick(best_.CmdEff, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 3u);
    EXPECT_EQ(
        messages_[2].text,
        QStringLiteral("Erreur interne 113 - 75      \r\nFichier uniquement en lecture.      "));
    EXPECT_EQ(best_.LstSco->count(), 0);
    EXPECT_TRUE(best_.CmdEff->isEnabled());
    EXPECT_EQ(best_.NbLignes, 2);
    EXPECT_EQ(LitFichier(QStringLiteral("bestsco.ret")), avant);

    // A further Yes adds only the question; the file is then deleted, the button disabled and the
    // count set to zero.
    QTest::mouseClick(best_.CmdEff, Qt::LeftButton);
    EXPECT_EQ(messages_.size(), 4u);
    EXPECT_FALSE(QFile::exists(CheminProg + QStringLiteral("bestsco.ret")));
    EXPECT_FALSE(best_.CmdEff->isEnabled());
    EXPECT_EQ(best_.NbLignes, 0);
}

TEST_F(FrmBestTest, AFileThatCannotBeReadIsSaidSoAndNotCalledEmpty)
{
    const QString debut = QStringLiteral("Erreur interne 112 - ");
    // A file of five games that may not be read, then a folder in place of the file.
    EcritScores({500, 400, 300, 200, 100});
    const std::string avant = LitFichier(QStringLiteral("bestsco.ret"));
    // The read is refused through TextFile's own hook rather than the services.
    TextFile::SetFaultForTests(TextFile::Fault{TextFile::Fault::Kind::ReadDenied});
    Ouvre(0);
    ASSERT_EQ(messages_.size(), 1u) << "no ''Aucune partie'' for a file of five games";
    // A refused read gives 112 - 13 and an empty list, never the no-game message.
    EXPECT_EQ(messages_[0].text, debut + QStringLiteral("13      \r\nLe fichier ne peut pas être "
                                                        "lu. Accès refusé.      "));
    EXPECT_EQ(best_.LstSco->count(), 0);
    EXPECT_EQ(LitFichier(QStringLiteral("bestsco.ret")), avant);
    best_.close();

    messages_.clear();
    ASSERT_TRUE(QFile::remove(CheminProg + QStringLiteral("bestsco.ret")));
    // A folder under the file's name gives 112 - 21 and is left in place.
    ASSERT_TRUE(QDir(dossier_.path()).mkdir(QStringLiteral("bestsco.ret")));
    Ouvre(0);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text,
              debut + QStringLiteral("21      \r\nLe fichier ne peut pas être lu. Ce nom n'est "
                                     "pas celui d'un fichier.      "));
    EXPECT_EQ(best_.LstSco->count(), 0);
    EXPECT_TRUE(QFileInfo(CheminProg + QStringLiteral("bestsco.ret")).isDir());
    best_.close();
}

TEST_F(FrmBestTest, ANameThatLeadsToNoFileIsNeitherCalledEmptyNorSaidCleared)
{
    // Through a file taken for a folder: the file cannot be read, not missing.
    EcritFichier(QStringLiteral("fichier"), QStringLiteral("x\r\n"));
    const QString cheminProg = CheminProg;
    // The program folder now passes through a plain file, so the scores path cannot be opened; it
    // is put back after this part.
    CheminProg = cheminProg + QStringLiteral("fichier/");
    Ouvre(0);
    ASSERT_EQ(messages_.size(), 1u) << "no ''Aucune partie'' for a file that cannot be read";
    EXPECT_EQ(messages_[0].text,
              QStringLiteral("Erreur interne 112 - 20      \r\nLe fichier ne peut pas être lu. "
                             "Ce nom n'est pas celui d'un fichier.      "));
    best_.close();
    CheminProg = cheminProg;

    // The file behind the link goes once the list is shown: the link that leads nowhere, or
    // back to itself, is not removed and the clearing is said not to have happened.
    const QString lien = CheminProg + QStringLiteral("bestsco.ret");
    // For each target, a link to a real file first lists its one line. The file is then removed
    // and the link pointed at a missing name or at itself. Clearing then gives 114 - 22, the link
    // and the button stay, and NbLignes stays 1.
    for (const char* cible : {"perdu.ret", "bestsco.ret"}) {
        messages_.clear();
        EcritFichier(QStringLiteral("cible.ret"), Ligne(120) + QStringLiteral("\r\n"));
        QFile::remove(lien);
        ASSERT_TRUE(QFile::link(QStringLiteral("cible.ret"), lien));
        Ouvre(0);
        ASSERT_EQ(best_.LstSco->count(), 1) << cible;
        ASSERT_TRUE(QFile::remove(CheminProg + QStringLiteral("cible.ret")));
        QFile::remove(lien);
        ASSERT_TRUE(QFile::link(QString::fromLatin1(cible), lien));
        reponse_ = 6;
        QTest::mouseClick(best_.CmdEff, Qt::LeftButton);
        ASSERT_EQ(messages_.size(), 2u) << cible;
        EXPECT_EQ(messages_[1].text,
                  QStringLiteral("Erreur interne 114 - 22      \r\nCe nom n'est pas celui d'un "
                                 "fichier.      "))
            << cible;
        EXPECT_TRUE(best_.CmdEff->isEnabled()) << cible;
        EXPECT_EQ(best_.NbLignes, 1) << cible;
        EXPECT_TRUE(QFileInfo(lien).isSymLink()) << cible;
        best_.close();
    }
}
