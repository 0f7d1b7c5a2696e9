#pragma once

// Shared by the benchmark programs and the engine's golden-list test: the text form of a
// position, and the text of the moves of a search.
//
// A position is 15 lines of 15 characters ("." an empty square, a lower-case letter an
// ordinary tile, an upper-case letter a joker playing that letter), one line with the rack
// (one to seven lower-case letters, "?" per joker, two jokers at most), then a blank line.

#include "board/ClsPlateau.h"

#include <array>
#include <cstdint>
#include <istream>
#include <string>

struct PositionBench
{
    std::array<std::string, 15> lignes; // row A first, "." for an empty square
    std::string rack;

    // True when no square holds a tile.
    bool Vide() const;
    // Lays the position on a new board; the first-move flag is set when the board is empty.
    void Pose(ClsPlateau& plateau) const;
    // The position in the text form above.
    std::string Texte() const;
};

// Reads the next position; false at the end of the input, or on a malformed position or an
// input that cannot be read (then `erreur` says why).
bool LitPosition(std::istream& entree, PositionBench& p, std::string& erreur);

// Every move of the last search of `plateau`, one per line: word, place, points.
std::string TexteDesCoups(const ClsPlateau& plateau, int32_t n);
