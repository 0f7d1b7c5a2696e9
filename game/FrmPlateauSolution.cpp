#include "FrmPlateau.h"

// Start of a game, search and display of the best move, the suggestion marker.

void FrmPlateau::CmdNew_Click() {}

void FrmPlateau::CmdSolution_Click() {}

void FrmPlateau::SubActiveReglette() {}

void FrmPlateau::SubPositionSolution(QString& colonne, QString& ligne)
{
    (void)colonne;
    (void)ligne;
}

void FrmPlateau::TimCligno_Timer() {}
