#pragma once

#include "board/ClsWord.h"

// Why the tiles laid in a turn make no move.
enum class RefusPlacement
{
    Aucun,            // accepted
    AucunJeton,       // no tile laid
    PasUneLettre,     // a tile holds no single letter (a joker without its letter)
    HorsPlateau,      // a tile lies off the squares
    CaseOccupee,      // a tile lies on a letter of the board or on another tile
    PremierCoupSeul,  // one tile alone on the first move
    SansVoisin,       // one tile with no letter beside it
    HorsLigne,        // the tiles are not in one row or one column
    CentreLibre,      // the first move leaves the centre square empty
    NonAncre,         // no tile touches a letter of the board
    Trou,             // an empty square separates the tiles
    MotInconnu,       // the main word is no word
    MotCroiseInconnu, // a cross word is no word
};

// The outcome of checking the tiles laid in a turn: the scored move, or why there is none (the
// record is then empty: no word, no place, 0 points).
struct VerificationPlacement
{
    ClsWord Coup;
    RefusPlacement Refus = RefusPlacement::Aucun;

    bool Accepte() const { return Refus == RefusPlacement::Aucun; }
};
