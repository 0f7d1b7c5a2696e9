// The pattern walk of the move search, with letter sets per square, alone and with shared
// opening walks, must give exactly the word generator's results that keep to the letter sets,
// in the same order.
#include "Casse.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "ListesMots.h"
#include "RecordingHost.h"
#include "search/ClsExpressions.h"
#include "search/MarcheMotif.h"
#include "search/MotsLongs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Liste = std::vector<std::string>;

Liste Resultats(const ClsExpressions& e, int32_t n)
{
    Liste v;
    for (int32_t i = 1; i <= n; ++i)
        v.push_back(e.GetMot(i));
    return v;
}

// The plain results whose letters on free squares are all allowed there.
Liste Filtre(const Liste& tous, const std::string& motif, const uint32_t* permises)
{
    Liste v;
    for (const std::string& r : tous) {
        const size_t longueur = std::min(r.find(' '), r.size());
        bool garde = true;
        for (size_t i = 0; i < longueur && i < motif.size(); ++i)
            if (motif[i] == '*' && !(permises[i] & (1u << (r[i] - '@'))))
                garde = false;
        if (garde)
            v.push_back(r);
    }
    return v;
}

// The results that make a word with the fixed letters lying right after them in the pattern.
Liste AvecSuite(const ClsExpressions& e, const Liste& tous, const std::string& motif)
{
    Liste v;
    for (const std::string& r : tous) {
        const std::string base = r.substr(0, r.find(' '));
        std::string mot = base;
        for (size_t i = base.size(); i < motif.size() && motif[i] != '*'; ++i)
            mot += Majuscule(motif[i]);
        if (mot == base || e.SubWordIsTrue(mot, 0))
            v.push_back(r);
    }
    return v;
}

// Frees `libres` squares of `mot` picked at random: `motif` is the word with "*" there, `rack`
// their letters in lower case.
void LibereCases(const std::string& mot, int libres, std::mt19937& hasard, std::string& motif,
                 std::string& rack)
{
    motif = mot;
    rack.clear();
    for (int n = 0; n < libres;) {
        const auto i = static_cast<size_t>(hasard() % static_cast<unsigned>(mot.size()));
        if (motif[i] == '*')
            continue;
        rack += Minuscule(motif[i]);
        motif[i] = '*';
        ++n;
    }
}

// Every word of 10 to 15 letters fitting `motif` from its first square, read off the lists one by
// one: tiles laid left to right, a joker where no tile of the letter is left.
Liste LongsAttendus(const std::string& motif, const std::string& rack)
{
    Liste v;
    for (size_t l = 10; l <= motif.size(); ++l) {
        if (l < motif.size() && motif[l] != '*')
            continue;
        const ListeLongue& liste = *ListeDeLongueur(static_cast<int>(l));
        for (size_t i = 0; i < liste.NbMots(); ++i) {
            const std::string mot(liste[i]);
            std::string tuiles = rack;
            std::string jokers;
            bool va = true;
            int posees = 0;
            for (size_t k = 0; k < l && va; ++k) {
                if (motif[k] != '*') {
                    va = Majuscule(motif[k]) == mot[k];
                    continue;
                }
                ++posees;
                size_t t = tuiles.find(Minuscule(mot[k]));
                if (t == std::string::npos) {
                    t = tuiles.find('?');
                    jokers += mot[k];
                }
                va = t != std::string::npos;
                if (va)
                    tuiles.erase(t, 1);
            }
            if (va && posees > 0)
                v.push_back(jokers.empty() ? mot : mot + " (" + jokers + ")");
        }
    }
    return v;
}

// The walk's results written as the word generator writes them.
class Collecte : public MarcheMotif::Recepteur
{
public:
    void Resultat(std::string_view mot, std::string_view jokers) override
    {
        std::string r(mot);
        if (!jokers.empty())
            r += " (" + std::string(jokers) + ")";
        liste.push_back(r);
    }
    Liste liste;
};

