#include "lexicon/ClsDico.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Looks a word up the way the word check does: from its first-letter node down to the node of
// its next-to-last letter, then the end flag of its last letter.
bool DansArbre(const ClsDico& dico, const std::string& mot)
{
    int32_t noeud = mot[0] - 64;
    for (size_t i = 1; i + 1 < mot.size(); ++i) {
        noeud = dico.FindNode(noeud, mot[i] - 64);
        if (noeud == 0)
            return false;
    }
    return mot.size() >= 2 && dico.IsWordInNode(noeud, mot.back() - 64);
}

class ClsDicoTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetEngineGlobals(); }
    RecordingHost host;
    ClsDico dico;
};

TEST_F(ClsDicoTest, RootLeadsToEveryFirstLetterNodeAndHoldsNoWord)
{
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"AA", "ZU"})));
    for (int l = 1; l <= 26; ++l) {
        EXPECT_EQ(dico.FindNode(0, l), l) << "letter " << l;
        EXPECT_FALSE(dico.IsWordInNode(0, l)) << "one-letter word " << l;
    }
    EXPECT_EQ(dico.FindNode(0, 0), 0);
}

TEST_F(ClsDicoTest, NodesAreNumberedFrom28InOrderOfNeed)
{
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"AA", "BAS", "ABC"})));
    // AA: A's node gets child 28 for A. BAS: B->A is 29, A->S is 30. ABC: A->B 31, B->C 32.
    EXPECT_EQ(dico.FindNode(1, 1), 28);
    EXPECT_EQ(dico.FindNode(2, 1), 29);
    EXPECT_EQ(dico.FindNode(29, 19), 30);
    EXPECT_EQ(dico.FindNode(1, 2), 31);
    EXPECT_EQ(dico.FindNode(31, 3), 32);
    EXPECT_EQ(dico.NbNoeuds(), 32);
    // Node 27 is never used, and the last letter's node hangs childless.
    for (int l = 0; l <= 26; ++l) {
        EXPECT_EQ(dico.FindNode(27, l), 0);
        EXPECT_EQ(dico.FindNode(32, l), 0);
    }
    EXPECT_TRUE(dico.IsWordInNode(1, 1));   // AA
    EXPECT_TRUE(dico.IsWordInNode(29, 19)); // BAS
    EXPECT_TRUE(dico.IsWordInNode(31, 3));  // ABC
}

TEST_F(ClsDicoTest, LetterMasksAgreeWithTheLinksOfEveryNode)
{
    // Children on letters at the ends of the mask: A, D, E, H, X, Y, Z...
    ASSERT_TRUE(dico.DictionaryOrg(
        TexteListe({"AA", "ADZ", "AEY", "AHX", "ZAD", "ZYXA", "BXE", "QUE", "HZ", "YH"})));
    for (int32_t n = 0; n <= dico.NbNoeuds(); ++n) {
        uint32_t fils = 0;
        uint32_t fins = 0;
        for (int l = 1; l <= 26; ++l) {
            fils |= static_cast<uint32_t>(dico.Enfant(n, l) != 0) << l;
            fins |= static_cast<uint32_t>(dico.FinitUnMot(n, l)) << l;
        }
        EXPECT_EQ(dico.FilsDeLaPlace(n), fils) << "place " << n;
        EXPECT_EQ(dico.FinsDeLaPlace(n), fins) << "place " << n;
    }
}

// Levels of nodes below the node at place n, found by following every link.
int Profondeur(const ClsDico& dico, int32_t n)
{
    int p = 0;
    for (int l = 1; l <= 26; ++l)
        if (const int32_t fils = dico.Enfant(n, l))
            p = std::max(p, 1 + Profondeur(dico, fils));
    return p;
}

TEST_F(ClsDicoTest, EveryNodeKnowsWhichLettersLeadOnAndHowDeepItGoes)
{
    // A word's last letter gets a node of its own that leads nowhere (ADZ's Z, AEY's Y), unless
    // a longer word passes it (ZA under ZAD); the root's letter nodes all exist, and lead on only
    // when a word starts with them.
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe(
        {"AA", "ADZ", "AEY", "AHX", "ZA", "ZAD", "ZAIRES", "ZYXA", "BXE", "QUE", "HZ", "YH"})));
    for (int32_t n = 0; n <= dico.NbNoeuds(); ++n) {
        uint32_t suites = 0;
        for (int l = 1; l <= 26; ++l) {
            const int32_t fils = dico.Enfant(n, l);
            if (fils != 0 && (dico.FilsDeLaPlace(fils) != 0 || dico.FinsDeLaPlace(fils) != 0))
                suites |= 1u << l;
        }
        EXPECT_EQ(dico.SuitesDeLaPlace(n), suites) << "place " << n;
        if (n != 0) {
            EXPECT_EQ(dico.ProfondeurSousLaPlace(n), Profondeur(dico, n)) << "place " << n;
        }
    }
    // ZAIRES: six letters, five levels below Z, six below the root.
    EXPECT_EQ(dico.ProfondeurSousLaPlace('Z' - 64), 5);
    EXPECT_EQ(dico.ProfondeurSousLaPlace(0), 6);
}

