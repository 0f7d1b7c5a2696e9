#pragma once

#include "MarcheMotif.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The words of ten letters or more that fit a row pattern, read from the sorted lists of long
// words rather than from the letter tree, which holds words of up to nine letters: every such
// word whatever the tiles it leaves on the rack. A word's letters are narrowed square by square
// within its list, as a walk down a tree whose children are the stretches of the sorted list
// sharing one more letter.
class MotsLongs
{
public:
    // Reports each word of 10 to 15 letters, at least longMin, that starts on the first square
    // of `motif` ("*" a free square, a letter a fixed one, any case), ends on the pattern's last
    // square or before a free one, and lays at least one tile of `rack` (letters and "?", any
    // case), square i taking only the letters of bit mask permises[i]. The word comes with the
    // letters its jokers play, left to right: a joker plays a letter only where no tile of that
    // letter is left, as the pattern walk lays them. Words come by length, then in list order.
    // Returns how many were reported.
    int Cherche(std::string_view motif, std::string_view rack, int longMin,
                const uint32_t* permises, MarcheMotif::Recepteur& recepteur);

private:
    static constexpr int Largeur = 15;

    void Descend(int k, size_t bas, size_t haut);
    // The stretch of bas..haut - 1 whose letter k is `lettre`, all sharing their first k letters.
    void Resserre(int k, char lettre, size_t& bas, size_t& haut) const;

    const std::vector<std::string>* liste_ = nullptr;
    MarcheMotif::Recepteur* recepteur_ = nullptr;
    const uint32_t* permises_ = nullptr;
    int longueur_ = 0;                      // of the words of the list walked
    char motif_[Largeur] = {};              // upper case, '*' a free square
    int8_t etoilesApres_[Largeur + 1] = {}; // free squares from i to the word's end
    std::array<int, 27> tuiles_{};          // tiles left: [0] jokers, [1..26] letters
    int restants_ = 0;
    char jokers_[Largeur] = {};
    int nbJokers_ = 0;
    int trouves_ = 0;
};
