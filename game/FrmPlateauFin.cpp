#include "FrmPlateau.h"

// End of a game, abandon, recording the score.

void FrmPlateau::SunFindePartie() {}

void FrmPlateau::TimFrmFin_Timer() {}

void FrmPlateau::CmdArret_Click() {}

void FrmPlateau::ArretPartie() {}

void FrmPlateau::CmdArretBis_Click() {}

void FrmPlateau::TimScore_Timer() {}
