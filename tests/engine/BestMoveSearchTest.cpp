// The search of the best move alone against the full search: the same move, place, points and
// direction on every committed position and along whole games, and the place in the full
// list that it works out for each move.
#include "ClsPlateauSonde.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "Hasard.h"
#include "PlateauDeTest.h"
#include "PositionsBench.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string Source = ARDOISINE_SOURCE_DIR;

struct Choix
{
    int32_t n = 0;
    std::optional<ClsWord> w;
    int sens = 0;
};

Choix PleineRecherche(ClsPlateau& plateau, const std::string& rack)
{
    Choix c;
    c.n = plateau.TrouveSolution(rack);
    c.w = plateau.SubSortie(5);
    c.sens = SensMeilleur;
    return c;
}

Choix MeilleurSeul(ClsPlateau& plateau, const std::string& rack)
{
    NbSensCoup = 5; // the search starts the direction list itself
    Choix c;
    c.n = plateau.TrouveMeilleur(rack);
    c.w = plateau.SubSortie(5);
    c.sens = SensMeilleur;
    return c;
}

// "" when both searches chose the same, otherwise what differs.
std::string Ecart(const Choix& plein, const Choix& seul)
{
    const auto decrit = [](const Choix& c) {
        return c.w ? c.w->Express() + " " + c.w->Place() + " " + std::to_string(c.w->CountP()) +
                         " dir " + std::to_string(c.sens)
                   : std::string("none");
    };
    if ((plein.n > 0) != (seul.n > 0) || decrit(plein) != decrit(seul))
        return "full search " + decrit(plein) + ", best alone " + decrit(seul);
    return {};
}

class BestMoveSearchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(ChargeListesReelles()); }
    static void TearDownTestSuite() { ResetEngineGlobals(); }

    static std::vector<PositionBench> Positions(const std::string& fichier)
    {
        std::string texte;
        EXPECT_TRUE(LitFichier(fichier, texte)) << fichier;
        std::istringstream entree(texte);
        std::vector<PositionBench> v;
        PositionBench p;
        std::string erreur;
        while (LitPosition(entree, p, erreur))
            v.push_back(p);
        EXPECT_TRUE(erreur.empty()) << erreur;
        return v;
    }

    RecordingHost host;
};

TEST_F(BestMoveSearchTest, TheMoveEachPlaceWorksOutRebuildsTheFullList)
{
    // Every result of every unit, stored at each place the full search stores it, sorted by
    // that place: the full list, move for move, with the same directions.
    for (const char* fichier :
         {"/bench/positions200.txt", "/tests/engine/data/positions-seed77.txt",
          "/tests/engine/data/positions-two-jokers.txt"}) {
        int n = 0;
        for (const PositionBench& p : Positions(Source + fichier)) {
            ++n;
            if (p.Vide())
                continue;
            ClsPlateau plein;
            p.Pose(plein);
            const int32_t compte = plein.TrouveSolution(p.rack);
            ClsPlateau parCles;
            p.Pose(parCles);
            const auto coups = ClsPlateauSonde(parCles).CoupsParCle(p.rack);
            ASSERT_EQ(static_cast<int32_t>(coups.size()), compte) << fichier << " " << n;
            for (int32_t i = 1; i <= compte; ++i) {
                const ClsWord attendu = plein.GetCoup(i);
                const CoupTrouve& c = coups[static_cast<size_t>(i - 1)].second;
                ASSERT_EQ(std::string(c.Express()) + " " + std::string(c.Place()) + " " +
                              std::to_string(c.points) + " " +
                              std::to_string(ClsPlateauSonde::PasseDeCle(
                                  coups[static_cast<size_t>(i - 1)].first)),
                          attendu.Express() + " " + attendu.Place() + " " +
                              std::to_string(attendu.CountP()) + " " +
                              std::to_string(SensCoup[static_cast<size_t>(i - 1)]))
                    << fichier << " position " << n << " move " << i;
            }
        }
    }
}

TEST_F(BestMoveSearchTest, EveryCommittedPositionGetsTheFullSearchsChoice)
{
    int positions = 0;
    for (const char* fichier :
         {"/bench/positions200.txt", "/tests/engine/data/positions-seed77.txt",
          "/tests/engine/data/positions-two-jokers.txt"}) {
        int n = 0;
        SemeHasard(1);
        for (const PositionBench& p : Positions(Source + fichier)) {
            ++n;
            ClsPlateau a;
            ClsPlateau b;
            p.Pose(a);
            p.Pose(b);
            // A first move draws the directions at random: both searches draw the same.
            SemeHasard(static_cast<uint32_t>(n));
            const Choix plein = PleineRecherche(a, p.rack);
            SemeHasard(static_cast<uint32_t>(n));
            const Choix seul = MeilleurSeul(b, p.rack);
            EXPECT_EQ(Ecart(plein, seul), "") << fichier << " position " << n << "\n" << p.Texte();
            EXPECT_TRUE(b.SubResult());
            EXPECT_FALSE(b.SubCherche());
            ++positions;
        }
    }
    EXPECT_EQ(positions, 540);
}

