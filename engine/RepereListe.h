#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Finds a word in a sorted list of words (a list of long words) by bisection, within the stretch
// of the list whose words share its first three letters rather than over the whole list. The
// stretches are noted at the list's first search; each search checks that the stretch still
// holds (the word before it is smaller, the word after it larger), so a list changed since is
// still searched right, over its whole length, and noted again at the next search.
class RepereListe
{
public:
    // True when `mot` (upper case) is among the first n words of `liste`, sorted by character
    // code.
    bool Contient(const std::vector<std::string>& liste, size_t n, std::string_view mot);

private:
    static constexpr int NbPrefixes = 26 * 26 * 26;
    // The number of the first three letters A-Z of s, -1 for anything else.
    static int Prefixe(std::string_view s);
    void Note(const std::vector<std::string>& liste, size_t n);

    const std::string* donnees_ = nullptr; // the list noted, and its length
    size_t taille_ = 0;
    bool aNoter_ = true;
    std::vector<uint32_t> debuts_; // the first word of each prefix, and n after the last
};
