// Every move of every committed benchmark position, in the order the search stores them,
// against the reference list. Any faster inner structure must leave this list unchanged: the
// order decides between moves of equal score. When the moves found change on purpose (a mended
// generator, other word lists), the list is recorded again with
//     cmake --build build --target record_golden_moves
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "Hasard.h"
#include "PositionsBench.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Source = ARDOISINE_SOURCE_DIR;

// The golden file split into one block per position ("# position N: M moves" and its moves).
std::vector<std::string> BlocsDeReference(const std::string& texte)
{
    std::vector<std::string> blocs;
    std::istringstream lignes(texte);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        if (ligne.rfind("# position", 0) == 0)
            blocs.emplace_back();
        if (!blocs.empty())
            blocs.back() += ligne + "\n";
    }
    return blocs;
}

std::string PremiereDifference(const std::string& a, const std::string& b)
{
    std::istringstream la(a), lb(b);
    std::string x, y;
    for (int n = 1;; ++n) {
        const bool fa = !std::getline(la, x);
        const bool fb = !std::getline(lb, y);
        if (fa && fb)
            return {};
        if (fa || fb || x != y)
            return "line " + std::to_string(n) + ": got \"" + (fa ? "" : x) + "\", expected \"" +
                   (fb ? "" : y) + "\"";
    }
}

class GoldenListTest : public RemiseAZeroMoteur
{
protected:
    // Searches every committed position, each on a board of its own or all on one board laid
    // again from position to position (as a game searches turn after turn), and compares the
    // moves with the reference.
    void CompareAvecLaReference(bool unSeulPlateau)
    {
        RecordingHost host;
        ASSERT_TRUE(ChargeListesReelles());
        std::string positions, reference;
        ASSERT_TRUE(LitFichier(Source + "/bench/positions200.txt", positions));
        ASSERT_TRUE(LitFichier(Source + "/tests/engine/data/positions200-all.txt", reference));
        const std::vector<std::string> blocs = BlocsDeReference(reference);
        ASSERT_EQ(blocs.size(), 200u);

        SemeHasard(1);
        std::istringstream entree(positions);
        PositionBench p;
        std::string erreur;
        size_t i = 0;
        int differentes = 0;
        auto partage = std::make_unique<ClsPlateau>();
        while (LitPosition(entree, p, erreur) && i < blocs.size()) {
            std::unique_ptr<ClsPlateau> propre;
            if (!unSeulPlateau)
                propre = std::make_unique<ClsPlateau>();
            ClsPlateau& plateau = unSeulPlateau ? *partage : *propre;
            p.Pose(plateau);
            const int32_t n = plateau.TrouveSolution(p.rack);
            const std::string obtenu = "# position " + std::to_string(i + 1) + ": " +
                                       std::to_string(n) + " moves\n" + TexteDesCoups(plateau, n);
            const std::string ecart = PremiereDifference(obtenu, blocs[i]);
            if (!ecart.empty() && ++differentes <= 5)
                ADD_FAILURE() << "position " << i + 1 << " (rack " << p.rack << "): " << ecart;
            ++i;
        }
        EXPECT_TRUE(erreur.empty()) << erreur;
        EXPECT_EQ(i, blocs.size());
        EXPECT_EQ(differentes, 0);
    }
};

TEST_F(GoldenListTest, EveryPositionGivesTheReferenceMovesInOrder)
{
    CompareAvecLaReference(false);
}

// What one search keeps for the next (walks and patterns of another rack) must not leak into it.
TEST_F(GoldenListTest, OneBoardSearchingPositionAfterPositionGivesTheSameMoves)
{
    CompareAvecLaReference(true);
}

} // namespace
