// The long-word finder must answer as a plain bisection of the list does, also after the list
// was filled anew, maybe at the same address, since its stretches were noted.
#include "lexicon/RepereListe.h"
#include "DicoDeTest.h"
#include "lexicon/WordListFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

class RepereListeTest : public ::testing::Test
{
protected:
    // Sorted words of ten letters, their first letters drawn from a few so that stretches of
    // several words, single words and empty stretches all occur.
    static std::vector<std::string> Mots(unsigned graine, size_t nombre)
    {
        std::mt19937 hasard(graine);
        const std::string debuts = "ABCEZ";
        std::vector<std::string> mots;
        for (size_t i = 0; i < nombre; ++i) {
            std::string m;
            for (int j = 0; j < 10; ++j) {
                const auto k = hasard() % (j < 3 ? debuts.size() : 26u);
                m += j < 3 ? debuts[k] : static_cast<char>('A' + k);
            }
            mots.push_back(m);
        }
        std::sort(mots.begin(), mots.end());
        mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
        return mots;
    }

    void Charge(const std::vector<std::string>& mots)
    {
        std::string erreur;
        ASSERT_TRUE(ChargeListeLongue(TexteListe(mots), 10, liste, erreur)) << erreur;
    }

    // Every word of `mots`, loaded as the list, and words next to them that are not in it,
    // answered as a bisection of `mots` answers.
    void CompareAvecBisection(const std::vector<std::string>& mots)
    {
        Charge(mots);
        std::vector<std::string> essais;
        for (const std::string& m : mots) {
            essais.push_back(m);
            std::string voisin = m;
            voisin.back() = voisin.back() == 'Z' ? 'A' : static_cast<char>(voisin.back() + 1);
            essais.push_back(voisin);
            voisin[1] = 'D'; // a stretch the list never has
            essais.push_back(voisin);
        }
        essais.insert(essais.end(),
                      {"AAAAAAAAAA", "ZZZZZZZZZZ", "ZZZZZZZZZZZ", "AB", "a[bcdefghi"});
        for (const std::string& mot : essais)
            EXPECT_EQ(repere.Contient(liste, mot),
                      std::binary_search(mots.begin(), mots.end(), mot))
                << mot;
    }

    ListeLongue liste;
    RepereListe repere;
};

TEST_F(RepereListeTest, AnswersAsABisectionOfTheList)
{
    CompareAvecBisection(Mots(7, 600));
    // As many other words, most likely in the storage just freed: the stretches noted no longer
    // hold.
    const std::vector<std::string> autres = Mots(8, 2000);
    liste.clear();
    CompareAvecBisection(std::vector<std::string>(autres.begin() + 1000, autres.begin() + 1600));
    // A list of other length, one with no word, and a cleared one.
    CompareAvecBisection(Mots(9, 50));
    CompareAvecBisection({});
    liste.clear();
    EXPECT_FALSE(repere.Contient(liste, "ABCDEFGHIJ"));
}

TEST_F(RepereListeTest, OnlyTheWordsAreSearched)
{
    // The first and last words are found; nothing past them, nor the element after the last
    // line break.
    std::string erreur;
    ASSERT_TRUE(
        ChargeListeLongue(std::string("ABCDEFGHIJ\r\nZZZZZZZZZY\r\n\0\0", 26), 10, liste, erreur));
    EXPECT_TRUE(repere.Contient(liste, "ABCDEFGHIJ"));
    EXPECT_TRUE(repere.Contient(liste, "ZZZZZZZZZY"));
    for (const char* mot : {"ZZZZZZZZZZ", "AAAAAAAAAA", "ABCDEFGHI", ""})
        EXPECT_FALSE(repere.Contient(liste, mot)) << mot;
    EXPECT_FALSE(repere.Contient(liste, std::string(2, '\0')));
}

} // namespace
