#include "board/ScoreRangee.h"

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
    std::copy(ValeurLettre.begin(), ValeurLettre.end(), valeurs_.begin() + 'a');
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

int ScoreRangee::PerteJoker(char lettre, int x, int multiplicateur) const
{
    // A joker on empty square x scores nothing there: the row word loses the letter's points
    // times the word premiums, and the column word through x loses them times its own.
    const int v = valeurs_[static_cast<unsigned char>(lettre)] * foisLettre_[x];
    return v * multiplicateur + (croisee_[x] ? v * foisMot_[x] : 0);
}

bool ScoreRangee::Score(std::string_view mot, std::string_view jokers, int x0, std::string& express,
                        int& points) const
{
    char ecrit[15];
    int longueur = 0;
    if (!Evalue(mot, jokers, x0, false, ecrit, longueur, points))
        return false;
    express.assign(ecrit, static_cast<size_t>(longueur));
    return true;
}

bool ScoreRangee::ScoreAvecSuite(std::string_view mot, std::string_view jokers, int x0,
                                 std::string& express, int& points) const
{
    char ecrit[15];
    int longueur = 0;
    if (!Evalue(mot, jokers, x0, true, ecrit, longueur, points))
        return false;
    express.assign(ecrit, static_cast<size_t>(longueur));
    return true;
}

bool ScoreRangee::ScoreAvecSuite(std::string_view mot, std::string_view jokers, int x0,
                                 char* express, int& longueur, int& points) const
{
    return Evalue(mot, jokers, x0, true, express, longueur, points);
}

bool ScoreRangee::Evalue(std::string_view mot, std::string_view jokers, int x0, bool suite,
                         char* express, int& longueurEcrite, int& points) const
{
    if (jokers.size() > 2 || x0 < 0 || x0 + mot.size() > 15)
        return false;
    // The row word runs on over the letters lying after `mot`: they count, and are written
    // when asked.
    int longueur = static_cast<int>(mot.size());
    const int ecrits = longueur;
    while (x0 + longueur <= 14 && lettres_[x0 + longueur])
        ++longueur;
    char* const essai = express;
    // The word's points with every tile counted: its letters times their premiums, times the
    // word premiums, the column words through the new tiles, and the bonus for seven tiles.
    int somme = 0;
    int multiplicateur = 1;
    int croises = 0;
    int nouvelles = 0;
    for (int i = 0; i < longueur; ++i) {
        const int x = x0 + i;
        if (lettres_[x]) {
            essai[i] = lettres_[x];
            somme += valeursRangee_[x];
            continue;
        }
        const char c = mot[static_cast<size_t>(i)];
        essai[i] = c;
        ++nouvelles;
        const int v = valeurs_[static_cast<unsigned char>(c)] * foisLettre_[x];
        somme += v;
        multiplicateur *= foisMot_[x];
        if (croisee_[x])
            croises += (croisees_[x] + v) * foisMot_[x];
    }
    const int total = somme * multiplicateur + croises + (nouvelles == 7 ? BonusSeptJetons : 0);
    // Each joker goes in turn on every empty square showing its letter, the second on the squares
    // left, first squares first; the lowest loss wins, the last of equal ones. The losses add up.
    int meilleure = -1;
    int premier = -1;
    int second = -1;
    const auto libre = [&](int i, char lettre) { return essai[i] == lettre && !lettres_[x0 + i]; };
    if (jokers.empty()) {
        meilleure = 0;
    } else {
        for (int i = 0; i < longueur; ++i) {
            if (!libre(i, jokers[0]))
                continue;
            const int perte = PerteJoker(jokers[0], x0 + i, multiplicateur);
            if (jokers.size() == 1) {
                if (meilleure < 0 || perte <= meilleure) {
                    meilleure = perte;
                    premier = i;
                }
                continue;
            }
            for (int j = 0; j < longueur; ++j) {
                if (j == i || !libre(j, jokers[1]))
                    continue;
                const int paire = perte + PerteJoker(jokers[1], x0 + j, multiplicateur);
                if (meilleure < 0 || paire <= meilleure) {
                    meilleure = paire;
                    premier = i;
                    second = j;
                }
            }
        }
        if (meilleure < 0)
            return false;
    }
    if (premier >= 0)
        essai[premier] = Majuscule(essai[premier]);
    if (second >= 0)
        essai[second] = Majuscule(essai[second]);
    points = total - meilleure;
    longueurEcrite = suite ? longueur : ecrits;
    return true;
}
