#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Finds a word in a sorted list of words (a list of long words) by bisection, within the stretch
// of the list whose words share its first three letters rather than over the whole list. A
// stretch is found by bisection the first time a word asks for it, then kept; each search
// checks that the stretch still holds (the word before it is smaller, the word after it
// larger), so a list changed since is still searched right, over its whole length, and the
// stretch is found again at its next search.
class RepereListe
{
public:
    // True when `mot` (upper case) is among the first n words of `liste`, sorted by character
    // code.
    bool Contient(const std::vector<std::string>& liste, size_t n, std::string_view mot);

private:
    static constexpr int NbPrefixes = 26 * 26 * 26;
    static constexpr uint32_t Inconnu = UINT32_MAX;
    // The number of the first three letters A-Z of s, -1 for anything else.
    static int Prefixe(std::string_view s);
    // The first three characters of s as a number that orders as they do (0 past its end).
    static uint32_t Tete3(std::string_view s);
    // The first of the words bas to haut - 1 whose first three characters come at `tete` or
    // after.
    static size_t Debut(const std::vector<std::string>& liste, size_t bas, size_t haut,
                        uint32_t tete);

    const std::string* donnees_ = nullptr; // the list whose stretches are kept, and its length
    size_t taille_ = 0;
    // The stretch of each prefix, Inconnu until asked.
    std::vector<uint32_t> debuts_;
    std::vector<uint32_t> fins_;
};