class SharedWalkTest : public RemiseAZeroMoteur
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargeListesReelles());
        plain.SubDico(Dico.get());
        verifiee.VerifieSuite(true);
    }

    // Walks `motif` alone and with shared openings; both must give the plain generator's results
    // that keep to the letter sets, in its order, and when asked to check the fixed letters after
    // a result, those of them that make a word with them. Returns the unchecked results.
    Liste Compare(const std::string& motif, const std::string& rack, int longMin,
                  const uint32_t* permises)
    {
        const Liste attendu =
            Filtre(Resultats(plain, plain.SubSuivant(motif, rack, longMin)), motif, permises);
        Collecte seule, partagee;
        marche.Cherche(motif, rack, longMin, permises, seule);
        EXPECT_EQ(seule.liste, attendu) << motif << " " << rack << " " << longMin;
        ouvertures.ChercheOuvertures(motif, rack, longMin, permises, partagee);
        EXPECT_EQ(partagee.liste, attendu) << motif << " " << rack << " " << longMin;
        const Liste avecSuite = AvecSuite(plain, attendu, motif);
        Collecte verifieeSeule, verifieePartagee;
        verifiee.Cherche(motif, rack, longMin, permises, verifieeSeule);
        EXPECT_EQ(verifieeSeule.liste, avecSuite) << motif << " " << rack << " " << longMin;
        verifiee.ChercheOuvertures(motif, rack, longMin, permises, verifieePartagee);
        EXPECT_EQ(verifieePartagee.liste, avecSuite) << motif << " " << rack << " " << longMin;
        filtres += attendu.size() - avecSuite.size();
        return attendu;
    }

    RecordingHost host;
    ClsExpressions plain;
    MarcheMotif marche{plain};
    MarcheMotif ouvertures{plain};
    MarcheMotif verifiee{plain};
    size_t filtres = 0; // results the check of the letters after them dropped
};

TEST_F(SharedWalkTest, LetterSetsAndSharedOpeningsKeepThePlainResultsInOrder)
{
    std::mt19937 hasard(12345);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    const std::string lettres = "EAISNRTOLUCDMPBG";
    int compares = 0, nonVides = 0;
    for (int groupe = 0; groupe < 60; ++groupe) {
        std::string rack;
        const int nbLettres = 3 + tire(5);
        for (int i = 0; i < nbLettres; ++i)
            rack += static_cast<char>(lettres[tire(static_cast<int>(lettres.size()))] + 32);
        rack.append(static_cast<size_t>(tire(3)), '?');
        // Squares with a cross word allow about one letter in three; the others all letters.
        uint32_t permises[16];
        for (uint32_t& m : permises)
            m = tire(3) == 0 ? (hasard() & hasard() & 0x7FFFFFEu) | 0x22u : 0x7FFFFFEu;
        // Openings of no free square (a fixed letter first) up to six.
        const int ouverture = tire(7);
        for (int variante = 0; variante < 6; ++variante) {
            std::string motif(static_cast<size_t>(ouverture), '*');
            const int suite = tire(4);
            for (int i = 0; i < suite; ++i)
                motif += tire(2) ? '*' : lettres[tire(10)];
            const int longMin = 1 + tire(std::max(ouverture, 1));
            const Liste attendu = Compare(motif, rack, longMin, permises);
            ++compares;
            nonVides += !attendu.empty();
        }
        if (groupe % 20 == 19)
            ouvertures.Oublie();
    }
    EXPECT_EQ(compares, 360);
    EXPECT_GT(nonVides, 100);
    EXPECT_GT(filtres, 100u);
}

TEST_F(SharedWalkTest, LongWordsClosingOnFixedLettersAreFoundWithTheLastTile)
{
    // A word of ten letters or more lies past the letter tree: the walk reaches it only when the
    // last tile is down and the pattern closes on fixed letters, even where the tree's node for
    // the tiles' letters leads nowhere further.
    uint32_t permises[16];
    std::fill(std::begin(permises), std::end(permises), 0x7FFFFFEu);
    int compares = 0, longs = 0;
    for (int longueur = 10; longueur <= 12; ++longueur) {
        const ListeLongue& liste = *ListeDeLongueur(longueur);
        ASSERT_GT(liste.size(), 1000u);
        for (size_t i = 0; i + 1 < liste.size(); i += liste.size() / 100) {
            const std::string mot(liste[i]);
            const size_t tuiles = 2 + i % 6;
            const std::string motif = std::string(tuiles, '*') + mot.substr(tuiles);
            std::string rack;
            for (size_t t = tuiles; t-- > 0;)
                rack += Minuscule(mot[t]);
            for (int longMin : {1, static_cast<int>(tuiles)}) {
                const Liste attendu = Compare(motif, rack, longMin, permises);
                ++compares;
                longs += std::count(attendu.begin(), attendu.end(), mot.substr(0, tuiles));
            }
        }
    }
    EXPECT_GT(compares, 500);
    // The word itself is among the results of its own pattern whenever its first letters are
    // not a word by themselves.
    EXPECT_GT(longs, 300);
}

