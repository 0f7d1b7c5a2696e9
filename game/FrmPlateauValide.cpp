#include "FrmPlateau.h"

// Checking the laid tiles, validating a move and the history.

ClsWord FrmPlateau::GetProposition()
{
    return ClsWord();
}

void FrmPlateau::CmdValider_Click() {}

void FrmPlateau::SubHistorique(ClsWord& w)
{
    (void)w;
}
