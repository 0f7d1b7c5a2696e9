#pragma once

#include <QString>

// The changes of the pool of unseen tiles, one character per tile ("A".."Z", "?" for a joker).
// The game window shows the pool after each of them (FrmPlateau::AffichePioche).
namespace OperationsPioche {
// Takes the first copy of `lettre` out of `pioche` and returns its position, counted from 1;
// 0, and `pioche` unchanged, when no copy is left.
int Retire(QString& pioche, const QString& lettre);

// Puts `lettre` back at `position` (counted from 1), where Retire took it: undoing the takes in
// reverse order gives back the pool as it was.
void Remet(QString& pioche, int position, const QString& lettre);
} // namespace OperationsPioche