TEST_F(ClsDicoTest, RandomListsInAnyOrderGiveTheTreeAndNumbersOfInsertion)
{
    // Against a plain insertion: every prefix of two letters or more gets the next number the
    // first time a word needs it, words in the list's order. Lists of few letters, so that words
    // share prefixes, repeat, and are prefixes of each other; in random order, and sorted.
    std::mt19937 hasard(2026);
    for (int essai = 0; essai < 40; ++essai) {
        std::vector<std::string> mots;
        const int nb = 1 + static_cast<int>(hasard() % 300);
        const char derniere = static_cast<char>('A' + 2 + hasard() % 24);
        for (int i = 0; i < nb; ++i) {
            std::string mot(2 + hasard() % 8, 'A');
            for (char& c : mot)
                c = static_cast<char>('A' + hasard() % static_cast<unsigned>(derniere - 'A' + 1));
            mots.push_back(mot);
        }
        if (essai % 4 == 0)
            std::sort(mots.begin(), mots.end());
        std::map<std::string, int32_t> numeros;
        std::set<std::string> liste(mots.begin(), mots.end());
        int32_t prochain = ClsDico::PremierNouveauNoeud;
        for (const std::string& mot : mots)
            for (size_t n = 2; n <= mot.size(); ++n)
                if (numeros.emplace(mot.substr(0, n), prochain).second)
                    ++prochain;
        for (char c = 'A'; c <= 'Z'; ++c)
            numeros[std::string(1, c)] = c - 64;

        ASSERT_TRUE(dico.DictionaryOrg(TexteListe(mots))) << essai;
        ASSERT_EQ(dico.NbNoeuds(), prochain - 1) << essai;
        for (const auto& [prefixe, numero] : numeros) {
            const int32_t place = dico.PlaceDuNoeud(numero);
            int profondeur = 0;
            for (int l = 1; l <= 26; ++l) {
                const std::string suite = prefixe + static_cast<char>('@' + l);
                const auto fils = numeros.find(suite);
                const int32_t attendu = fils == numeros.end() ? 0 : fils->second;
                ASSERT_EQ(dico.FindNode(numero, l), attendu) << essai << " " << suite;
                ASSERT_EQ(dico.IsWordInNode(numero, l), liste.count(suite) == 1) << suite;
                ASSERT_EQ(dico.Enfant(place, l) != 0, attendu != 0) << suite;
                if (attendu != 0) {
                    ASSERT_EQ(dico.PlaceDuNoeud(attendu), dico.Enfant(place, l)) << suite;
                }
            }
            for (const std::string& mot : liste)
                if (mot.size() > prefixe.size() && mot.compare(0, prefixe.size(), prefixe) == 0)
                    profondeur =
                        std::max(profondeur, static_cast<int>(mot.size() - prefixe.size()));
            ASSERT_EQ(dico.ProfondeurSousLaPlace(place), profondeur) << prefixe;
        }
    }
}

