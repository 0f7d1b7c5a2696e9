#include "FiltreAnagrammes.h"

#include <atomic>

#include <array>

namespace {
// One number per letter, drawn once from a fixed sequence (splitmix64).
constexpr std::array<uint64_t, 26> Valeurs()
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
constexpr std::array<uint64_t, 26> ValeursDesLettres = Valeurs();

uint64_t NouvelleVersion()
{
    static std::atomic<uint64_t> versions{0};
    return ++versions;
}
} // namespace

uint64_t FiltreAnagrammes::Valeur(char lettre)
{
    const unsigned i = static_cast<unsigned>(lettre - 'A');
    return i < 26 ? ValeursDesLettres[i] : 0;
}

void FiltreAnagrammes::Construit(const char* mots, size_t nbMots, size_t longueur)
{
    FiltreAnagrammes filtre;
    filtre.Prepare(nbMots);
    for (size_t i = 0; i < nbMots; ++i) {
        uint64_t somme = 0;
        for (size_t j = 0; j < longueur; ++j)
            somme += Valeur(mots[i * longueur + j]);
        filtre.Marque(somme);
    }
    swap(filtre);
}

void FiltreAnagrammes::Prepare(size_t nbMots)
{
    // About 64 bits a word: two bits each leave a wrong "yes" about once in a thousand.
    size_t nbBits = 64;
    while (nbBits < 64 * nbMots)
        nbBits *= 2;
    bits_.assign(nbBits / 64, 0);
    masque_ = nbBits - 1;
    version_ = NouvelleVersion();
}

void FiltreAnagrammes::Vide()
{
    bits_.clear();
    bits_.shrink_to_fit();
    masque_ = 0;
    version_ = NouvelleVersion();
}
