#pragma once

#include "CaseReglette.h"

#include <QString>

#include <array>

// The seven slots of the game window's rack, from the left: which tile picture stands in each
// and with which Tag. The window's handlers change the slots here, then move and show the tile
// pictures to match.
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
    // Every slot is free.
    void Vide();

    std::array<CaseReglette, 7> Cases;
};
