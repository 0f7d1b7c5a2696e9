#pragma once

#include "board/ClsPlateau.h"

#include <string>

// Board helpers for the engine tests.

// Lays the letters from square (x, y) rightwards, one per square, case kept.
inline void PoseLettres(ClsPlateau& plateau, int x, int y, const std::string& lettres)
{
    for (size_t i = 0; i < lettres.size(); ++i)
        plateau.SubCase(x + static_cast<int>(i), y, std::string(1, lettres[i]));
}

// The 225 squares row by row from the top, "." for an empty square.
inline std::string TexteDuPlateau(const ClsPlateau& plateau)
{
    std::string g;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            g += plateau.SubCase(x, y).empty() ? '.' : plateau.SubCase(x, y)[0];
    return g;
}