TEST_F(ClsDicoTest, LettersBetweenLettersAreTheTreesAndForgottenWithIt)
{
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"ABC", "ABD", "XBC", "BC", "ABCDEFGHI"})));
    const auto lettres = [](const std::string& l) {
        uint32_t m = 0;
        for (char c : l)
            m |= 1u << (c - '@');
        return m;
    };
    // Twice each: the second answer is the one kept.
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(dico.LettresEntre("?BC", 3, 0), lettres("AX"));
        EXPECT_EQ(dico.LettresEntre("A?C", 3, 1), lettres("B"));
        EXPECT_EQ(dico.LettresEntre("AB?", 3, 2), lettres("CD"));
        EXPECT_EQ(dico.LettresEntre("?C", 2, 0), lettres("B"));
        EXPECT_EQ(dico.LettresEntre("ABCDEFGH?", 9, 8), lettres("I"));
        EXPECT_EQ(dico.LettresEntre("?BCDEFGHI", 9, 0), lettres("A"));
        EXPECT_EQ(dico.LettresEntre("?ZZ", 3, 0), 0u);
    }
    // A new list: the answers kept belonged to the old one.
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"ZBC"})));
    EXPECT_EQ(dico.LettresEntre("?BC", 3, 0), lettres("Z"));
    EXPECT_EQ(dico.LettresEntre("AB?", 3, 2), 0u);

    // More questions than the table has room for, each answer checked against the words.
    std::mt19937 hasard(7);
    std::vector<std::string> mots;
    for (int i = 0; i < 3000; ++i) {
        std::string mot(2 + hasard() % 4, 'A');
        for (char& c : mot)
            c = static_cast<char>('A' + hasard() % 6);
        mots.push_back(mot);
    }
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe(mots)));
    const std::set<std::string> liste(mots.begin(), mots.end());
    for (int fois = 0; fois < 2; ++fois) {
        std::mt19937 questions(11);
        for (int q = 0; q < 6000; ++q) {
            std::string mot(2 + questions() % 4, 'A');
            for (char& c : mot)
                c = static_cast<char>('A' + questions() % 6);
            const int j = static_cast<int>(questions() % mot.size());
            uint32_t attendu = 0;
            for (char x = 'A'; x <= 'Z'; ++x) {
                std::string essai = mot;
                essai[static_cast<size_t>(j)] = x;
                if (liste.count(essai))
                    attendu |= 1u << (x - '@');
            }
            ASSERT_EQ(dico.LettresEntre(mot.c_str(), static_cast<int>(mot.size()), j), attendu)
                << mot << " " << j;
        }
    }
}

TEST_F(ClsDicoTest, TheAnagramFilterKnowsEveryWordsLetters)
{
    const auto somme = [](const std::string& lettres) {
        uint64_t s = 0;
        for (char c : lettres)
            s += FiltreAnagrammes::Valeur(c);
        return s;
    };
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"CHAT", "CHIEN", "AA", "ZYTHUMS"})));
    for (const char* lettres : {"TACH", "NIECH", "AA", "SMUHTYZ", "CHAT"})
        EXPECT_TRUE(dico.Anagrammes().PeutContenir(somme(lettres))) << lettres;
    for (const char* lettres : {"CHATS", "A", "AAA", "ZYTHUM", "CHIENS"})
        EXPECT_FALSE(dico.Anagrammes().PeutContenir(somme(lettres))) << lettres;
    // A refused list leaves no filter: it excludes nothing.
    EXPECT_FALSE(dico.DictionaryOrg("AA\r\nB\r\n"));
    EXPECT_TRUE(dico.Anagrammes().PeutContenir(somme("QQQQ")));
}

TEST_F(ClsDicoTest, WordsAndTheirPrefixesCoexist)
{
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"LE", "LES", "LESTE", "CHATS"})));
    for (const char* mot : {"LE", "LES", "LESTE", "CHATS"})
        EXPECT_TRUE(DansArbre(dico, mot)) << mot;
    // Prefixes whose nodes exist but that are not words, and words that leave the tree.
    for (const char* mot : {"LEST", "CH", "CHA", "CHAT", "CHATSS", "LESTES", "ZZ"})
        EXPECT_FALSE(DansArbre(dico, mot)) << mot;
}

TEST_F(ClsDicoTest, InsertingTheSameWordTwiceChangesNothing)
{
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"MAISON", "MAISON"})));
    EXPECT_EQ(dico.NbNoeuds(), 27 + 5);
    EXPECT_TRUE(DansArbre(dico, "MAISON"));
    EXPECT_EQ(NbMotsDico, 2);
}

TEST_F(ClsDicoTest, SetsTheGameValues)
{
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe({"AA", "BE", "CHAT"})));
    EXPECT_EQ(NbMotsDico, 3);
    EXPECT_EQ(LongMaxDico, 9);
    EXPECT_EQ(ValeurLettre[0], 1);   // A
    EXPECT_EQ(ValeurLettre[10], 10); // K
    EXPECT_EQ(ValeurLettre[16], 8);  // Q
    int total = 0;
    for (size_t i = 0; i < DistribJetons.size(); i += 3)
        total += std::stoi(DistribJetons.substr(i, 2));
    EXPECT_EQ(DistribJetons.size(), 81u);
    EXPECT_EQ(total, 102);
    EXPECT_EQ(DistribJetons.substr(78), "02?");
}

