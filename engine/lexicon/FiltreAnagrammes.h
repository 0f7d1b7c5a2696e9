#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// One number per letter A-Z, drawn once from a fixed sequence (splitmix64).
constexpr std::array<uint64_t, 26> TireValeursDesLettres()
{
    std::array<uint64_t, 26> v{};
    uint64_t x = 0x243F6A8885A308D3ull;
    for (uint64_t& valeur : v) {
        x += 0x9E3779B97F4A7C15ull;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        valeur = z ^ (z >> 31);
    }
    return v;
}
inline constexpr std::array<uint64_t, 26> ValeursDesLettres = TireValeursDesLettres();

// Tells whether some word of a list may be made of exactly a given multiset of letters, without
// looking at the words: the sum of the letters' values (Valeur, one fixed random number per
// letter, added modulo 2^64) of every word marks two bits of a table. A "no" is certain; a
// "yes" is wrong about once in a thousand. An empty filter says yes to everything.
class FiltreAnagrammes
{
public:
    // The value of an upper-case letter A-Z (0 for any other character).
    static uint64_t Valeur(char lettre)
    {
        const auto i = static_cast<unsigned>(lettre - 'A');
        return i < 26 ? ValeursDesLettres[i] : 0;
    }

    // Marks the words of `longueur` letters A-Z laid one after the other in `mots`.
    void Construit(const char* mots, size_t nbMots, size_t longueur);
    // Makes an empty table for `nbMots` words, then marks the words one by one by the sums of
    // their letters' values.
    void Prepare(size_t nbMots);
    void Marque(uint64_t somme)
    {
        const uint64_t h = Melange(somme);
        const uint64_t a = h & masque_;
        const uint64_t b = (h >> 32) & masque_;
        bits_[a >> 6] |= uint64_t{1} << (a & 63);
        bits_[b >> 6] |= uint64_t{1} << (b & 63);
    }
    void Vide();
    // False when no word marked has the letters whose values add up to `somme`.
    bool PeutContenir(uint64_t somme) const
    {
        if (bits_.empty())
            return true;
        const uint64_t h = Melange(somme);
        const uint64_t a = h & masque_;
        const uint64_t b = (h >> 32) & masque_;
        return ((bits_[a >> 6] >> (a & 63)) & (bits_[b >> 6] >> (b & 63)) & 1u) != 0;
    }
    // Differs after every Prepare or Vide from any number a filter has had, so that what is kept
    // about a filter is made again for one made anew, even at the same address.
    uint64_t Version() const { return version_; }
    void swap(FiltreAnagrammes& autre) noexcept
    {
        bits_.swap(autre.bits_);
        std::swap(masque_, autre.masque_);
        std::swap(version_, autre.version_);
    }

private:
    static uint64_t Melange(uint64_t x)
    {
        x ^= x >> 31;
        x *= 0x7FB5D329728EA185ull;
        x ^= x >> 27;
        x *= 0x81DADEF4BC2DD44Dull;
        return x ^ (x >> 33);
    }
    std::vector<uint64_t> bits_;
    uint64_t masque_ = 0;
    uint64_t version_ = 0;
};
