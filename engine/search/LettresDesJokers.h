#pragma once

#include "lexicon/FiltreAnagrammes.h"

#include <array>
#include <cstdint>
#include <vector>

// For a word that must be made of known letters and one or two jokers: the letters each joker
// may play for some word of a list to be made of them, by the list's anagram filter. Answers are
// kept, for the filter as it is, until Oublie: the units and walks of one search ask the same
// letters again and again.
class LettresDesJokers
{
public:
    struct Lettres
    {
        uint32_t premier = 0;              // what the first joker laid may play (bit L, A = 1)
        std::array<uint32_t, 27> second{}; // with the first playing L, what the second may play
    };
    // `somme` adds up the values of the known letters; `jokers` is 1 or 2. The answer is valid
    // until the next call.
    const Lettres& De(const FiltreAnagrammes& filtre, uint64_t somme, int jokers);
    void Oublie()
    {
        sommes_.clear();
        entrees_.clear();
    }

private:
    struct Entree
    {
        const FiltreAnagrammes* filtre;
        uint64_t version; // of the filter
        int jokers;
        Lettres lettres;
    };
    std::vector<uint64_t> sommes_; // of each entry, in the same order
    std::vector<Entree> entrees_;
};
