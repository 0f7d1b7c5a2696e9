#pragma once

#include "partie/CaseReglette.h"

#include <QString>

#include <array>
#include <string>

// The rack of the game window: the Tag of each of the seven tile pictures (empty for no tile, a
// lower-case letter, "?" for a joker, an upper-case letter for a joker given that letter),
// wherever the tile lies, and the seven slots from the left with the picture standing in each.
// The window's handlers change the rack here, then show it on the tile pictures.
class RegletteDeJeu
{
public:
    CaseReglette& operator[](size_t s) { return Cases[s]; }
    const CaseReglette& operator[](size_t s) const { return Cases[s]; }
    auto begin() { return Cases.begin(); }
    auto end() { return Cases.end(); }
    auto begin() const { return Cases.begin(); }
    auto end() const { return Cases.end(); }

    // The lowest free slot, -1 when none is.
    int PremiereCaseLibre() const;
    // Slot s holds tile picture `pion`, whose Tag is `lettre`.
    void Range(int s, const QString& lettre, int pion);
    // Slot s is free.
    void Libere(int s);
    // No tile at all: every Tag empty, every slot free.
    void Vide();
    // True while a tile is left, on the rack or laid on the board.
    bool AUnJeton() const;
    // The tiles for a search, in the order of their pictures, a joker (with or without a letter)
    // as "?".
    std::string Tirage() const;

    std::array<QString, 7> Tags;
    std::array<CaseReglette, 7> Cases;
};
