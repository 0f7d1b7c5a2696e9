#pragma once

#include "lexicon/ClsDico.h"
#include "search/ClsEtager.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Word generator and word checker bound to one dictionary.
// A generation fills a numbered list of results (1..count), each the word in upper case,
// followed, when jokers were used, by " (" the letters the jokers play, left to right, ")".
// Racks are letters and "?" (one per joker), any case; patterns hold "*" for a free square and
// a letter for a square that already holds it. The results keep the order the walks find them
// in (anagrams are then sorted), since that order decides ties between equal moves later.
class ClsExpressions
{
public:
    ClsExpressions();

    // True when Mot (2 to 15 letters A-Z, any case) is a word: 2 to 9 letters in the tree,
    // 10 to 15 in the sorted lists M10..M15. NumNoeud 0 starts at the node of the first
    // letter; another value is taken as the node the first letter already reached.
    bool SubWordIsTrue(std::string_view Mot, int32_t NumNoeud) const;

    // Result i (1..count) of the last generation; std::out_of_range outside.
    const std::string& GetMot(int32_t i) const;

    // Every word the rack alone can form, sorted ascending by character code. Above 6,000
    // results the host is asked whether to go on; No keeps the first 6,000 found.
    int32_t SubCombinaisons(std::string_view rack);

    // Every word that starts on the first square of `motif` and fits it with the rack's tiles,
    // of at least longMin letters, in the order found. A word that ends on fixed letters after
    // the last rack tile (or is longer than nine letters) is given without those letters.
    int32_t SubSuivant(std::string_view motif, std::string_view rack, int longMin);

    // The rack as a generation walks it: upper case, every joker moved to its end, the other
    // tiles in their order. A character outside A-Z, a-z and "?" throws std::out_of_range.
    static std::string RackEnOrdre(std::string_view rack);

    // Sorts the results ascending by character code; refused above 10,000 results.
    void SubRange();
    // Sorts the results longest first; refused above 10,000 results.
    void SubRangeLong();

    // Binds the dictionary used for every lookup.
    void SubDico(const ClsDico* dico) { MonDico = dico; }
    // The dictionary bound; std::logic_error when none is.
    const ClsDico& Dictionnaire() const;

private:
    void DebutGeneration(std::string_view rack, std::string_view motif);
    void SubAjoute();
    bool TriAccepte();
    bool DansListeLongue(std::string_view mot) const;

    void SubAnagramme(int32_t noeud);
    void JoueAnagramme(int lettre, int32_t noeud);
    // Letters worth laying on a free square of the pattern, kept for one node and square.
    class LettresUtiles
    {
    public:
        uint32_t De(const ClsExpressions& e, int32_t noeud, int p);

    private:
        int32_t noeud_ = -1;
        int p_ = -1;
        uint32_t lettres_ = 0;
    };

    bool LettreUtile(int lettre, int32_t noeud, int p) const;
    void SubMotif(int32_t& noeud, int& p);
    void PoseLettre(size_t position, int lettre, bool joker, uint32_t& essayees, int32_t& noeud,
                    int& p);
    bool MarcheLettresFixes(int32_t& noeud, int& p);
    void FinDeMotif(int32_t& noeud, int& p);

    std::vector<std::string> Resultats; // kept between generations to reuse its strings
    ClsEtager Pile;
    std::string JokersEnCours;
    const ClsDico* MonDico = nullptr;
    int32_t NbResultats = 1; // number of the next result to store
    int32_t compte_ = 0;     // results of the last generation

    // State of the walk under way: the rack (jokers last) with the tiles in use, the pattern,
    // the word so far, and a scratch buffer for the word check of a pattern's end.
    std::string rack_;
    std::vector<char> utilise_;
    size_t restants_ = 0;
    std::string motif_;
    int longMin_ = 0;
    std::string mot_;
    std::string candidat_;
};
