#include "lexicon/FiltreAnagrammes.h"
#include "search/LettresDesJokers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {

uint64_t Somme(const std::string& lettres)
{
    uint64_t s = 0;
    for (char c : lettres)
        s += FiltreAnagrammes::Valeur(c);
    return s;
}

TEST(FiltreAnagrammesTest, NeverSaysNoToAWordsLettersAndRarelyYesToOthers)
{
    // Random words of ten letters, laid one after the other as a long list holds them.
    std::mt19937 hasard(10);
    std::string mots;
    std::set<std::string> multisets;
    const size_t nbMots = 5000;
    for (size_t i = 0; i < nbMots; ++i) {
        std::string mot(10, 'A');
        for (char& c : mot)
            c = static_cast<char>('A' + hasard() % 26);
        mots += mot;
        std::sort(mot.begin(), mot.end());
        multisets.insert(mot);
    }
    FiltreAnagrammes filtre;
    EXPECT_TRUE(filtre.PeutContenir(Somme("ABCDEFGHIJ"))) << "an empty filter excludes nothing";
    filtre.Construit(mots.data(), nbMots, 10);

    // Every word's letters, in any order.
    for (size_t i = 0; i < nbMots; ++i) {
        std::string mot = mots.substr(i * 10, 10);
        std::shuffle(mot.begin(), mot.end(), hasard);
        ASSERT_TRUE(filtre.PeutContenir(Somme(mot))) << mot;
    }
    // Other multisets: a wrong yes now and then only.
    int oui = 0;
    const int essais = 20000;
    for (int i = 0; i < essais; ++i) {
        std::string autre(10, 'A');
        for (char& c : autre)
            c = static_cast<char>('A' + hasard() % 26);
        std::sort(autre.begin(), autre.end());
        if (multisets.count(autre) == 0 && filtre.PeutContenir(Somme(autre)))
            ++oui;
    }
    EXPECT_LT(oui, essais / 100);

    filtre.Vide();
    EXPECT_TRUE(filtre.PeutContenir(Somme("ZZZZZZZZZZ")));
}

TEST(FiltreAnagrammesTest, JokersPlayTheLettersThatMakeAWordOfTheFilterAsItIsNow)
{
    // A filter of the words ABEL and ABRE.
    const std::string avant = "ABELABRE";
    FiltreAnagrammes filtre;
    filtre.Construit(avant.data(), 2, 4);
    LettresDesJokers jokers;
    const auto bit = [](char c) { return 1u << (c - '@'); };
    EXPECT_EQ(jokers.De(filtre, Somme("ABE"), 1).premier, bit('L') | bit('R'));
    // Two jokers: each plays a letter that some other letter completes.
    const LettresDesJokers::Lettres deux = jokers.De(filtre, Somme("AB"), 2);
    EXPECT_EQ(deux.premier, bit('E') | bit('L') | bit('R'));
    EXPECT_EQ(deux.second[static_cast<size_t>('E' - '@')], bit('L') | bit('R'));
    EXPECT_EQ(deux.second[static_cast<size_t>('L' - '@')], bit('E'));
    EXPECT_EQ(deux.second[static_cast<size_t>('A' - '@')], 0u);
    // The same filter made again from other words: what was kept no longer holds.
    const std::string apres = "ABET";
    filtre.Construit(apres.data(), 1, 4);
    EXPECT_EQ(jokers.De(filtre, Somme("ABE"), 1).premier, bit('T'));
}

} // namespace
