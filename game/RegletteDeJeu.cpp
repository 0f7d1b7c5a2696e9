#include "RegletteDeJeu.h"

int RegletteDeJeu::PremiereCaseLibre() const
{
    for (int s = 0; s < static_cast<int>(Cases.size()); ++s)
        if (Cases[static_cast<size_t>(s)].Lettre.isEmpty())
            return s;
    return -1;
}

void RegletteDeJeu::Range(int s, const QString& lettre, int pion)
{
    Cases[static_cast<size_t>(s)] = {lettre, pion};
}

void RegletteDeJeu::Libere(int s)
{
    Cases[static_cast<size_t>(s)] = {QString(), -1};
}

void RegletteDeJeu::Vide()
{
    for (int s = 0; s < static_cast<int>(Cases.size()); ++s)
        Libere(s);
}
