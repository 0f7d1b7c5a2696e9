// Recording a score at the end of a game, as the best-games file makes it: a file at the size
// bound, a file whose name leads through a file.
#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "FrmBest.h"
#include "StepTimer.h"

#include <QListWidget>
#include <QTest>

namespace {
const QString rl = QStringLiteral("\r\n");

QString QuestionInscription(const QString& score)
{
    return QStringLiteral("Vous avez réalisé un score de ") + score + QStringLiteral(" points.") +
           rl + rl + QStringLiteral("Voulez-vous inscrire ce résultat dans le tableau      ") + rl +
           QStringLiteral("récapitulant les trente meilleurs scores ?");
}

class EnregistrementScoreTest : public EnvironnementJeu
{
protected:
    std::string Octets() const { return LitFichier(QStringLiteral("bestsco.ret")); }

    FrmPlateau fenetre_;
};
} // namespace

TEST_F(EnregistrementScoreTest, AtTheSizeBoundTheGameIsRecordedListedAndTheFileStaysReadable)
{
    FrmBest best(&fenetre_);
    Services([&](ServicesProgramme& s) { s.frmBest = [&best] { best.Load(); }; });
    // 1,048,560 bytes: 22,794 games of 1 point and a line cut short; the next line passes 1 MB.
    const QString partie = QStringLiteral("1      Partie vocar 01      01/01/26   10:00\r\n");
    QString texte;
    texte.reserve(1048560);
    for (int i = 0; i < 22794; ++i)
        texte += partie;
    texte += partie.left(34) + rl;
    ASSERT_EQ(texte.size(), 1048560);
    EcritFichier(QStringLiteral("bestsco.ret"), texte);
    FrmPlateau fenetre;
    fenetre.Load();
    fenetre.Tour.Score = 904;
    NomPartie = QStringLiteral("Partie vocar 01");
    reponse_ = 6;
    fenetre.TimScore_Timer();
    ASSERT_GE(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, QuestionInscription(QStringLiteral("904")));
    ASSERT_TRUE(QTest::qWaitFor([] { return ModeBest == 0; }, 5000));
    ASSERT_EQ(messages_.size(), 2u) << messages_.back().text.toStdString();
    EXPECT_TRUE(messages_[1].text.startsWith(QStringLiteral("SUPER SCORE !")));
    ASSERT_EQ(best.LstSco->count(), 30);
    EXPECT_EQ(best.LstSco->currentRow(), 0);
    EXPECT_TRUE(best.LstSco->item(0)->text().startsWith(QStringLiteral("001  904    Partie")));
    EXPECT_TRUE(best.LstSco->item(29)->text().startsWith(QStringLiteral("030  1      Partie")));
    // The file holds the thirty best, which the next game end reads.
    const std::string octets = Octets();
    EXPECT_EQ(octets.size(), 30u * 46u);
    EXPECT_EQ(octets.substr(0, 7), "904    ");
    best.close();

    messages_.clear();
    reponse_ = 7;
    fenetre.Tour.Score = 2;
    fenetre.TimScore_Timer();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, QuestionInscription(QStringLiteral("2")));
    Services([&](ServicesProgramme& s) { s.frmBest = {}; });
}

TEST_F(EnregistrementScoreTest, AFileThatCannotBeSeenIsReportedAndNoScoreOffered)
{
    // The program folder's name leads through a file: the best-games file cannot be read.
    EcritFichier(QStringLiteral("fichier"), QStringLiteral("x\r\n"));
    CheminProg += QStringLiteral("fichier/");
    FrmPlateau fenetre;
    fenetre.Load();
    fenetre.Tour.Score = 87;
    reponse_ = 6;
    fenetre.TimScore_Timer();
    ASSERT_EQ(messages_.size(), 1u) << "no question";
    EXPECT_EQ(messages_[0].text,
              QStringLiteral("Erreur interne 105 - 20      \r\nLe fichier ne peut pas être lu. "
                             "Ce nom n'est pas celui d'un fichier.      "));
    EXPECT_EQ(chargementsBest_, 1) << "the list opens all the same";
    EXPECT_EQ(ModeBest, 0);
}
