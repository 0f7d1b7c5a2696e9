#include "lexicon/WordListFormat.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Vues = std::vector<std::string_view>;

TEST(DecoupeLignesTest, SplitsOnCrLfKeepingWhatFollowsTheLastBreak)
{
    EXPECT_EQ(DecoupeLignes("AB\r\nCD\r\n"), (Vues{"AB", "CD", ""}));
    EXPECT_EQ(DecoupeLignes("AB\r\nCD"), (Vues{"AB", "CD"}));
    EXPECT_EQ(DecoupeLignes(""), (Vues{""}));
    EXPECT_EQ(DecoupeLignes("A\nB\rC"), (Vues{"A\nB\rC"}));
    // Breaks at either end, side by side, and a CR or LF beside a CR LF.
    EXPECT_EQ(DecoupeLignes("\r\n"), (Vues{"", ""}));
    EXPECT_EQ(DecoupeLignes("\r\n\r\nA"), (Vues{"", "", "A"}));
    EXPECT_EQ(DecoupeLignes("A\r\r\nB\n\r\n"), (Vues{"A\r", "B\n", ""}));
    EXPECT_EQ(DecoupeLignes("\r"), (Vues{"\r"}));
    EXPECT_EQ(DecoupeLignes("\n\r"), (Vues{"\n\r"}));
    const std::string nuls("AB\r\n\0\0", 6);
    EXPECT_EQ(DecoupeLignes(nuls), (Vues{"AB", std::string_view("\0\0", 2)}));
    const std::string derniere("ZUT\xA7ZUT$interj.\0", 16);
    EXPECT_EQ(DecoupeLignesCopie("AA\xA7"
                                 "AA$n.m.\r\n" +
                                 derniere),
              (std::vector<std::string>{"AA\xA7"
                                        "AA$n.m.",
                                        derniere}));
}

TEST(DecoupeDefinitionsTest, EveryElementIsALineWithOrWithoutAFinalLineBreak)
{
    const std::vector<std::string> deux = {"AA\xA7"
                                           "AA$n.m. Lave.",
                                           "ZUT\xA7ZUT$interj."};
    EXPECT_EQ(DecoupeDefinitions("AA\xA7"
                                 "AA$n.m. Lave.\r\nZUT\xA7ZUT$interj.\r\n"),
              deux);
    EXPECT_EQ(DecoupeDefinitions("AA\xA7"
                                 "AA$n.m. Lave.\r\nZUT\xA7ZUT$interj."),
              deux);
    // The empty entry and a NUL after the last line are lines like the others.
    const std::string nul("ZUT\xA7ZUT$interj.\0", 16);
    EXPECT_EQ(DecoupeDefinitions("\xA7$\r\n" + nul), (std::vector<std::string>{"\xA7$", nul}));
    EXPECT_EQ(DecoupeDefinitions(""), std::vector<std::string>{""});
}

TEST(DefinitionDeTest, OneRuleForCaseTheMissingMarksAndTheFinalNul)
{
    // Windows-1252: \xA7 the paragraph mark, \xE9 e acute, \xC9 E acute.
    const std::string lave = "n.m. Coul\xE9"
                             "e de lave.";
    const std::string ne = "N\xC9, N\xC9"
                           "E";
    const std::vector<std::string> lignes = {
        "sans paragraphe$ni cl\xE9",
        "\xA7$",
        "AA\xA7" + std::string("AA$") + lave,
        "bu\xA7" + std::string("BU, E$du verbe boire"),
        "NE\xA7" + ne,
        "OS\xA7" + std::string("OS$n.m. Os; $ compris"),
        "OS\xA7" + std::string("OS$la seconde ligne n'est jamais lue"),
        "ZUT\xA7" + std::string("ZUT$interj.") + '\0',
    };
    const struct
    {
        const char* mot;
        std::optional<std::string> definition;
    } cas[] = {
        {"AA", lave},
        {"aa", lave},                      // the word in any case
        {"BU", "du verbe boire"},          // the key in any case
        {"NE", ne},                        // no "$": all that follows the mark
        {"OS", "n.m. Os; $ compris"},      // the first line, after its first "$"
        {"ZUT", "interj."},                // the text ends at the NUL
        {"", std::nullopt},                // the empty entry matches no word
        {"SANS PARAGRAPHE", std::nullopt}, // a line without the mark has no key
        {"KIF", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DefinitionDe(lignes, c.mot), c.definition) << c.mot;
}

TEST(ChargeListeLongueTest, LoadsASortedListOfOneLengthWithItsTail)
{
    ListeLongue liste;
    std::string erreur;
    ASSERT_TRUE(
        ChargeListeLongue(std::string("ABAISSABLE\r\nABAISSAMES\r\n\0\0", 26), 10, liste, erreur));
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[1], "ABAISSAMES");
    EXPECT_EQ(liste[2], std::string("\0\0", 2));
    EXPECT_EQ(liste.NbMots(), 2u);
    EXPECT_EQ(std::string_view(liste.Mots(), 20), "ABAISSABLEABAISSAMES");
}

TEST(ChargeListeLongueTest, RefusesWhatWouldBreakTheSearchAndKeepsTheOldList)
{
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"ABAISSAMES\r\nABAISSABLE\r\n", "ligne 2 : mot hors de l'ordre"},
        {"ABAISSABLE\r\nABAISSABLE\r\n", "ligne 2 : mot hors de l'ordre"},
        {"ABAISSABLE\r\nABAISSER\r\n", "ligne 2 : mot d'une longueur"},
        {"ABAISSABLE\r\nabaissames\r\n", "ligne 2 : caract\xE8re"},
    };
    for (const auto& [texte, attendu] : cas) {
        ListeLongue liste;
        std::string erreur;
        ASSERT_TRUE(ChargeListeLongue("ANCIENNETE\r\n", 10, liste, erreur));
        const uint64_t version = liste.Version();
        EXPECT_FALSE(ChargeListeLongue(texte, 10, liste, erreur)) << attendu;
        EXPECT_NE(erreur.find(attendu), std::string::npos) << erreur;
        EXPECT_EQ(Elements(liste), (std::vector<std::string>{"ANCIENNETE", ""}));
        EXPECT_EQ(liste.Version(), version) << "what was kept about the list still holds";
    }
}

TEST(ListeDeLongueurTest, NamesTheListOfEachLongLength)
{
    EXPECT_EQ(ListeDeLongueur(10), &M10);
    EXPECT_EQ(ListeDeLongueur(15), &M15);
    EXPECT_EQ(ListeDeLongueur(9), nullptr);
    EXPECT_EQ(ListeDeLongueur(16), nullptr);
}

} // namespace
