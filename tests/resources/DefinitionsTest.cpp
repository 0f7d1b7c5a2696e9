// Checks the committed definition lines of the two- and three-letter words against the main
// word list: one line per word, in the list's order, each line well formed and short enough
// for the suggestion box and the word-check panel.

#include "lexicon/WordListFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr size_t LongMaxDefinition = 72;
constexpr char Paragraphe = '\xA7'; // "§" in Windows-1252

std::string LitFichier(const std::string& cheminRelatif)
{
    std::ifstream fichier(std::string(ARDOISINE_SOURCE_DIR) + "/" + cheminRelatif,
                          std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), {});
}

struct LigneDefinition
{
    std::string_view cle;
    std::string_view affichage;
    std::string_view definition;
    bool complete = false; // "§" and then "$" were both found
};

// Splits a line the way the program reads it: the key before the first "§", the definition
// after the first "$" that follows it.
LigneDefinition Decoupe(std::string_view ligne)
{
    LigneDefinition d;
    const size_t p = ligne.find(Paragraphe);
    if (p == std::string_view::npos)
        return d;
    const size_t q = ligne.find('$', p + 1);
    if (q == std::string_view::npos)
        return d;
    d.cle = ligne.substr(0, p);
    d.affichage = ligne.substr(p + 1, q - p - 1);
    d.definition = ligne.substr(q + 1);
    d.complete = true;
    return d;
}

bool EstCle(std::string_view s)
{
    return (s.size() == 2 || s.size() == 3) &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Bytes that Windows-1252 leaves undefined: a decoder turns them into replacement characters.
bool EstOctetIndefini(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

class DefinitionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        texte = LitFichier("resources/definitions/m23.txt");
        liste = LitFichier("resources/wordlists/mots02a09.txt");
        ASSERT_FALSE(texte.empty()) << "resources/definitions/m23.txt missing or empty";
        ASSERT_FALSE(liste.empty()) << "resources/wordlists/mots02a09.txt missing or empty";
        lignes = DecoupeLignes(texte);
        // The last line may end with CR LF; the empty rest after it is no entry.
        if (lignes.size() > 1 && lignes.back().empty())
            lignes.pop_back();
        for (std::string_view mot : DecoupeLignes(liste))
            if (mot.size() == 2 || mot.size() == 3)
                motsCourts.emplace_back(mot);
    }

    std::vector<std::string> Cles() const
    {
        std::vector<std::string> cles;
        for (std::string_view ligne : lignes)
            cles.emplace_back(Decoupe(ligne).cle);
        return cles;
    }

    std::string texte;
    std::string liste;
    std::vector<std::string_view> lignes;
    std::vector<std::string> motsCourts;
};

TEST_F(DefinitionsTest, FileDecodesAsWindows1252WithOnlyCrLfBreaks)
{
    for (size_t i = 0; i < texte.size(); ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        ASSERT_FALSE(EstOctetIndefini(c)) << "undefined Windows-1252 byte at offset " << i;
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < texte.size() && texte[i + 1] == '\n') << "lone CR at " << i;
            ++i;
            continue;
        }
        ASSERT_GE(c, 0x20) << "control byte " << int(c) << " (NUL, lone LF...) at offset " << i;
    }
}

TEST_F(DefinitionsTest, EveryLineHasKeyDisplayAndShortDefinition)
{
    for (size_t i = 0; i < lignes.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + std::string(lignes[i]));
        const LigneDefinition d = Decoupe(lignes[i]);
        ASSERT_TRUE(d.complete) << "no section sign followed by '$'";
        EXPECT_TRUE(EstCle(d.cle)) << "key is not two or three letters A-Z";
        EXPECT_FALSE(d.affichage.empty());
        EXPECT_FALSE(d.definition.empty());
        EXPECT_LE(d.definition.size(), LongMaxDefinition);
    }
}

TEST_F(DefinitionsTest, KeysAreSortedTwoLetterWordsFirst)
{
    const std::vector<std::string> cles = Cles();
    for (size_t i = 1; i < cles.size(); ++i) {
        const bool avant = cles[i - 1].size() < cles[i].size() ||
                           (cles[i - 1].size() == cles[i].size() && cles[i - 1] < cles[i]);
        EXPECT_TRUE(avant) << cles[i - 1] << " stands before " << cles[i] << " (line " << i + 1
                           << ")";
    }
}

TEST_F(DefinitionsTest, OneLineForEveryShortWordOfTheMainList)
{
    ASSERT_FALSE(motsCourts.empty());
    const std::vector<std::string> cles = Cles();
    const std::set<std::string> dansListe(motsCourts.begin(), motsCourts.end());
    const std::multiset<std::string> definies(cles.begin(), cles.end());
    for (const std::string& mot : motsCourts)
        EXPECT_EQ(definies.count(mot), 1u) << mot << " should have exactly one line";
    for (const std::string& cle : cles)
        EXPECT_TRUE(dansListe.count(cle)) << cle << " is not a word of the main list";
    EXPECT_EQ(cles, motsCourts) << "the keys are not the list's short words in its order";
}

} // namespace
