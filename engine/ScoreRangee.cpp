#include "ScoreRangee.h"

#include "Casse.h"
#include "EngineGlobals.h"

#include <algorithm>

namespace {
constexpr int BonusSeptJetons = 50;

int Valeur(char c)
{
    // A lower-case letter is an ordinary tile; an upper-case one is a joker, worth nothing.
    return c >= 'a' && c <= 'z' ? ValeurLettre[static_cast<size_t>(c - 'a')] : 0;
}
} // namespace

void ScoreRangee::Prepare(const Cases& grille, const Cases& bonus, int y)
{
    // Only lower-case letters are worth points; the other characters stay at 0.
    for (int c = 'a'; c <= 'z'; ++c)
        valeurs_[static_cast<size_t>(c)] = Valeur(static_cast<char>(c));
    for (int x = 0; x < 15; ++x) {
        lettres_[x] = grille[x][y];
        valeursRangee_[x] = Valeur(grille[x][y]);
        croisees_[x] = 0;
        croisee_[x] = false;
        foisLettre_[x] = 1;
        foisMot_[x] = 1;
        if (grille[x][y])
            continue;
        for (int r = y - 1; r >= 0 && grille[x][r]; --r) {
            croisees_[x] += Valeur(grille[x][r]);
            croisee_[x] = true;
        }
        for (int r = y + 1; r <= 14 && grille[x][r]; ++r) {
            croisees_[x] += Valeur(grille[x][r]);
            croisee_[x] = true;
        }
        switch (bonus[x][y]) {
        case '1': foisLettre_[x] = 2; break;
        case '2': foisLettre_[x] = 3; break;
        case '3': foisMot_[x] = 2; break;
        case '4': foisMot_[x] = 3; break;
        default: break;
        }
    }
}

int ScoreRangee::Points(const char* mot, int longueur, int x0) const
{
    int somme = 0;
    int multiplicateur = 1;
    int croises = 0;
    int nouvelles = 0;
    const int fin = x0 + longueur;
    for (int x = x0; x < fin; ++x) {
        if (lettres_[x]) {
            somme += valeursRangee_[x];
            continue;
        }
        ++nouvelles;
        const int v = valeurs_[static_cast<unsigned char>(mot[x - x0])] * foisLettre_[x];
        somme += v;
        multiplicateur *= foisMot_[x];
        if (croisee_[x])
            croises += (croisees_[x] + v) * foisMot_[x];
    }
    // The row word runs on over the letters lying after it.
    for (int x = fin; x <= 14 && lettres_[x]; ++x)
        somme += valeursRangee_[x];
    return somme * multiplicateur + croises + (nouvelles == 7 ? BonusSeptJetons : 0);
}

void ScoreRangee::Variantes(char* essai, int longueur, std::string_view jokers, int x0,
                            int& points) const
{
    // The first joker letter goes in turn on every empty square of the word that shows it, the
    // next one likewise on the squares left; an equal score replaces the one kept.
    if (jokers.empty()) {
        const int p = Points(essai, longueur, x0);
        if (p >= points) {
            points = p;
            std::copy(essai, essai + longueur, meilleur_.begin());
        }
        return;
    }
    for (int i = 0; i < longueur; ++i) {
        if (essai[i] != jokers[0] || lettres_[x0 + i])
            continue;
        essai[i] = Majuscule(essai[i]);
        Variantes(essai, longueur, jokers.substr(1), x0, points);
        essai[i] = jokers[0];
    }
}

bool ScoreRangee::Score(std::string_view mot, std::string_view jokers, int x0, std::string& express,
                        int& points) const
{
    if (jokers.size() > 2 || x0 < 0 || x0 + mot.size() > 15)
        return false;
    const int longueur = static_cast<int>(mot.size());
    char essai[15];
    for (int i = 0; i < longueur; ++i)
        essai[i] = lettres_[x0 + i] ? lettres_[x0 + i] : mot[static_cast<size_t>(i)];
    points = -1;
    Variantes(essai, longueur, jokers, x0, points);
    if (points < 0)
        return false;
    express.assign(meilleur_.data(), static_cast<size_t>(longueur));
    return true;
}
