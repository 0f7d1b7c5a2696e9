#include "PartieDeTest.h"

#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "FrmFini.h"
#include "FrmJetons.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"
#include "StepTimer.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {
using ValidationTest = PartieDeTest;
} // namespace

TEST_F(ValidationTest, TheSuggestedFirstMoveLaidEitherWayScoresAsSuggested)
{
    ClsPlateau recherche;
    ASSERT_GT(recherche.TrouveSolution("chatbbk"), 0);
    const ClsWord suggestion = recherche.SubSortie(5).value();
    ASSERT_EQ(suggestion.Express(), "chat");
    // The first move's board is the same turned, so the word scores alike across H8 both ways.
    for (const std::string& place :
         {suggestion.Place(), recherche.SubTurnPlace(suggestion.Place())}) {
        NouvellePartie();
        NbSensCoup = 3;
        PoseReglette("chatbbk");
        const bool horizontal = place[0] >= 'A';
        const int c = fenetre_.MonPlateau->SubColumn(place);
        const int r = fenetre_.MonPlateau->SubTrouverLigne(place);
        for (int k = 0; k < 4; ++k)
            Glisse(k, horizontal ? Case(c + k, r) : Case(c, r + k));
        ASSERT_TRUE(fenetre_.CmdValider->isEnabled()) << place;
        EXPECT_EQ(fenetre_.LblPts->text(), QString::number(suggestion.CountP())) << place;

        CliqueValider(QStringLiteral("eeeeeee")); // the next player's rack
        EXPECT_EQ(fenetre_.Tour.Score, suggestion.CountP()) << place;
        EXPECT_EQ(fenetre_.LblPtsJoueur->text(), QString::number(suggestion.CountP())) << place;
        EXPECT_EQ(fenetre_.TxtHisto->toPlainText(),
                  QStringLiteral("01 CHAT           %1").arg(suggestion.CountP(), 3))
            << place;
        EXPECT_EQ(fenetre_.LblTirage->text(), QStringLiteral("01"));
        EXPECT_EQ(fenetre_.LblSolution->text(), QStringLiteral("''CHAT''"));
        EXPECT_EQ(fenetre_.Tour.NumTour, 1);
        EXPECT_EQ(fenetre_.Tour.NumTirage, 2);
        EXPECT_EQ(NbSensCoup, 0);
        EXPECT_FALSE(fenetre_.MonPlateau->SubWordFirst());
        EXPECT_EQ(fenetre_.MonPlateau->GetMot(place), "CHAT") << place;
        EXPECT_EQ(fenetre_.LblPts->text(), QStringLiteral("0"));
        EXPECT_EQ(fenetre_.LblPtsBis->text(), QStringLiteral("pts"));
        EXPECT_FALSE(fenetre_.CmdValider->isEnabled());
        EXPECT_FALSE(fenetre_.CmdRanger->isEnabled());
        EXPECT_EQ(Pioche.count(u'B'), 2) << "the tiles not played went back";
        EXPECT_TRUE(Pioche.contains(u'K'));
        for (const QString& tag : fenetre_.Reglette.Tags)
            EXPECT_EQ(tag, QStringLiteral("e")) << "the next rack";
        for (const PictureBox* jeton : fenetre_.PicGamer)
            EXPECT_TRUE(jeton->isEnabled());
        EXPECT_TRUE(WindowLock::IsEnabled(fenetre_));
        EXPECT_EQ(TotalDesJetons(), 102);
        // The board shows the tiles of the move.
        const QImage carre = fenetre_.Plateau1->Image().copy(36 * c + 2, 36 * r + 2, 35, 35);
        EXPECT_EQ(carre, fenetre_.ImgLet[2]->Image()) << place;
    }
}

TEST_F(ValidationTest, AMoveReusingBoardLettersTakesOnlyItsOwnTilesOffTheRack)
{
    Valide("chat", "H7");
    fenetre_.Tour.NumTirage = 10;
    fenetre_.Tour.Historique = QStringList{QStringLiteral("09 CHAT            18")};
    fenetre_.Tour.Score = 18;
    PoseReglette("bcs");
    Glisse(0, Case(8, 6));
    Glisse(1, Case(8, 8));
    Glisse(2, Fente(0)); // the s moves aside and stays on the rack
    ASSERT_TRUE(fenetre_.CmdValider->isEnabled());
    CliqueValider(QStringLiteral("deeeeee"));
    EXPECT_EQ(fenetre_.TxtHisto->toPlainText(),
              QStringLiteral("09 CHAT            18\n10 BAC             13"));
    EXPECT_EQ(fenetre_.LblTirage->text(), QStringLiteral("10"));
    EXPECT_EQ(fenetre_.LblPtsJoueur->text(), QStringLiteral("31"));
    EXPECT_EQ(fenetre_.MonPlateau->GetMot("9G"), "BAC");
    EXPECT_EQ(Pioche.count(u'S'), 6) << "the s went back into the pool";
    EXPECT_EQ(TotalDesJetons(), 102);
}

TEST_F(ValidationTest, QuittingFromTheNextRacksEntryEndsTheProgramWithoutEndingTheGame)
{
    OptSon = -1;
    PoseReglette("chat");
    for (int i = 0; i < 4; ++i)
        Glisse(i, Case(7 + i, 7));
    ASSERT_TRUE(fenetre_.CmdValider->isEnabled());
    reponse_ = 6; // Yes to "Voulez-vous abandonner la partie en cours ?"
    sons_.numeros.clear();
    ReponseFrmJetons::QuandOuvert([](FrmJetons& d) { QTest::mouseClick(d.CmdQ, Qt::LeftButton); });
    QTest::mouseClick(fenetre_.CmdValider, Qt::LeftButton);
    EXPECT_EQ(fins_, std::vector<int>{0});
    EXPECT_TRUE(sons_.numeros.empty()) << "no end-of-game sound";
    EXPECT_EQ(fenetre_.BoiteFini, nullptr) << "no final-score box";
    EXPECT_EQ(fenetre_.TimFrmFin->Interval(), 0);
    EXPECT_TRUE(fenetre_.CmdSolution->isEnabled()) << "the game was not put in its finished state";
}