TEST_F(SharedWalkTest, WalksAskedForWordsLayingEveryTileNarrowTheJokersWithoutLosingAWord)
{
    // Asked only for words laying every tile, the walk lets a joker play only letters with which
    // the rack and the pattern's fixed letters make some word: the results must stay the
    // generator's, in its order. Patterns are cut from words of the lists, the rack being the
    // letters of the free squares with up to two of them as jokers, the pattern sometimes
    // running on past the word, the row word sometimes long.
    std::string texte;
    ASSERT_TRUE(LitFichier(std::string(ARDOISINE_SOURCE_DIR) + "/resources/wordlists/mots02a09.txt",
                           texte));
    std::vector<std::string> mots;
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
        while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' '))
            ligne.pop_back();
        if (ligne.size() >= 5)
            mots.push_back(ligne);
    }
    for (int longueur = 10; longueur <= 12; ++longueur) {
        const ListeLongue& liste = *ListeDeLongueur(longueur);
        for (size_t i = 0; i + 1 < liste.size(); i += liste.size() / 150)
            mots.emplace_back(liste[i]);
    }
    ASSERT_GT(mots.size(), 10000u);
    std::mt19937 hasard(2024);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    uint32_t toutes[16];
    std::fill(std::begin(toutes), std::end(toutes), 0x7FFFFFEu);
    int compares = 0, trouves = 0, avecJokers = 0;
    for (int essai = 0; essai < 400; ++essai) {
        const std::string& mot = mots[static_cast<size_t>(tire(static_cast<int>(mots.size())))];
        if (mot.size() > 15)
            continue;
        // Two to seven free squares, the others fixed; the word's letters there make the rack.
        std::string motif;
        std::string rack;
        const int libres = 2 + tire(std::min<int>(6, static_cast<int>(mot.size()) - 2));
        LibereCases(mot, libres, hasard, motif, rack);
        const int jokers = tire(3);
        for (int j = 0; j < jokers && j < libres; ++j)
            rack[static_cast<size_t>(j)] = '?';
        if (motif.size() < 15 && tire(3) == 0)
            motif += '*';
        for (char& c : motif)
            c = Minuscule(c);
        // The square of the last tile, then words reaching it or further.
        int derniere = 0;
        for (int i = 0, n = 0; i < static_cast<int>(motif.size()); ++i)
            if (motif[static_cast<size_t>(i)] == '*' && ++n == libres)
                derniere = i;
        const int longMin = derniere + 1 + tire(2);
        const Liste attendu = Compare(motif, rack, longMin, toutes);
        ++compares;
        trouves += !attendu.empty();
        avecJokers += !attendu.empty() && jokers > 0;
    }
    EXPECT_GT(compares, 350);
    EXPECT_GT(trouves, 150) << compares;
    EXPECT_GT(avecJokers, 80) << trouves;
}

TEST_F(SharedWalkTest, LongWordsLayingEveryTileFindTheSameWordsWithTheJokersNarrowed)
{
    // The long words of a pattern, searched with the jokers' letters narrowed by the lists'
    // anagram filters when every tile is laid, and without: the same words, jokers and order.
    std::mt19937 hasard(77);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    LettresDesJokers memoire;
    MotsLongs narrowed;
    narrowed.Jokers(&memoire);
    MotsLongs plein;
    uint32_t toutes[16];
    std::fill(std::begin(toutes), std::end(toutes), 0x7FFFFFEu);
    int compares = 0, trouves = 0;
    for (int essai = 0; essai < 300; ++essai) {
        const ListeLongue& liste = *ListeDeLongueur(10 + tire(6));
        const std::string mot(liste[static_cast<size_t>(tire(static_cast<int>(liste.NbMots())))]);
        std::string motif;
        std::string rack;
        LibereCases(mot, 2 + tire(6), hasard, motif, rack);
        rack[0] = '?';
        if (tire(2))
            rack[1] = '?';
        // A tile more than the word takes now and then: then none is narrowed.
        if (tire(4) == 0)
            rack += 'e';
        Collecte a, b;
        narrowed.Cherche(motif, rack, 1, toutes, 0xFC00u, a);
        plein.Cherche(motif, rack, 1, toutes, 0xFC00u, b);
        EXPECT_EQ(a.liste, b.liste) << motif << " " << rack;
        ++compares;
        trouves += !b.liste.empty();
        memoire.Oublie();
    }
    EXPECT_EQ(compares, 300);
    EXPECT_GT(trouves, 250);
}

