// Best-move search over a file of positions, one output line per position, so that the engine
// can be compared with another engine on the same positions.
// Usage: bestmove [--dico DIR] [--seed N] [--repeat N] [--full] [--all] [positions-file]
// (standard input when no file is given; DIR defaults to the source tree's resources/wordlists;
// --repeat runs each search N times on the same board and reports the least time)
// Each position is searched as the game window does, for the best move alone; with --full (or
// --all) by the full search that lists every move.
// Per position: best word, place, points, direction (0 horizontal, 1 vertical), moves stored,
// search time in microseconds; then a summary line. With --all, every stored move (word, place,
// points) after a "# position N: M moves" line, and the summary on standard error.

#include "EngineGlobals.h"
#include "Hasard.h"
#include "ListesMots.h"
#include "NombreOption.h"
#include "PositionsBench.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <vector>

namespace {
struct Options
{
    std::string dossier = DossierListesDuSource();
    uint32_t graine = 1;
    bool tous = false;
    bool complete = false; // the full search
    int repetitions = 1;
    std::string fichier;
};

constexpr const char* Usage =
    "usage: bestmove [--dico DIR] [--seed N] [--repeat N] [--full] [--all] [file]";

// Reads the options; on a bad one, `erreur` is the line to write.
bool LitOptions(int argc, char* argv[], Options& o, std::string& erreur)
{
    erreur = Usage;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--repeat" || a == "--seed") && i + 1 < argc) {
            uint32_t v = 0;
            if (!LitNombre(argv[++i], v)) {
                erreur = "bestmove: " + a + " takes a whole number, not \"" + argv[i] + "\"";
                return false;
            }
            if (a == "--seed")
                o.graine = v;
            else
                o.repetitions = static_cast<int>(std::clamp<uint32_t>(v, 1, INT32_MAX));
            continue;
        }
        if (a == "--all")
            o.tous = o.complete = true;
        else if (a == "--full")
            o.complete = true;
        else if (a == "--dico" && i + 1 < argc)
            o.dossier = argv[++i];
        else if (!a.empty() && a[0] != '-' && o.fichier.empty())
            o.fichier = a;
        else
            return false;
    }
    erreur.clear();
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    Options o;
    std::string erreur;
    if (!LitOptions(argc, argv, o, erreur)) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        return 2;
    }
    if (!ChargeListesMots(o.dossier))
        return 1;
    std::ifstream fichier;
    if (!o.fichier.empty()) {
        fichier.open(o.fichier, std::ios::binary);
        if (!fichier) {
            std::fprintf(stderr, "cannot read %s\n", o.fichier.c_str());
            return 1;
        }
    }
    std::istream& entree = o.fichier.empty() ? std::cin : fichier;
    SemeHasard(o.graine);

    using Horloge = std::chrono::steady_clock;
    std::vector<double> durees;
    PositionBench p;
    while (LitPosition(entree, p, erreur)) {
        ClsPlateau plateau;
        p.Pose(plateau);
        // On a busy machine the least of several runs is the search's own time.
        int32_t n = 0;
        double us = 0;
        try {
            for (int r = 0; r < o.repetitions; ++r) {
                const auto debut = Horloge::now();
                n = o.complete ? plateau.TrouveSolution(p.rack) : plateau.TrouveMeilleur(p.rack);
                const auto fin = Horloge::now();
                const double duree = std::chrono::duration<double, std::micro>(fin - debut).count();
                us = r == 0 ? duree : std::min(us, duree);
            }
        } catch (const std::exception& e) {
            // A position the search refuses ends the run as a malformed one does.
            std::fprintf(stderr, "position %zu: %s\n", durees.size() + 1, e.what());
            return 1;
        }
        durees.push_back(us);
        if (o.tous) {
            std::printf("# position %zu: %d moves\n%s", durees.size(), n,
                        TexteDesCoups(plateau, n).c_str());
            continue;
        }
        const auto meilleur = plateau.SubSortie(5);
        std::printf("%s %s %d %d %d %.0f\n", meilleur ? meilleur->Express().c_str() : "-",
                    meilleur ? meilleur->Place().c_str() : "-", meilleur ? meilleur->CountP() : 0,
                    meilleur ? SensMeilleur : 0, n, us);
    }
    // Standard input that cannot be read (a folder) ends like the end of the input.
    if (erreur.empty() && o.fichier.empty() && std::ferror(stdin))
        erreur = "cannot read the input";
    if (!erreur.empty()) {
        std::fprintf(stderr, "position %zu: %s\n", durees.size() + 1, erreur.c_str());
        return 1;
    }
    double total = 0;
    for (double d : durees)
        total += d;
    std::sort(durees.begin(), durees.end());
    const size_t nb = durees.size();
    const double mediane =
        nb == 0 ? 0 : (nb % 2 ? durees[nb / 2] : (durees[nb / 2 - 1] + durees[nb / 2]) / 2);
    std::fprintf(o.tous ? stderr : stdout,
                 "positions %zu total %.0f us mean %.0f us median %.0f us max %.0f us\n", nb, total,
                 nb ? total / nb : 0.0, mediane, nb ? durees.back() : 0.0);
    return 0;
}
