#include "Programme.h"

#include "Fenetres.h"
#include "ProgramEnd.h"

Programme::Programme()
{
    Fenetres::SetChargeurFrmPartie([this] { Partie.Load(); });
    Fenetres::SetChargeurFrmPlateau([this] { Plateau.Load(); });
    Fenetres::SetChargeurFrmAbout([this] { About.Load(); });
    Fenetres::SetChargeurFrmBest([this] { Best.Load(); });
}

Programme::~Programme()
{
    Fenetres::SetChargeurFrmPartie({});
    Fenetres::SetChargeurFrmPlateau({});
    Fenetres::SetChargeurFrmAbout({});
    Fenetres::SetChargeurFrmBest({});
}

bool Programme::Demarre()
{
    Demarrage.Load();
    return !ProgramEnd::Requested();
}
