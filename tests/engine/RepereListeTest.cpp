// The long-word finder must answer as a plain bisection of the list does, also after the list
// changed in place, without reallocating, since its stretches were noted.
#include "RepereListe.h"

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

    // Every word of the list, and words next to them that are not in it, answered as a
    // bisection of the list answers.
    void CompareAvecBisection(const std::vector<std::string>& liste)
    {
        std::vector<std::string> essais;
        for (const std::string& m : liste) {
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
            EXPECT_EQ(repere.Contient(liste, liste.size(), mot),
                      std::binary_search(liste.begin(), liste.end(), mot))
                << mot;
    }

    RepereListe repere;
};

TEST_F(RepereListeTest, AnswersAsABisectionOfTheList)
{
    std::vector<std::string> liste = Mots(7, 600);
    CompareAvecBisection(liste);
    // The list changed in place, same length, same storage: the stretches noted no longer hold.
    const std::string* avant = liste.data();
    const std::vector<std::string> autres = Mots(8, 2000);
    std::copy_n(autres.begin() + 1000, liste.size(), liste.begin());
    std::sort(liste.begin(), liste.end());
    ASSERT_EQ(liste.data(), avant);
    CompareAvecBisection(liste);
    // A list of other length, and an empty one.
    liste = Mots(9, 50);
    CompareAvecBisection(liste);
    liste.clear();
    EXPECT_FALSE(repere.Contient(liste, 0, "ABCDEFGHIJ"));
}

TEST_F(RepereListeTest, OnlyTheFirstNWordsAreSearched)
{
    const std::vector<std::string> liste = {"ABCDEFGHIJ", "ABDDEFGHIJ", "ZZZZZZZZZZ"};
    EXPECT_TRUE(repere.Contient(liste, 2, "ABDDEFGHIJ"));
    EXPECT_FALSE(repere.Contient(liste, 2, "ZZZZZZZZZZ"));
    EXPECT_TRUE(repere.Contient(liste, 3, "ZZZZZZZZZZ"));
    EXPECT_FALSE(repere.Contient(liste, 4, "ZZZZZZZZZZ"));
}

} // namespace
