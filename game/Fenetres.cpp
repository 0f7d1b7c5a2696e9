#include "FenetresShell.h"

namespace {
FenetresShell::Chargeur partie;
FenetresShell::Chargeur best;
FenetresShell::Chargeur about;

bool Lance(const FenetresShell::Chargeur& chargeur)
{
    if (!chargeur)
        return false;
    chargeur();
    return true;
}
} // namespace

void FenetresShell::SetChargeurFrmPartie(Chargeur chargeur)
{
    partie = std::move(chargeur);
}

void FenetresShell::SetChargeurFrmBest(Chargeur chargeur)
{
    best = std::move(chargeur);
}

void FenetresShell::SetChargeurFrmAbout(Chargeur chargeur)
{
    about = std::move(chargeur);
}

bool FenetresShell::ChargeFrmPartie()
{
    return Lance(partie);
}

bool FenetresShell::ChargeFrmBest()
{
    return Lance(best);
}

bool FenetresShell::ChargeFrmAbout()
{
    return Lance(about);
}