TEST_F(ClsDicoTest, ReportsProgressEveryTenThousandWords)
{
    // 30,000 distinct words of four letters.
    std::vector<std::string> mots;
    for (char a = 'A'; mots.size() < 30000; ++a)
        for (char b = 'A'; b <= 'Z' && mots.size() < 30000; ++b)
            for (char c = 'A'; c <= 'Z' && mots.size() < 30000; ++c)
                for (char d = 'A'; d <= 'Z' && mots.size() < 30000; ++d)
                    mots.push_back(std::string{a, b, c, d});
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe(mots)));
    // i x 100 / 30000 - 6 for i = 10,000 and 20,000 (not 0).
    EXPECT_EQ(host.progress, (std::vector<std::string>{"27 %", "61 %"}));
    EXPECT_EQ(host.statuses, (std::vector<std::string>{"Chargement des mots du dictionnaire..."}));
    // At the start, before the tree, at each step and at the end.
    EXPECT_EQ(host.eventCalls, 5);
    EXPECT_EQ(NbMotsDico, 30000);
}

TEST_F(ClsDicoTest, TheShippedListShowsPercentagesOfTwoDigitsFromZero)
{
    std::string octets;
    ASSERT_TRUE(LitFichier(std::string(ARDOISINE_SOURCE_DIR) + "/resources/wordlists/mots02a09.txt",
                           octets));
    ASSERT_TRUE(dico.DictionaryOrg(octets));
    // One step per 10,000 words (not at 0): i x 100 / words - 6, rounded, with two digits.
    const size_t pas = static_cast<size_t>(NbMotsDico / 10000);
    ASSERT_EQ(host.progress.size(), NbMotsDico % 10000 == 0 ? pas - 1 : pas);
    EXPECT_EQ(host.progress[0], "00 %");
    EXPECT_EQ(host.progress[1], "07 %");
    EXPECT_TRUE(DansArbre(dico, "AA"));
    EXPECT_GE(dico.FindNode(1, 1), ClsDico::PremierNouveauNoeud);
}

TEST_F(ClsDicoTest, AListNeedingMoreThan272001NodesIsBuiltWhole)
{
    // The tree's room is sized from the list: these five-letter words need more than 272,001
    // nodes, and every one of them is found.
    std::vector<std::string> mots;
    const std::string lettres = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (char a : lettres)
        for (char b : lettres)
            for (char c : lettres)
                for (char d : lettres.substr(0, 18))
                    mots.push_back(std::string{a, b, c, d, 'E'});
    ASSERT_TRUE(dico.DictionaryOrg(TexteListe(mots)));
    EXPECT_GT(dico.NbNoeuds(), 272001);
    EXPECT_TRUE(DansArbre(dico, "ZZZRE"));
    EXPECT_TRUE(DansArbre(dico, "AAAAE"));
    EXPECT_FALSE(DansArbre(dico, "ZZZSE"));
}

TEST_F(ClsDicoTest, RefusesAMalformedListNamingTheLine)
{
    struct Cas
    {
        std::string texte;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {"AA\r\n\r\nBE\r\n", "ligne 2 : ligne vide."},
        {"AA\r\nB\r\n", "ligne 2 : mot d'une seule lettre."},
        {"AA\r\nChat\r\n", "ligne 2 : caract\xE8re"},
        {"AA\r\nCH-AT\r\n", "ligne 2 : caract\xE8re"},
        {"AA\r\nCH\xC9\r\n", "ligne 2 : caract\xE8re"},
        {"AA\nBE\r\n", "ligne 1 : caract\xE8re"},
        {"AA\r\nANTICONSTITUTIONNEL\r\n", "ligne 2 : mot d'une longueur"},
        {"AA\r\nBE", "ligne 2 : la derni\xE8re ligne ne finit pas"},
    };
    for (const Cas& c : cas) {
        EXPECT_FALSE(dico.DictionaryOrg(c.texte)) << c.attendu;
        EXPECT_NE(dico.ErreurListe().find(c.attendu), std::string::npos) << dico.ErreurListe();
        EXPECT_EQ(dico.NbNoeuds(), 0);
    }
    // A list that loads again afterwards loses its error.
    EXPECT_TRUE(dico.DictionaryOrg(TexteListe({"AA"})));
    EXPECT_TRUE(dico.ErreurListe().empty());
}

TEST_F(ClsDicoTest, AcceptsTrailingNulBytesAfterTheLastLineBreak)
{
    ASSERT_TRUE(dico.DictionaryOrg(std::string("AA\r\nBE\r\n\0\0", 10)));
    EXPECT_EQ(NbMotsDico, 2);
    EXPECT_TRUE(DansArbre(dico, "BE"));
}

} // namespace
