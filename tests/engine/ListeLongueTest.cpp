// A list of long words: its words as one block of records, the element after the last line
// break kept apart, and nothing at all once cleared.
#include "lexicon/ListeLongue.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "lexicon/WordListFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ListeLongueTest, TheWordsAreRecordsAndTheLastElementStaysApart)
{
    const struct
    {
        std::string texte;
        std::string mots; // the records, back to back
        std::string fin;  // the last element
    } cas[] = {
        {"ABAISSABLE\r\nABAISSAMES\r\n", "ABAISSABLEABAISSAMES", ""},
        {std::string("ABAISSABLE\r\nABAISSAMES\r\n\0\0\0", 27), "ABAISSABLEABAISSAMES",
         std::string(3, '\0')},
        {"ZYGOMATIQUE\r\n", "ZYGOMATIQUE", ""},
        {std::string("\0", 1), "", std::string(1, '\0')}, // no word at all
        {"", "", ""},
    };
    for (const auto& c : cas) {
        ListeLongue liste;
        std::string erreur;
        const size_t l = c.mots.empty() ? 10 : c.texte.find('\r');
        const int longueur = static_cast<int>(l);
        ASSERT_TRUE(ChargeListeLongue(c.texte, longueur, liste, erreur)) << erreur;
        const size_t nbMots = c.mots.size() / l;
        EXPECT_FALSE(liste.empty());
        EXPECT_EQ(liste.NbMots(), nbMots) << c.mots;
        EXPECT_EQ(liste.size(), nbMots + 1) << c.mots;
        EXPECT_EQ(liste.Longueur(), longueur);
        EXPECT_EQ(std::string_view(liste.Mots(), c.mots.size()), c.mots);
        EXPECT_EQ(liste.back(), c.fin);
        EXPECT_EQ(liste[nbMots], c.fin);
        if (nbMots > 0) {
            EXPECT_EQ(liste.front(), c.mots.substr(0, l));
            EXPECT_EQ(liste[nbMots - 1], c.mots.substr(c.mots.size() - l));
        } else {
            EXPECT_EQ(liste.front(), c.fin);
        }
    }
}

TEST(ListeLongueTest, AClearedListHasNoElementAndEveryFillIsNew)
{
    ListeLongue liste;
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(liste.size(), 0u);
    std::string erreur;
    const std::string texte = "ABAISSABLE\r\nABAISSAMES\r\n";
    ASSERT_TRUE(ChargeListeLongue(texte, 10, liste, erreur));
    const uint64_t premiere = liste.Version();
    liste.clear();
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(liste.size(), 0u);
    EXPECT_EQ(liste.NbMots(), 0u);
    EXPECT_NE(liste.Version(), premiere);
    const uint64_t videe = liste.Version();
    // The same words again are a new list for whatever was kept about the old one.
    ASSERT_TRUE(ChargeListeLongue(texte, 10, liste, erreur));
    EXPECT_EQ(Elements(liste), (std::vector<std::string>{"ABAISSABLE", "ABAISSAMES", ""}));
    EXPECT_NE(liste.Version(), premiere);
    EXPECT_NE(liste.Version(), videe);
    const uint64_t remplie = liste.Version();
    ASSERT_TRUE(ChargeListeLongue(texte, 10, liste, erreur));
    EXPECT_NE(liste.Version(), remplie);

    // The engine's reset clears every long list.
    for (int n = 10; n <= 15; ++n)
        ASSERT_TRUE(
            ChargeListeLongue(TexteListe({std::string(n, 'A')}), n, *ListeDeLongueur(n), erreur));
    ResetEngineGlobals();
    for (int n = 10; n <= 15; ++n) {
        EXPECT_TRUE(ListeDeLongueur(n)->empty()) << n;
        EXPECT_EQ(ListeDeLongueur(n)->NbMots(), 0u) << n;
    }
}

TEST(ListeLongueTest, LettersBetweenLettersAreTheListsAndForgottenWithIt)
{
    const auto lettres = [](const std::string& l) {
        uint32_t m = 0;
        for (char c : l)
            m |= 1u << (c - '@');
        return m;
    };
    ListeLongue liste;
    std::string erreur;
    ASSERT_TRUE(ChargeListeLongue("ABAISSABLE\r\nABAISSAMES\r\nABAISSANTE\r\nZBAISSABLE\r\n", 10,
                                  liste, erreur));
    // Twice: the second answer is the one kept.
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(liste.LettresEntre("?BAISSABLE", 0), lettres("AZ"));
        EXPECT_EQ(liste.LettresEntre("ABAISSA?ES", 7), lettres("M"));
        EXPECT_EQ(liste.LettresEntre("ABAISSAN?E", 8), lettres("T"));
        EXPECT_EQ(liste.LettresEntre("ABAISSABL?", 9), lettres("E"));
        EXPECT_EQ(liste.LettresEntre("QBAISSAB?E", 8), 0u);
    }
    // Filled anew, the list forgets what it answered.
    ASSERT_TRUE(ChargeListeLongue("ABAISSABLE\r\n", 10, liste, erreur));
    EXPECT_EQ(liste.LettresEntre("?BAISSABLE", 0), lettres("A"));
    liste.clear();
    EXPECT_EQ(liste.LettresEntre("?BAISSABLE", 0), 0u);
}

} // namespace