TEST_F(SharedWalkTest, LongWordsOfAPatternAreTheListsWordsThatFitItInListOrder)
{
    // Every word of 10 to 15 letters fitting the pattern from its first square, as the lists
    // hold them. Patterns open with free squares and often close on fixed letters, which the search
    // may read by their endings.
    std::mt19937 hasard(5);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    uint32_t toutes[16];
    std::fill(std::begin(toutes), std::end(toutes), 0x7FFFFFEu);
    MotsLongs longs;
    int trouves = 0;
    for (int essai = 0; essai < 80; ++essai) {
        const ListeLongue& liste = *ListeDeLongueur(10 + tire(4));
        const std::string mot(liste[static_cast<size_t>(tire(static_cast<int>(liste.NbMots())))]);
        // Two to four free squares first, then the word's letters with a free square or two,
        // every other time one of its last three.
        std::string motif(static_cast<size_t>(2 + tire(3)), '*');
        std::string rack;
        for (size_t k = 0; k < motif.size(); ++k)
            rack += Minuscule(mot[k]);
        motif += mot.substr(motif.size());
        for (int n = tire(3) + essai % 2; n > 0; --n) {
            const auto k = n == 1 && essai % 2
                               ? mot.size() - 1 - static_cast<size_t>(tire(3))
                               : static_cast<size_t>(tire(static_cast<int>(motif.size())));
            if (motif[k] != '*') {
                rack += Minuscule(motif[k]);
                motif[k] = '*';
            }
        }
        if (tire(2) == 0)
            motif += '*';
        for (int j = tire(3); j > 0; --j)
            rack[static_cast<size_t>(j - 1)] = '?';
        if (rack.size() < 7)
            rack += "es";
        Collecte c;
        longs.Cherche(motif, rack, 1, toutes, 0xFC00u, c);
        EXPECT_EQ(c.liste, LongsAttendus(motif, rack)) << motif << " " << rack;
        trouves += !c.liste.empty();
    }
    EXPECT_GT(trouves, 65);
}

TEST_F(SharedWalkTest, LongWordsWithAFreeSquareInTheirEndingAreFoundWhateverItsLetter)
{
    // Patterns opening with two free squares, a joker on the rack, and one of the last three
    // squares free before a fixed one: the search may first ask whether any word of the list
    // holds the fixed letters, reading the words of every ending the free square allows. For
    // each letter, words showing it on that square, and the same patterns with a fixed letter
    // changed, which mostly fit no word.
    uint32_t toutes[16];
    std::fill(std::begin(toutes), std::end(toutes), 0x7FFFFFEu);
    MotsLongs longs;
    int trouves = 0, vides = 0;
    for (char lettre = 'A'; lettre <= 'Z'; ++lettre) {
        for (int longueur : {10, 12}) {
            const ListeLongue& liste = *ListeDeLongueur(longueur);
            for (size_t place : {size_t{2}, size_t{3}}) {
                const auto l = static_cast<size_t>(longueur);
                size_t i = 0;
                while (i < liste.NbMots() && liste[i][l - place] != lettre)
                    ++i;
                if (i == liste.NbMots())
                    continue;
                const std::string mot(liste[i]);
                for (bool change : {false, true}) {
                    std::string motif = "**" + mot.substr(2);
                    motif[l - place] = '*';
                    if (change)
                        motif[4] = motif[4] == 'Q' ? 'J' : 'Q';
                    const std::string rack =
                        std::string(1, Minuscule(mot[0])) + Minuscule(mot[l - place]) + "?e";
                    Collecte c;
                    longs.Cherche(motif, rack, 1, toutes, 0xFC00u, c);
                    EXPECT_EQ(c.liste, LongsAttendus(motif, rack)) << motif << " " << rack;
                    (c.liste.empty() ? vides : trouves) += 1;
                }
            }
        }
    }
    EXPECT_GT(trouves, 80);
    EXPECT_GT(vides, 80);
}

