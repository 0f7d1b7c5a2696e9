// The search's best move against a slow search that tries every placement, on the committed
// benchmark positions and on positions of other games: the best score must be the same.
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "Hasard.h"
#include "ListesMots.h"
#include "PositionsBench.h"
#include "RechercheExhaustive.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Source = ARDOISINE_SOURCE_DIR;

// Every word of the shipped lists, one per line in each file.
std::vector<std::string> MotsDesListes()
{
    std::vector<std::string> mots;
    const std::string dossier = DossierListesDuSource() + "/";
    std::vector<std::string> fichiers = {"mots02a09.txt"};
    for (int n = 10; n <= 15; ++n)
        fichiers.push_back("mots" + std::to_string(n) + ".txt");
    for (const std::string& f : fichiers) {
        std::string texte;
        EXPECT_TRUE(LitFichier(dossier + f, texte)) << f;
        std::istringstream lignes(texte);
        std::string ligne;
        while (std::getline(lignes, ligne)) {
            while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == '\n'))
                ligne.pop_back();
            if (ligne.size() >= 2 &&
                ligne.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos)
                mots.push_back(ligne);
        }
    }
    return mots;
}

std::string Decrit(const RechercheExhaustive::Coup& c)
{
    if (c.points < 0)
        return "no move";
    return c.mot + " at column " + std::to_string(c.x + 1) + " row " +
           static_cast<char>('A' + c.y) + (c.vertical ? " down" : " across") + ", " +
           std::to_string(c.points) + " points";
}

class ExhaustiveSearchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(ChargeListesReelles());
        verif_ = std::make_unique<ClsExpressions>();
        verif_->SubDico(Dico.get());
        oracle_ = std::make_unique<RechercheExhaustive>(MotsDesListes(), *verif_);
    }
    static void TearDownTestSuite()
    {
        oracle_.reset();
        verif_.reset();
        ResetEngineGlobals();
    }

    // Compares every position of the file; returns how many were compared.
    int Compare(const std::string& fichier)
    {
        std::string texte;
        EXPECT_TRUE(LitFichier(fichier, texte)) << fichier;
        std::istringstream entree(texte);
        PositionBench p;
        std::string erreur;
        int n = 0;
        SemeHasard(1);
        while (LitPosition(entree, p, erreur)) {
            ++n;
            ClsPlateau plateau;
            p.Pose(plateau);
            plateau.TrouveSolution(p.rack);
            const auto choisi = plateau.SubSortie(5);
            const int points = choisi ? choisi->CountP() : -1;
            const RechercheExhaustive::Coup attendu = oracle_->Meilleur(p.lignes, p.rack);
            EXPECT_EQ(points, attendu.points)
                << "position " << n << " of " << fichier << ", rack " << p.rack << ": the search "
                << (choisi ? "chose " + choisi->Express() + " " + choisi->Place() : "found none")
                << ", every placement tried gives " << Decrit(attendu) << "\n"
                << p.Texte();
        }
        EXPECT_TRUE(erreur.empty()) << erreur;
        return n;
    }

    RecordingHost host;
    static std::unique_ptr<ClsExpressions> verif_;
    static std::unique_ptr<RechercheExhaustive> oracle_;
};

std::unique_ptr<ClsExpressions> ExhaustiveSearchTest::verif_;
std::unique_ptr<RechercheExhaustive> ExhaustiveSearchTest::oracle_;

TEST_F(ExhaustiveSearchTest, TheCommittedPositionsGetTheBestScore)
{
    // 111: libellasse, s and e laid after libellas in a column, a tile left (36 points).
    EXPECT_EQ(Compare(Source + "/bench/positions200.txt"), 200);
}

TEST_F(ExhaustiveSearchTest, PositionsOfOtherGamesGetTheBestScore)
{
    // Made by genpositions --seed 77 --count 300 --min-jokers 45 --min-two-jokers 12.
    EXPECT_EQ(Compare(Source + "/tests/engine/data/positions-seed77.txt"), 300);
}

} // namespace
