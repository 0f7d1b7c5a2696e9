#pragma once

#include <QString>

// One slot of the rack: the Tag of the tile standing in it (empty when the slot is free) and
// the index of that tile's picture. Only Lettre tells whether the slot is free.
struct CaseReglette
{
    QString Lettre;
    int Pion = 0;
};