TEST_F(SharedWalkTest, AnEndingIsPossibleExactlyWhenSomeLongWordEndsWithIt)
{
    // Endings of 3 to 14 letters cut from the lists' words, every other one with a letter
    // changed, against a reading of the whole list; asked twice, the second answer kept.
    std::mt19937 hasard(31);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    int possibles = 0, impossibles = 0;
    for (int essai = 0; essai < 600; ++essai) {
        const ListeLongue& liste = *ListeDeLongueur(10 + tire(6));
        const int longueur = liste.Longueur();
        std::string fin(liste[static_cast<size_t>(tire(static_cast<int>(liste.NbMots())))]);
        fin = fin.substr(static_cast<size_t>(1 + tire(longueur - 3)));
        if (essai % 2)
            fin[static_cast<size_t>(tire(static_cast<int>(fin.size())))] =
                static_cast<char>('A' + tire(26));
        bool attendu = false;
        for (size_t i = 0; i < liste.NbMots() && !attendu; ++i)
            attendu = liste[i].substr(static_cast<size_t>(longueur) - fin.size()) == fin;
        const int n = static_cast<int>(fin.size());
        EXPECT_EQ(MotsLongs::FinPossible(liste, fin.data(), n), attendu) << fin << " " << longueur;
        EXPECT_EQ(MotsLongs::FinPossible(liste, fin.data(), n), attendu) << fin << " " << longueur;
        (attendu ? possibles : impossibles) += 1;
    }
    EXPECT_GT(possibles, 300);
    EXPECT_GT(impossibles, 150);
}

TEST_F(SharedWalkTest, FixedLettersPastTheNinthSquareDropOnlyResultsNoRowWordCanHold)
{
    // Results followed by fixed letters running past the ninth square make a row word of ten
    // letters or more: where no long word ends with those letters, the walk skips them. Patterns
    // are long words with free squares before such a run, the run every other time with a
    // letter changed, and sometimes more squares after it; the checked results must stay the
    // generator's.
    std::mt19937 hasard(404);
    const auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    uint32_t toutes[16];
    std::fill(std::begin(toutes), std::end(toutes), 0x7FFFFFEu);
    int compares = 0, gardes = 0, sansFin = 0;
    for (int essai = 0; essai < 240; ++essai) {
        const ListeLongue& liste = *ListeDeLongueur(10 + tire(4));
        const std::string mot(liste[static_cast<size_t>(tire(static_cast<int>(liste.NbMots())))]);
        // The run starts on square 2 to 9; two free squares or more before it.
        const int debut = 2 + tire(8);
        std::string motif;
        std::string rack;
        LibereCases(mot.substr(0, static_cast<size_t>(debut)), std::max(2, tire(debut + 1)), hasard,
                    motif, rack);
        std::string run = mot.substr(static_cast<size_t>(debut));
        if (essai % 2)
            run[static_cast<size_t>(tire(static_cast<int>(run.size())))] =
                static_cast<char>('A' + tire(26));
        motif += run;
        if (motif.size() < 14 && tire(3) == 0)
            motif += tire(2) ? "*" : "*s";
        if (tire(3) == 0)
            rack[0] = '?';
        if (rack.size() < 7 && tire(2))
            rack += 'e';
        sansFin += !MotsLongs::FinPossible(*ListeDeLongueur(static_cast<int>(mot.size())),
                                           run.data(), static_cast<int>(run.size()));
        for (char& c : motif)
            c = Minuscule(c);
        const Liste tous = Compare(motif, rack, 1 + tire(debut), toutes);
        ++compares;
        gardes += !AvecSuite(plain, tous, motif).empty();
    }
    EXPECT_EQ(compares, 240);
    EXPECT_GT(sansFin, 80);
    EXPECT_GT(gardes, 120) << sansFin;
}

} // namespace
