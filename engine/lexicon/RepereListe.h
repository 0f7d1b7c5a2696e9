#pragma once

#include "lexicon/ListeLongue.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Finds a word in a list of long words by bisection, within the stretch of the list whose words
// share its first three letters rather than over the whole list. A stretch is found by
// bisection the first time a word asks for it, then kept until the list is filled anew.
class RepereListe
{
public:
    // True when `mot` (upper case) is one of the words of `liste`, its last element aside.
    bool Contient(const ListeLongue& liste, std::string_view mot);

private:
    static constexpr int NbPrefixes = 26 * 26 * 26;
    static constexpr uint32_t Inconnu = UINT32_MAX;
    // The number of the first three letters A-Z of s, -1 for anything else.
    static int Prefixe(std::string_view s);
    // The first three characters of s (at least three) as a number that orders as they do.
    static uint32_t Tete3(const char* s);
    // The first of the records bas to haut - 1 of `mots` (`longueur` bytes each) whose first
    // three characters come at `tete` or after.
    static size_t Debut(const char* mots, size_t longueur, size_t bas, size_t haut, uint32_t tete);

    uint64_t version_ = 0; // of the list whose stretches are kept
    // The stretch of each prefix, Inconnu until asked.
    std::vector<uint32_t> debuts_;
    std::vector<uint32_t> fins_;
};
