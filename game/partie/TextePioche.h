#pragma once

#include <QString>

#include <string>

// The pool of unseen tiles as text.
namespace TextePioche {
// The full pool: for each entry of the distribution (a two-digit count, then the tile) that many
// copies of the tile, in the order of the distribution.
QString Construit(const std::string& distribution);

// The three lines of the pool display: up to 33 tiles, an empty line then the whole pool;
// from 34 tiles, three lines of k = n / 3 (rounded), k, and the remaining n - 2k tiles.
QString Affichage(const QString& pioche);
} // namespace TextePioche
