#pragma once

#include "board/ClsWord.h"

#include <cstdint>
#include <string_view>

// A move as the search keeps it: the four fields of its ClsWord in one fixed record, with no
// string of its own to build or copy. A word lies within one row (15 letters at most) and a
// place is a letter and a number of one or two digits.
struct CoupTrouve
{
    static constexpr int LongueurMax = 15;
    static constexpr int PlaceMax = 3;

    char express[LongueurMax];
    uint8_t longueur;
    char place[PlaceMax];
    uint8_t longueurPlace;
    uint8_t sens; // 0 horizontal, 1 vertical
    int32_t points;

    std::string_view Express() const { return {express, longueur}; }
    std::string_view Place() const { return {place, longueurPlace}; }
    // The record's move as a ClsWord.
    ClsWord EnClsWord() const;
    // Fills the record from w; a word or a place too long for it throws std::length_error.
    void Remplit(const ClsWord& w);
    void Place(std::string_view p);
};
