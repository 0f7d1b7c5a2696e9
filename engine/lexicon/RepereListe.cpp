#include "lexicon/RepereListe.h"

#include <bit>
#include <cstring>

namespace {
// The first eight characters of s (at least eight) as a number that orders as they do.
uint64_t Tete(const char* s)
{
    uint64_t v = 0;
    std::memcpy(&v, s, sizeof v);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    return v;
}
} // namespace

uint32_t RepereListe::Tete3(const char* s)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 3; ++i)
        v = v << 8 | static_cast<unsigned char>(s[i]);
    return v;
}

int RepereListe::Prefixe(std::string_view s)
{
    if (s.size() < 3)
        return -1;
    int code = 0;
    for (size_t i = 0; i < 3; ++i) {
        const int l = s[i] - 'A';
        if (l < 0 || l >= 26)
            return -1;
        code = code * 26 + l;
    }
    return code;
}

size_t RepereListe::Debut(const char* mots, size_t longueur, size_t bas, size_t haut, uint32_t tete)
{
    while (bas < haut) {
        const size_t milieu = bas + (haut - bas) / 2;
        if (Tete3(mots + milieu * longueur) < tete)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

bool RepereListe::Contient(const ListeLongue& liste, std::string_view mot)
{
    const size_t n = liste.NbMots();
    const auto longueur = static_cast<size_t>(liste.Longueur());
    // Every word of the list has its length.
    if (n == 0 || mot.size() != longueur)
        return false;
    const char* mots = liste.Mots();
    size_t bas = 0;
    size_t haut = n;
    const int code = Prefixe(mot);
    if (code >= 0) {
        if (liste.Version() != version_) {
            version_ = liste.Version();
            debuts_.assign(NbPrefixes, Inconnu);
            fins_.assign(NbPrefixes, Inconnu);
        }
        const auto c = static_cast<size_t>(code);
        if (debuts_[c] == Inconnu) {
            // The words from those starting with the word's three letters on, up to those
            // starting with the next three.
            const uint32_t tete = Tete3(mot.data());
            const size_t debut = Debut(mots, longueur, 0, n, tete);
            debuts_[c] = static_cast<uint32_t>(debut);
            fins_[c] = static_cast<uint32_t>(Debut(mots, longueur, debut, n, tete + 1));
        }
        bas = debuts_[c];
        haut = fins_[c];
    }
    // The first eight letters, compared as one number, decide most steps.
    const bool tete = longueur >= sizeof(uint64_t);
    const uint64_t cle = tete ? Tete(mot.data()) : 0;
    while (bas < haut) {
        const size_t milieu = bas + (haut - bas) / 2;
        const char* m = mots + milieu * longueur;
        int ordre = 0;
        if (tete) {
            const uint64_t t = Tete(m);
            ordre = t < cle ? -1 : (t > cle ? 1 : std::memcmp(m, mot.data(), longueur));
        } else {
            ordre = std::memcmp(m, mot.data(), longueur);
        }
        if (ordre == 0)
            return true;
        if (ordre < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return false;
}
