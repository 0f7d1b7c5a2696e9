// Row scoring from sums made once per row must give the board scoring's points and choice of
// joker squares for every word laid along a row.
#include "ScoreRangee.h"
#include "Casse.h"
#include "ClsPlateau.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

class ScoreRangeeTest : public RemiseAZeroMoteur
{
protected:
    void SetUp() override { FixeValeursDuJeu(0); }

    // Compares the two scorings of `mot` (board letters included) laid on row y from x0.
    void Compare(const std::string& mot, const std::string& jokers, int x0, int y)
    {
        ScoreRangee::Cases grille{};
        ScoreRangee::Cases bonus{};
        for (int x = 0; x < 15; ++x)
            for (int r = 0; r < 15; ++r) {
                const std::string c = plateau.SubCase(x, r);
                grille[x][r] = c.empty() ? '\0' : c[0];
                bonus[x][r] = plateau.CodeBonus(x, r);
            }
        ScoreRangee rangee;
        rangee.Prepare(grille, bonus, y);
        std::string express;
        int points = 0;
        const std::string place = static_cast<char>('A' + y) + std::to_string(x0 + 1);
        const std::string note = jokers.empty() ? "" : " (" + jokers + ")";
        const ClsWord attendu = plateau.SubScoreH(mot + note, place, 0);
        ASSERT_TRUE(rangee.Score(mot, jokers, x0, express, points)) << mot << note << " " << place;
        EXPECT_EQ(express, attendu.Express()) << mot << note << " " << place;
        EXPECT_EQ(points, attendu.CountP()) << mot << note << " " << place;
        // Without the letters it ends on, the word scores the same when they are counted in.
        size_t tete = mot.size();
        while (tete > 0 && !plateau.SubCase(x0 + static_cast<int>(tete) - 1, y).empty())
            --tete;
        if (tete > 0 && tete < mot.size() &&
            !plateau.SubCase(x0 + static_cast<int>(tete), y).empty()) {
            std::string suite;
            int pointsSuite = 0;
            ASSERT_TRUE(rangee.ScoreAvecSuite(mot.substr(0, tete), jokers, x0, suite, pointsSuite));
            EXPECT_EQ(suite, attendu.Express()) << mot << note << " " << place;
            EXPECT_EQ(pointsSuite, attendu.CountP()) << mot << note << " " << place;
            ++suites;
        }
        ++compares;
    }

    RecordingHost host;
    ClsPlateau plateau;
    int compares = 0;
    int suites = 0;
};

TEST_F(ScoreRangeeTest, CasesAroundLettersPremiumsAndJokers)
{
    PoseLettres(plateau, 7, 7, "chAt"); // H8..H11, a joker playing A
    PoseLettres(plateau, 5, 8, "os");   // I6, I7 under the row: cross words
    PoseLettres(plateau, 3, 6, "e");    // G4 above row H
    // A plain word, a word through the row's letters, one joker among two squares showing its
    // letter, two jokers of one letter, two of different letters, seven new tiles.
    Compare("tachat", "", 5, 7);
    Compare("archat", "a", 5, 7);
    Compare("aachat", "aa", 5, 7);
    Compare("sachat", "sa", 5, 7);
    Compare("bonjour", "", 0, 8 + 2);
    Compare("bonjour", "ou", 0, 8 + 2);
    Compare("este", "e", 3, 7);
}

TEST_F(ScoreRangeeTest, EveryPlaceOfARowWithRandomWordsAndJokers)
{
    std::mt19937 hasard(2026);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 40; ++i) {
        const char c = static_cast<char>((tire(4) == 0 ? 'A' : 'a') + tire(26));
        plateau.SubCase(tire(15), tire(15), std::string(1, c));
    }
    for (int y = 0; y < 15; ++y)
        for (int x0 = 0; x0 < 15; ++x0)
            for (int essai = 0; essai < 4; ++essai) {
                std::string mot;
                std::string vides;
                for (int x = x0; x < 15 && static_cast<int>(mot.size()) < 2 + tire(8); ++x) {
                    const std::string sur = plateau.SubCase(x, y);
                    mot += sur.empty() ? static_cast<char>('a' + tire(6)) : Minuscule(sur[0]);
                    if (sur.empty())
                        vides += mot.back();
                }
                // The word runs on over the letters lying after it.
                for (int x = x0 + static_cast<int>(mot.size());
                     x < 15 && !plateau.SubCase(x, y).empty(); ++x)
                    mot += Minuscule(plateau.SubCase(x, y)[0]);
                if (vides.empty())
                    continue;
                std::string jokers;
                for (int j = tire(3); j > 0; --j)
                    jokers += vides[static_cast<size_t>(tire(static_cast<int>(vides.size())))];
                if (jokers.size() == 2 && std::count(vides.begin(), vides.end(), jokers[0]) < 2 &&
                    jokers[0] == jokers[1])
                    jokers.pop_back();
                Compare(mot, jokers, x0, y);
            }
    EXPECT_GT(compares, 500);
    EXPECT_GT(suites, 20);
}

} // namespace