TEST_F(BestMoveSearchTest, ARefusedRackLeavesTheDirectionListAndTheLastMoveAlone)
{
    ClsPlateau plateau;
    plateau.SubCase(7, 7, "a");
    plateau.SubWordFirst(false);
    const Choix avant = MeilleurSeul(plateau, "s");
    ASSERT_EQ(avant.n, 1);
    for (const char* rack : {"abcdefgh", "ab-"}) {
        NbSensCoup = 3;
        EXPECT_THROW(plateau.TrouveMeilleur(rack), std::invalid_argument) << rack;
        EXPECT_EQ(NbSensCoup, 3) << rack;
        EXPECT_FALSE(plateau.SubCherche());
        EXPECT_EQ(plateau.GetCoup(1).Express(), avant.w->Express());
    }
}

TEST_F(BestMoveSearchTest, WholeGamesGetTheFullSearchsChoiceTurnAfterTurn)
{
    // Greedy games from seeded bags, each board searched turn after turn as the game window
    // does (what a search keeps for the next must not change the choice); every fourth game
    // starts with both jokers on the rack.
    int tours = 0;
    for (uint32_t graine = 1; graine <= 8; ++graine) {
        std::mt19937 hasard(graine);
        std::string sac;
        for (size_t i = 0; i + 2 < DistribJetons.size(); i += 3)
            sac.append(
                std::stoul(DistribJetons.substr(i, 2)),
                static_cast<char>(DistribJetons[i + 2] == '?' ? '?' : DistribJetons[i + 2] + 32));
        std::shuffle(sac.begin(), sac.end(), hasard);
        if (graine % 4 == 0)
            std::stable_partition(sac.begin(), sac.end(), [](char c) { return c != '?'; });
        ClsPlateau plein;
        ClsPlateau seul;
        std::string rack;
        for (int tour = 1; tour <= 40; ++tour) {
            while (rack.size() < 7 && !sac.empty()) {
                rack += sac.back();
                sac.pop_back();
            }
            SemeHasard(graine * 100 + static_cast<uint32_t>(tour));
            const Choix a = PleineRecherche(plein, rack);
            SemeHasard(graine * 100 + static_cast<uint32_t>(tour));
            const Choix b = MeilleurSeul(seul, rack);
            ASSERT_EQ(Ecart(a, b), "") << "seed " << graine << " turn " << tour << " rack " << rack;
            ++tours;
            if (!a.w)
                break;
            // The new tiles leave the rack: an upper-case letter is a joker.
            std::string avant;
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 15; ++x)
                    avant += plein.SubCase(x, y).empty() ? '.' : plein.SubCase(x, y)[0];
            plein.SubCaserWord(*a.w);
            seul.SubCaserWord(*a.w);
            plein.SubWordFirst(false);
            seul.SubWordFirst(false);
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 15; ++x) {
                    const std::string c = plein.SubCase(x, y);
                    if (avant[static_cast<size_t>(y * 15 + x)] != '.' || c.empty())
                        continue;
                    const size_t k = rack.find(c[0] >= 'A' && c[0] <= 'Z' ? '?' : c[0]);
                    ASSERT_NE(k, std::string::npos) << c;
                    rack.erase(k, 1);
                }
        }
    }
    EXPECT_GE(tours, 150);
}

// A unit walked first for its moves laying seven tiles, then again for fewer: a shorter move
// that ties the seven tiles' one and comes first in the full list is the one chosen.
class BestMoveTieTest : public RemiseAZeroMoteur
{
protected:
    RecordingHost host;
};

TEST_F(BestMoveTieTest, AShorterMoveTyingTheSevenTilesOneAndComingFirstWins)
{
    ASSERT_TRUE(ChargeDicoDeTest({"ZK", "ZABCKDEF"}));
    // Row F has letter premiums only, three times on F2 and F6. ZK from F1: 10 + 3 x 30 = 100.
    // ZABCKDEF, its A a joker on F2: 10 + 0 + 1 + 1 + 30 + 3 x 2 + 1 + 1 + 50 = 100. The walk
    // tries the K before the joker on F2: ZK comes first.
    ValeurLettre.fill(1);
    ValeurLettre['Z' - 'A'] = 10;
    ValeurLettre['K' - 'A'] = 30;
    ValeurLettre['D' - 'A'] = 2;
    for (const bool meilleurSeul : {false, true}) {
        ClsPlateau plateau;
        // Y, Z and X down column 1: no word goes through them, nor beside the Y and the X.
        PoseLettres(plateau, 0, 4, "y");
        PoseLettres(plateau, 0, 5, "z");
        PoseLettres(plateau, 0, 6, "x");
        plateau.SubWordFirst(false);
        const Choix c =
            meilleurSeul ? MeilleurSeul(plateau, "bckdef?") : PleineRecherche(plateau, "bckdef?");
        ASSERT_TRUE(c.w) << meilleurSeul;
        EXPECT_EQ(c.w->Express() + " " + c.w->Place() + " " + std::to_string(c.w->CountP()),
                  "zk F1 100")
            << meilleurSeul;
    }
}

} // namespace
