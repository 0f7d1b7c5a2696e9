#include "ListeLongue.h"

#include <cstring>

namespace {
uint64_t NouvelleVersion()
{
    static uint64_t derniere = 0;
    return ++derniere;
}
} // namespace

void ListeLongue::clear()
{
    mots_.reset();
    nbMots_ = 0;
    longueur_ = 0;
    fin_.clear();
    charge_ = false;
    anagrammes_.Vide();
    reponses_.clear();
    version_ = NouvelleVersion();
}

void ListeLongue::Remplit(const std::vector<std::string_view>& lignes, int longueur)
{
    // Everything that may fail comes first: the list is replaced whole or not at all.
    const size_t nbMots = lignes.empty() ? 0 : lignes.size() - 1;
    const auto l = static_cast<size_t>(longueur);
    auto mots = std::make_unique_for_overwrite<char[]>(nbMots * l);
    std::string fin(lignes.empty() ? std::string_view() : lignes.back());
    char* record = mots.get();
    for (size_t i = 0; i < nbMots; ++i, record += l)
        std::memcpy(record, lignes[i].data(), l);
    FiltreAnagrammes anagrammes;
    anagrammes.Construit(mots.get(), nbMots, l);
    mots_ = std::move(mots);
    anagrammes_.swap(anagrammes);
    reponses_.clear();
    nbMots_ = nbMots;
    longueur_ = l;
    fin_.swap(fin);
    charge_ = true;
    version_ = NouvelleVersion();
}

uint32_t ListeLongue::LettresEntre(const char* mot, int j) const
{
    const size_t l = longueur_;
    if (!charge_ || nbMots_ == 0 || l > 16 || j < 0 || static_cast<size_t>(j) >= l)
        return 0;
    char cle[16] = {};
    std::memcpy(cle, mot, l);
    cle[j] = '?';
    uint64_t debut = 0;
    uint64_t fin = 0;
    for (size_t i = 0; i < 8; ++i) {
        debut = debut << 8 | static_cast<uint8_t>(cle[i]);
        fin = fin << 8 | static_cast<uint8_t>(cle[i + 8]);
    }
    if (reponses_.empty())
        reponses_.resize(TailleMemoire);
    const uint64_t h = (debut ^ (fin * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
    Reponse& r = reponses_[static_cast<size_t>(h >> 54) & (TailleMemoire - 1)];
    if (r.debut == debut && r.fin == fin)
        return r.lettres;
    // Each letter on square j, the word looked for by bisection over the records.
    uint32_t lettres = 0;
    for (char x = 'A'; x <= 'Z'; ++x) {
        cle[j] = x;
        size_t bas = 0;
        size_t haut = nbMots_;
        while (bas < haut) {
            const size_t milieu = bas + (haut - bas) / 2;
            if (std::memcmp(mots_.get() + milieu * l, cle, l) < 0)
                bas = milieu + 1;
            else
                haut = milieu;
        }
        if (bas < nbMots_ && std::memcmp(mots_.get() + bas * l, cle, l) == 0)
            lettres |= 1u << (x - '@');
    }
    r = {debut, fin, lettres};
    return lettres;
}
