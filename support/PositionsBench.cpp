#include "PositionsBench.h"

#include "board/ClsWord.h"

bool PositionBench::Vide() const
{
    for (const auto& l : lignes)
        if (l.find_first_not_of('.') != std::string::npos)
            return false;
    return true;
}

void PositionBench::Pose(ClsPlateau& plateau) const
{
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            plateau.SubCase(x, y, lignes[y][x] == '.' ? "" : lignes[y].substr(x, 1));
    plateau.SubWordFirst(Vide());
}

std::string PositionBench::Texte() const
{
    std::string t;
    for (const auto& l : lignes)
        t += l + "\n";
    return t + rack + "\n\n";
}

namespace {
std::string SansFinDeLigne(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    return s;
}
} // namespace

// Reads the next position; false at the end of the input or on a malformed position (then
// `erreur` says why).
bool LitPosition(std::istream& entree, PositionBench& p, std::string& erreur)
{
    std::string ligne;
    erreur.clear();
    do {
        if (!std::getline(entree, ligne))
            return false;
        ligne = SansFinDeLigne(ligne);
    } while (ligne.empty());
    for (int y = 0; y < 15; ++y) {
        if (y > 0 && !std::getline(entree, ligne)) {
            erreur = "position cut short";
            return false;
        }
        ligne = SansFinDeLigne(ligne);
        if (ligne.size() != 15 ||
            ligne.find_first_not_of(".abcdefghijklmnopqrstuvwxyz"
                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
            erreur = "bad board line: " + ligne;
            return false;
        }
        p.lignes[y] = ligne;
    }
    if (!std::getline(entree, ligne)) {
        erreur = "rack missing";
        return false;
    }
    p.rack = SansFinDeLigne(ligne);
    if (p.rack.empty() ||
        p.rack.find_first_not_of("abcdefghijklmnopqrstuvwxyz?") != std::string::npos) {
        erreur = "bad rack: " + p.rack;
        return false;
    }
    return true;
}

// Every move of the last search of `plateau`, one per line: word, place, points.
std::string TexteDesCoups(const ClsPlateau& plateau, int32_t n)
{
    std::string t;
    for (int32_t i = 1; i <= n; ++i) {
        const ClsWord& w = plateau.GetCoup(i);
        t += w.Express() + " " + w.Place() + " " + std::to_string(w.CountP()) + "\n";
    }
    return t;
}
