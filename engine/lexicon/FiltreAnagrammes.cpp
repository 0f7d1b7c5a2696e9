/*
 * Builds the anagram filter in a separate object and swaps it in once filled, so the old table
 * stays in use until then. Each Prepare or Vide takes the next number of a process-wide atomic
 * counter as its version.
 */
#include "lexicon/FiltreAnagrammes.h"

#include <atomic>

namespace {
uint64_t NouvelleVersion()
{
    static std::atomic<uint64_t> versions{0};
    return ++versions;
}
} // namespace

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
    // For 100 words: 64 doubles up to 8192, the first power of two at or above 6400, so masque_ is
    // 8191 and bits_ holds 128 words.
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