TEST_F(ValidationTest, TheWindowKeepsItsLookWhileTheNextRackIsEntered)
{
    PoseReglette("chat");
    for (int i = 0; i < 4; ++i)
        Glisse(i, Case(7 + i, 7));
    ReponseFrmJetons::QuandOuvert([this](FrmJetons& d) {
        EXPECT_FALSE(WindowLock::IsEnabled(fenetre_)) << "no input reaches the window";
        // A disabled control is painted in grey: these keep their colours.
        for (const QWidget* controle :
             {static_cast<QWidget*>(fenetre_.LblLetReste), static_cast<QWidget*>(fenetre_.Pic4),
              static_cast<QWidget*>(fenetre_.LblPtsJoueur),
              static_cast<QWidget*>(fenetre_.LblTirage), static_cast<QWidget*>(fenetre_.LblDuree),
              static_cast<QWidget*>(fenetre_.TxtHisto),
              static_cast<QWidget*>(fenetre_.ImgLogoGauche)})
            EXPECT_TRUE(controle->isEnabled()) << controle->metaObject()->className();
        ReponseFrmJetons::Clique(d, QStringLiteral("EEEEEEE"));
        ReponseFrmJetons::Valide(d);
    });
    CliqueValider();
    EXPECT_EQ(fenetre_.Tour.NumTour, 1);
}

TEST_F(ValidationTest, HistoryLines)
{
    const struct
    {
        int numTirage;
        const char* mot;
        int points;
        QString ligne;
        QString tirage;
    } cas[] = {
        {1, "maison", 24, QStringLiteral("01 MAISON          24"), QStringLiteral("01")},
        {10, "kIwi", 7, QStringLiteral("10 KIWI             7"), QStringLiteral("10")},
        {100, "zoo", 1000, QStringLiteral("100 ZOO            1000"), QStringLiteral("100")},
        {3, "constitutionnel", 104, QStringLiteral("03 CONSTITUTIONNEL104"), QStringLiteral("03")},
    };
    for (const auto& c : cas) {
        fenetre_.Tour.Historique.clear();
        fenetre_.Tour.NumTirage = c.numTirage;
        fenetre_.Tour.NumTour = 4;
        ClsWord w;
        w.Express(c.mot);
        w.CountP(c.points);
        fenetre_.SubHistorique(w);
        EXPECT_EQ(fenetre_.TxtHisto->toPlainText(), c.ligne);
        EXPECT_EQ(fenetre_.LblTirage->text(), c.tirage);
        EXPECT_EQ(fenetre_.Tour.NumTirage, c.numTirage + 1);
        EXPECT_EQ(fenetre_.Tour.NumTour, 5);
    }
}

TEST_F(ValidationTest, TheLastSevenTilesMakeAFifteenLetterWordAndEndTheGame)
{
    for (const QString& messages : {QStringLiteral("Oui"), QStringLiteral("Non")}) {
        OptMessages = messages;
        messages_.clear();
        ChargeListeLongue({"CONSTITUTIONNEL"});
        NouvellePartie();
        Valide("constitu", "H1");
        PoseReglette("tionnel");
        Pioche.clear(); // every other tile is on the board or on other racks
        for (int i = 0; i < 7; ++i)
            Glisse(i, Case(8 + i, 7));
        // 10 for the board's letters, 8 for the new ones with the n on H12 doubled, tripled by
        // H15, and 50 for seven tiles.
        ASSERT_EQ(fenetre_.LblPts->text(), QStringLiteral("104"));
        CliqueValider();
        EXPECT_EQ(fenetre_.TxtHisto->toPlainText(), QStringLiteral("01 CONSTITUTIONNEL104"));
        if (messages == u"Oui") {
            ASSERT_EQ(messages_.size(), 1u);
            EXPECT_EQ(messages_[0].text,
                      QStringLiteral(" \r\n  Bravo ! Avec  le  mot CONSTITUTIONNEL ,\r\n"
                                     "vous venez de réaliser un vocarel.      \r\n "));
            EXPECT_EQ(messages_[0].title, QStringLiteral("Ardoisine"));
        } else {
            EXPECT_TRUE(messages_.empty());
        }
        EXPECT_EQ(fenetre_.TimFrmFin->Interval(), 1000) << "the end of the game follows";
        ASSERT_NE(fenetre_.BoiteFini, nullptr) << "the final-score box is loaded";
        EXPECT_FALSE(fenetre_.BoiteFini->isVisible()) << "and shown a second later";
        EXPECT_FALSE(fenetre_.PicWait->isVisible());
        EXPECT_EQ(fenetre_.MonPlateau->GetMot("H1"), "CONSTITUTIONNEL");
    }
}

TEST_F(ValidationTest, FewerThanSevenTilesShowNoCongratulationWhateverTheirPoints)
{
    OptMessages = QStringLiteral("Oui");
    PoseReglette("kwxyz");
    Pioche.clear();
    for (int i = 0; i < 5; ++i)
        Glisse(i, Case(7 + i, 7));
    // 10 each, the z on H12 doubled, all doubled by the centre square.
    ASSERT_EQ(fenetre_.LblPts->text(), QStringLiteral("120"));
    CliqueValider();
    EXPECT_EQ(fenetre_.LblPtsJoueur->text(), QStringLiteral("120"));
    EXPECT_TRUE(messages_.empty());
}
