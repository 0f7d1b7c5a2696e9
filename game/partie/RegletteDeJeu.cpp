#include "partie/RegletteDeJeu.h"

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
    Tags = {};
    for (int s = 0; s < static_cast<int>(Cases.size()); ++s)
        Libere(s);
}

bool RegletteDeJeu::AUnJeton() const
{
    for (const QString& tag : Tags)
        if (!tag.isEmpty())
            return true;
    return false;
}

std::string RegletteDeJeu::Tirage() const
{
    std::string tirage;
    for (const QString& tag : Tags) {
        if (tag.isEmpty())
            continue;
        const char16_t c = tag.front().unicode();
        tirage += c < 97 ? '?' : static_cast<char>(c);
    }
    return tirage;
}
