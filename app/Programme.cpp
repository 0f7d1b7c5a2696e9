#include "Programme.h"

#include "Fenetres.h"
#include "ProgramEnd.h"

Programme::Programme()
{
    Fenetres::SetChargeurFrmPartie([this] { Partie.Load(); });
    Fenetres::SetChargeurFrmPlateau([this] { Plateau.Load(); });
}

Programme::~Programme()
{
    Fenetres::SetChargeurFrmPartie({});
    Fenetres::SetChargeurFrmPlateau({});
}

bool Programme::Demarre()
{
    Demarrage.Load();
    return !ProgramEnd::Requested();
}
