/*
 * Finds which letters one or two jokers may play so that the known letters plus the jokers could
 * make a word of a filter's list, keeping each answer by sum, filter, filter version and joker
 * count until Oublie.
 */
#include "search/LettresDesJokers.h"

const LettresDesJokers::Lettres& LettresDesJokers::De(const FiltreAnagrammes& filtre,
                                                      uint64_t somme, int jokers)
{
    // A search asks a few dozen sums: a list read in order finds them.
    for (size_t i = 0; i < sommes_.size(); ++i) {
        const Entree& e = entrees_[i];
        // An entry counts only while the filter's version still matches, so a changed filter is
        // asked again.
        if (sommes_[i] == somme && e.filtre == &filtre && e.version == filtre.Version() &&
            e.jokers == jokers)
            return e.lettres;
    }
    sommes_.push_back(somme);
    Entree& e = entrees_.emplace_back();
    e.filtre = &filtre;
    e.version = filtre.Version();
    e.jokers = jokers;
    Lettres& l = e.lettres;
    std::array<uint64_t, 27> valeurs{};
    for (int x = 1; x <= 26; ++x)
        valeurs[static_cast<size_t>(x)] = FiltreAnagrammes::Valeur(static_cast<char>('@' + x));
    if (jokers == 1) {
        for (int x = 1; x <= 26; ++x)
            if (filtre.PeutContenir(somme + valeurs[static_cast<size_t>(x)]))
                l.premier |= 1u << x;
        return l;
    }
    // Whichever joker plays which letter, the pair is the same.
    for (int x = 1; x <= 26; ++x) {
        const uint64_t avecX = somme + valeurs[static_cast<size_t>(x)];
        // y starts at x so each pair is tested once; both rows are marked, e.g. the pair A,E sets
        // bit 5 in second[1] and bit 1 in second[5].
        for (int y = x; y <= 26; ++y)
            if (filtre.PeutContenir(avecX + valeurs[static_cast<size_t>(y)])) {
                l.second[static_cast<size_t>(x)] |= 1u << y;
                l.second[static_cast<size_t>(y)] |= 1u << x;
            }
    }
    for (int x = 1; x <= 26; ++x)
        if (l.second[static_cast<size_t>(x)] != 0)
            l.premier |= 1u << x;
    return l;
}
