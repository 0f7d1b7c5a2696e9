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
    nbMots_ = nbMots;
    longueur_ = l;
    fin_.swap(fin);
    charge_ = true;
    version_ = NouvelleVersion();
}
