// Words of ten letters or more come from the lists of long words, not from the letter tree: the
// search finds them whatever tiles they leave on the rack, once each.
#include "ClsPlateauSonde.h"
#include "DicoDeTest.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LongWordsTest : public RemiseAZeroMoteur
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargeDicoDeTest({"LIBRE", "LIS", "BEL", "SEL", "ES", "SE", "AS", "EU"}));
        ChargeListeLongueDeTest({"LIBELLASSE", "LIBELLATES"});
    }

    // The entries of `mot` (as the move record writes it) among the moves of the last search.
    static std::vector<ClsWord> Entrees(const ClsPlateau& plateau, int32_t n,
                                        const std::string& mot)
    {
        std::vector<ClsWord> w;
        for (int32_t i = 1; i <= n; ++i)
            if (plateau.GetCoup(i).Express() == mot)
                w.push_back(plateau.GetCoup(i));
        return w;
    }

    RecordingHost host;
};

TEST_F(LongWordsTest, ALongWordIsFoundWhateverTilesItLeaves)
{
    const struct
    {
        const char* rangee; // row H from column 1
        const char* rack;
        const char* mot; // as recorded, "" when no move may lay it
        int points;
    } cas[] = {
        // Two tiles after libellas, one left: 1+3+1+1+1+1+1+1 + 1+1 = 12, the E on H10 plain.
        {"libellas", "sex", "libellasse", 12},
        // Every tile laid, the word ending on the board's letters: the walk's own find, once.
        // The L on H1 triples the word.
        {"..bellasse", "li", "libellasse", 36},
        // The same with a tile left over.
        {"..bellasse", "lix", "libellasse", 36},
        // A joker playing the E, worth nothing.
        {"libellas", "s?x", "libellassE", 11},
        {"libellas", "??", "libellasSE", 10},
        // The joker on the S, the E a tile's.
        {"libellas", "e?", "libellasSe", 11},
        // No tile to finish it.
        {"libellas", "sx", "", 0},
        // Ending on a letter of the board that does not end the word.
        {"libellas..l", "sex", "", 0},
    };
    for (const auto& c : cas) {
        ClsPlateau p;
        for (int x = 0; c.rangee[x]; ++x)
            if (c.rangee[x] != '.')
                p.SubCase(x, 7, std::string(1, c.rangee[x]));
        p.SubWordFirst(false);
        const int32_t n = p.TrouveSolution(c.rack);
        int trouves = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const ClsWord w = p.GetCoup(i);
            if (w.Express().size() < 10)
                continue;
            ++trouves;
            EXPECT_EQ(w.Express(), c.mot) << c.rangee << " " << c.rack;
            EXPECT_EQ(w.Place(), "H1") << c.rangee << " " << c.rack;
            EXPECT_EQ(w.CountP(), c.points) << c.rangee << " " << c.rack;
        }
        EXPECT_EQ(trouves, std::string(c.mot).empty() ? 0 : 1) << c.rangee << " " << c.rack;
    }
}

TEST_F(LongWordsTest, ACrossWordRefusingTheSquareKeepsTheLongWordOut)
{
    // Libellasse would put its S under the z on G9: zs is no word. Libellates puts a T there.
    ClsPlateau plateau;
    PoseLettres(plateau, 0, 7, "libella");
    plateau.SubCase(8, 6, "z");
    plateau.SubWordFirst(false);
    const int32_t n = plateau.TrouveSolution("sset");
    EXPECT_TRUE(Entrees(plateau, n, "libellasse").empty());
    EXPECT_TRUE(Entrees(plateau, n, "libellates").empty());
    plateau.SubCase(8, 6, "a");
    const int32_t m = plateau.TrouveSolution("sset");
    // As above s: a word; asked by the a and by the row's letters, the list holds it twice.
    EXPECT_EQ(Entrees(plateau, m, "libellasse").size(), 2u);
    EXPECT_TRUE(Entrees(plateau, m, "libellates").empty()); // at: no word of the list
}

// The letters a square allows under and over a column word of ten letters come from the list,
// the gap near the word's start or further in.
TEST_F(LongWordsTest, TheLettersOfAGapInALongColumnWord)
{
    ChargeListeLongueDeTest(
        {"LIBELLASSE", "LIBELLATES", "LIBELLOSSE", "LIBERLASSE", "MIBELLASSE", "NIBELLASSE"});
    const auto bits = [](const std::string& lettres) {
        uint32_t b = 0;
        for (const char c : lettres)
            b |= 1u << (c - '@');
        return b;
    };
    const struct
    {
        int trou; // the gap's row in libellasse, laid down column H from the top
        const char* lettres;
    } cas[] = {{0, "LMN"}, {2, "B"}, {4, "LR"}, {6, "AO"}, {7, "S"}, {9, "E"}};
    for (const auto& c : cas) {
        ClsPlateau plateau;
        const std::string mot = "libellasse";
        for (int y = 0; y < 10; ++y)
            if (y != c.trou)
                plateau.SubCase(7, y, std::string(1, mot[static_cast<size_t>(y)]));
        ClsPlateauSonde sonde(plateau);
        EXPECT_EQ(sonde.LettresCroisees(7, c.trou), bits(c.lettres)) << "gap on row " << c.trou;
    }
    // No list of eleven letters: no letter.
    ClsPlateau plateau;
    for (int y = 0; y < 11; ++y)
        if (y != 5)
            plateau.SubCase(7, y, "a");
    EXPECT_EQ(ClsPlateauSonde(plateau).LettresCroisees(7, 5), 0u);
}

} // namespace
