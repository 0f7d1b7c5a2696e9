#include "Programme.h"

#include "ProgramEnd.h"
#include "ServicesProgramme.h"

Programme::Programme()
{
    ServicesProgramme services;
    services.frmPartie = [this] { Partie.Load(); };
    services.frmPlateau = [this] { Plateau.Load(); };
    services.frmAbout = [this] { About.Load(); };
    services.frmBest = [this] { Best.Load(); };
    ServicesProgramme::Installe(services);
}

Programme::~Programme()
{
    ServicesProgramme::Installe({});
}

bool Programme::Demarre()
{
    Demarrage.Load();
    return !ProgramEnd::Requested();
}
