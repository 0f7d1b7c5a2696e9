#include "PositionsBench.h"

#include "board/ClsWord.h"

#include <algorithm>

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
// The racks the search takes: seven tiles at most, two of them jokers at most (the bag holds
// two).
constexpr size_t TuilesMax = 7;
constexpr long JokersMax = 2;

std::string SansFinDeLigne(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    return s;
}
} // namespace

bool LitPosition(std::istream& entree, PositionBench& p, std::string& erreur)
{
    std::string ligne;
    erreur.clear();
    // The next line; a read that fails (a folder given as the file) is told from the end.
    const auto suivante = [&](const char* aLaFin) {
        if (std::getline(entree, ligne)) {
            ligne = SansFinDeLigne(ligne);
            return true;
        }
        erreur = entree.bad() ? "cannot read the input" : aLaFin;
        return false;
    };
    do {
        if (!suivante(""))
            return false;
    } while (ligne.empty());
    for (int y = 0; y < 15; ++y) {
        if (y > 0 && !suivante("position cut short"))
            return false;
        if (ligne.size() != 15 ||
            ligne.find_first_not_of(".abcdefghijklmnopqrstuvwxyz"
                                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
            erreur = "bad board line: " + ligne;
            return false;
        }
        p.lignes[y] = ligne;
    }
    if (!suivante("rack missing"))
        return false;
    p.rack = ligne;
    if (p.rack.empty() ||
        p.rack.find_first_not_of("abcdefghijklmnopqrstuvwxyz?") != std::string::npos) {
        erreur = "bad rack: " + p.rack;
        return false;
    }
    if (p.rack.size() > TuilesMax) {
        erreur = "bad rack, more than seven tiles: " + p.rack;
        return false;
    }
    if (std::count(p.rack.begin(), p.rack.end(), '?') > JokersMax) {
        erreur = "bad rack, more than two jokers: " + p.rack;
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
