// Plays greedy games with the engine (every turn the best move) from a seeded bag of the
// game's 102 tiles, and writes mid-game positions (board and rack before the search) in the
// form bestmove reads.
// Usage: genpositions [--dico DIR] [--seed N] [--count N] [--min-jokers N]
//                     [--min-two-jokers N] [--natural]
// Positions with a joker on the rack are all kept, the others one in three, until `count`
// positions can be written with at least the asked numbers of racks holding jokers (one or two)
// and holding two jokers. With --natural, one turn in three is kept whatever the rack and the
// first `count` are written, so that racks with jokers come as often as in play.

#include "EngineGlobals.h"
#include "Hasard.h"
#include "ListesMots.h"
#include "NombreOption.h"
#include "PositionsBench.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {
struct Options
{
    std::string dossier = DossierListesDuSource();
    uint32_t graine = 1;
    size_t nombre = 300;
    size_t minJokers = 0;
    size_t minDeuxJokers = 0;
    bool naturel = false;
};

constexpr const char* Usage = "usage: genpositions [--dico DIR] [--seed N] [--count N] "
                              "[--min-jokers N] [--min-two-jokers N] [--natural]";

// Reads the options; on a bad one, `erreur` is the line to write.
bool LitOptions(int argc, char* argv[], Options& o, std::string& erreur)
{
    erreur = Usage;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--natural") {
            o.naturel = true;
            continue;
        }
        if (++i == argc)
            return false;
        if (a == "--dico") {
            o.dossier = argv[i];
            continue;
        }
        uint32_t v = 0;
        const bool nombre = LitNombre(argv[i], v);
        if (a == "--seed")
            o.graine = v;
        else if (a == "--count")
            o.nombre = v;
        else if (a == "--min-jokers")
            o.minJokers = v;
        else if (a == "--min-two-jokers")
            o.minDeuxJokers = v;
        else
            return false;
        if (!nombre) {
            erreur = "genpositions: " + a + " takes a whole number, not \"" + argv[i] + "\"";
            return false;
        }
    }
    // A natural sample asks for no number of jokers.
    return !o.naturel || (o.minJokers == 0 && o.minDeuxJokers == 0);
}

std::string Sac()
{
    std::string sac;
    for (size_t i = 0; i + 2 < DistribJetons.size(); i += 3)
        sac.append(std::stoi(DistribJetons.substr(i, 2)),
                   static_cast<char>(std::tolower(DistribJetons[i + 2])));
    return sac;
}

PositionBench Photographie(const ClsPlateau& plateau, const std::string& rack)
{
    PositionBench p;
    for (int y = 0; y < 15; ++y) {
        p.lignes[y].assign(15, '.');
        for (int x = 0; x < 15; ++x)
            if (!plateau.SubCase(x, y).empty())
                p.lignes[y][x] = plateau.SubCase(x, y)[0];
    }
    p.rack = rack;
    return p;
}

// Lays the move and takes its new tiles off the rack.
void JoueCoup(ClsPlateau& plateau, const ClsWord& w, std::string& rack)
{
    const std::string& place = w.Place();
    const bool horizontal = place[0] >= 'A' && place[0] <= 'O';
    const int ligne = plateau.SubTrouverLigne(place);
    const int colonne = plateau.SubColumn(place);
    for (size_t i = 0; i < w.Express().size(); ++i) {
        const int x = horizontal ? colonne + static_cast<int>(i) : colonne;
        const int y = horizontal ? ligne : ligne + static_cast<int>(i);
        if (!plateau.SubCase(x, y).empty())
            continue;
        const char c = w.Express()[i];
        const size_t k = rack.find(c >= 'A' && c <= 'Z' ? '?' : c);
        if (k != std::string::npos)
            rack.erase(k, 1);
    }
    plateau.SubCaserWord(w);
    plateau.SubWordFirst(false);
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
    SemeHasard(o.graine);
    std::mt19937 hasard(o.graine);

    std::vector<PositionBench> gardees;
    size_t avecJokers = 0, deuxJokers = 0, sansJoker = 0;
    // Enough once the racks kept can fill the count as they are written below: every rack with
    // two jokers, racks with one joker only up to the asked number, the others as needed.
    const auto assez = [&] {
        const size_t unJoker = avecJokers - deuxJokers;
        const size_t unVoulu = o.naturel                  ? unJoker
                               : o.minJokers > deuxJokers ? o.minJokers - deuxJokers
                                                          : 0;
        return avecJokers >= o.minJokers && deuxJokers >= o.minDeuxJokers &&
               deuxJokers + std::min(unJoker, unVoulu) + sansJoker >= o.nombre;
    };
    while (!assez()) {
        std::string sac = Sac();
        for (size_t i = sac.size() - 1; i > 0; --i)
            std::swap(sac[i], sac[hasard() % (i + 1)]);
        ClsPlateau plateau;
        std::string rack;
        for (int tour = 0; !assez(); ++tour) {
            while (rack.size() < 7 && !sac.empty()) {
                rack += sac.back();
                sac.pop_back();
            }
            if (rack.empty())
                break;
            const auto jokers = std::count(rack.begin(), rack.end(), '?');
            if (tour > 0 && ((jokers > 0 && !o.naturel) || hasard() % 3 == 0)) {
                gardees.push_back(Photographie(plateau, rack));
                (jokers > 0 ? avecJokers : sansJoker) += 1;
                deuxJokers += jokers == 2;
            }
            if (plateau.TrouveSolution(rack) == 0)
                break;
            JoueCoup(plateau, *plateau.SubSortie(5), rack);
        }
    }
    // Every rack with two jokers, the first racks with one joker up to the asked number, and
    // the first others up to the count, in the order played; a natural sample, the first racks
    // kept up to the count.
    size_t unJoker = o.minJokers > deuxJokers ? o.minJokers - deuxJokers : 0;
    size_t autres = o.nombre - std::min(o.nombre, deuxJokers + unJoker);
    if (o.naturel)
        unJoker = autres = o.nombre;
    size_t ecrites = 0;
    for (const auto& p : gardees) {
        const auto jokers = std::count(p.rack.begin(), p.rack.end(), '?');
        if (ecrites == o.nombre)
            break;
        if (jokers < 2) {
            size_t& quota = jokers == 1 ? unJoker : autres;
            if (quota == 0)
                continue;
            --quota;
        }
        std::fputs(p.Texte().c_str(), stdout);
        ++ecrites;
    }
    return 0;
}
