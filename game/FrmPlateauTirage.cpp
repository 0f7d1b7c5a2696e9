#include "FrmPlateau.h"

// Rack entry and the pool of unseen tiles.

void FrmPlateau::TriAlpha() {}

void FrmPlateau::CmdRAZ_Click() {}

void FrmPlateau::SubNouveauTirage() {}
