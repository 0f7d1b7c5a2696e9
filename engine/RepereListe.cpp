#include "RepereListe.h"

#include <bit>
#include <cstring>

namespace {
// The first eight characters of s (at least eight) as a number that orders as they do.
uint64_t Tete(std::string_view s)
{
    uint64_t v = 0;
    std::memcpy(&v, s.data(), sizeof v);
    if constexpr (std::endian::native == std::endian::little)
        v = __builtin_bswap64(v);
    return v;
}
} // namespace

uint32_t RepereListe::Tete3(std::string_view s)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 3; ++i)
        v = v << 8 | (i < s.size() ? static_cast<unsigned char>(s[i]) : 0u);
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

size_t RepereListe::Debut(const std::vector<std::string>& liste, size_t bas, size_t haut,
                          uint32_t tete)
{
    while (bas < haut) {
        const size_t milieu = bas + (haut - bas) / 2;
        if (Tete3(liste[milieu]) < tete)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

bool RepereListe::Contient(const std::vector<std::string>& liste, size_t n, std::string_view mot)
{
    if (n == 0 || n > liste.size())
        return false;
    if (liste.data() != donnees_ || n != taille_) {
        donnees_ = liste.data();
        taille_ = n;
        debuts_.assign(NbPrefixes, Inconnu);
        fins_.assign(NbPrefixes, Inconnu);
    }
    size_t bas = 0;
    size_t haut = n;
    const int code = Prefixe(mot);
    if (code >= 0) {
        const auto c = static_cast<size_t>(code);
        if (debuts_[c] == Inconnu) {
            // The words from those starting with the word's three letters on, up to those
            // starting with the next three.
            const uint32_t tete = Tete3(mot);
            const size_t debut = Debut(liste, 0, n, tete);
            debuts_[c] = static_cast<uint32_t>(debut);
            fins_[c] = static_cast<uint32_t>(Debut(liste, debut, n, tete + 1));
        }
        const size_t b = debuts_[c];
        const size_t h = fins_[c];
        if (b <= h && h <= n && (b == 0 || std::string_view(liste[b - 1]) < mot) &&
            (h == n || mot < std::string_view(liste[h]))) {
            bas = b;
            haut = h;
        } else {
            // The list changed: this stretch is found again next time, as the others are when
            // they fail.
            debuts_[c] = Inconnu;
        }
    }
    // The first eight letters, compared as one number, decide most steps.
    const bool tete = mot.size() >= sizeof(uint64_t);
    const uint64_t cle = tete ? Tete(mot) : 0;
    while (bas < haut) {
        const size_t milieu = bas + (haut - bas) / 2;
        const std::string_view m = liste[milieu];
        int ordre = 0;
        if (tete && m.size() >= sizeof(uint64_t)) {
            const uint64_t t = Tete(m);
            ordre = t < cle ? -1 : (t > cle ? 1 : m.compare(mot));
        } else {
            ordre = m.compare(mot);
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
