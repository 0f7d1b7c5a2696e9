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

void RepereListe::Note(const std::vector<std::string>& liste, size_t n)
{
    donnees_ = liste.data();
    taille_ = n;
    aNoter_ = false;
    debuts_.resize(NbPrefixes + 1);
    size_t i = 0;
    for (int code = 0; code <= NbPrefixes; ++code) {
        while (i < n && Prefixe(liste[i]) < code)
            ++i;
        debuts_[static_cast<size_t>(code)] = static_cast<uint32_t>(i);
    }
}

bool RepereListe::Contient(const std::vector<std::string>& liste, size_t n, std::string_view mot)
{
    if (n == 0 || n > liste.size())
        return false;
    if (aNoter_ || liste.data() != donnees_ || n != taille_)
        Note(liste, n);
    size_t bas = 0;
    size_t haut = n;
    const int code = Prefixe(mot);
    if (code >= 0) {
        const size_t b = debuts_[static_cast<size_t>(code)];
        const size_t h = debuts_[static_cast<size_t>(code) + 1];
        if (b <= h && h <= n && (b == 0 || std::string_view(liste[b - 1]) < mot) &&
            (h == n || mot < std::string_view(liste[h]))) {
            bas = b;
            haut = h;
        } else {
            aNoter_ = true;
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
