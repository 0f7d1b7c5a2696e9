#include "Fenetres.h"

#include "ProgramEnd.h"

namespace {
Fenetres::Chargeur partie;
Fenetres::Chargeur plateau;
Fenetres::Chargeur best;
Fenetres::Chargeur about;

bool Ouvre(const Fenetres::Chargeur& chargeur)
{
    if (!chargeur)
        return false;
    chargeur();
    return true;
}

void PasseLaMain(const Fenetres::Chargeur& chargeur)
{
    if (!Ouvre(chargeur))
        ProgramEnd::End(0);
}
} // namespace

void Fenetres::SetChargeurFrmPartie(Chargeur chargeur)
{
    partie = std::move(chargeur);
}

void Fenetres::SetChargeurFrmPlateau(Chargeur chargeur)
{
    plateau = std::move(chargeur);
}

void Fenetres::SetChargeurFrmBest(Chargeur chargeur)
{
    best = std::move(chargeur);
}

void Fenetres::SetChargeurFrmAbout(Chargeur chargeur)
{
    about = std::move(chargeur);
}

void Fenetres::ChargeFrmPartie()
{
    PasseLaMain(partie);
}

void Fenetres::ChargeFrmPlateau()
{
    PasseLaMain(plateau);
}

bool Fenetres::ChargeFrmBest()
{
    return Ouvre(best);
}

bool Fenetres::ChargeFrmAbout()
{
    return Ouvre(about);
}
