// What the benchmark programs read: a position file and the numbers of their options. A bad
// input is refused with the reason, never handed to the search.
#include "NombreOption.h"
#include "PositionsBench.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Position(const std::string& rack, const std::string& ligneH = "...............")
{
    std::string t;
    for (int y = 0; y < 15; ++y)
        t += (y == 7 ? ligneH : std::string(15, '.')) + "\r\n";
    return t + rack + "\r\n\r\n";
}

TEST(BenchInputTest, APositionIsReadOrRefusedWithTheReason)
{
    const struct
    {
        std::string texte;
        const char* erreur; // "" when the position is read
    } cas[] = {
        {Position("lesrai?"), ""},
        {Position("?a?"), ""},
        {Position("abcdefgh"), "bad rack, more than seven tiles: abcdefgh"},
        {Position("ab???"), "bad rack, more than two jokers: ab???"},
        {Position("Les"), "bad rack: Les"},
        {Position("les", "......chat.....x"), "bad board line: ......chat.....x"},
        {Position("les", "......ch?t....."), "bad board line: ......ch?t....."},
        {Position("les").substr(0, 17 * 5), "position cut short"},
        {Position("les").substr(0, 17 * 15), "rack missing"},
    };
    for (const auto& c : cas) {
        std::istringstream entree(c.texte);
        PositionBench p;
        std::string erreur = "left over";
        EXPECT_EQ(LitPosition(entree, p, erreur), *c.erreur == '\0') << c.erreur;
        EXPECT_EQ(erreur, c.erreur);
    }
}

TEST(BenchInputTest, TheEndOfTheInputIsNoErrorButAFolderIs)
{
    std::istringstream deux(Position("les") + "\r\n" + Position("??"));
    PositionBench p;
    std::string erreur;
    ASSERT_TRUE(LitPosition(deux, p, erreur));
    ASSERT_TRUE(LitPosition(deux, p, erreur));
    EXPECT_EQ(p.rack, "??");
    EXPECT_FALSE(LitPosition(deux, p, erreur));
    EXPECT_EQ(erreur, "");

    // A folder opens as a file, and its reading fails.
    std::ifstream dossier(std::filesystem::temp_directory_path(), std::ios::binary);
    ASSERT_TRUE(dossier.is_open());
    EXPECT_FALSE(LitPosition(dossier, p, erreur));
    EXPECT_EQ(erreur, "cannot read the input");
}

TEST(BenchInputTest, AnOptionsNumberIsDecimalDigitsWithin32Bits)
{
    const struct
    {
        const char* texte;
        bool lu;
        uint32_t valeur;
    } cas[] = {
        {"0", true, 0},           {"11", true, 11},  {"4294967295", true, 4294967295u},
        {"4294967296", false, 0}, {"abc", false, 0}, {"", false, 0},
        {"-1", false, 0},         {"+1", false, 0},  {" 1", false, 0},
        {"1 ", false, 0},         {"1e3", false, 0}, {"12abc", false, 0},
    };
    for (const auto& c : cas) {
        uint32_t v = 7;
        EXPECT_EQ(LitNombre(c.texte, v), c.lu) << c.texte;
        EXPECT_EQ(v, c.lu ? c.valeur : 7u) << c.texte;
    }
}

} // namespace
