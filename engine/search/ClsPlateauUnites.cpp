// The units of the search of the best move: per pass, row and start column, the pattern the
// tiles may fill and the most a move laying each number of tiles there can score.
#include "board/ClsPlateau.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "search/Masques.h"

#include <algorithm>
#include <bit>
#include <functional>

using masques::Bit;
using masques::Entre;

namespace {
constexpr uint32_t Toutes = masques::ToutesLettres;
} // namespace

void ClsPlateau::PrepareUnites(const std::string& Rack, bool septTuiles)
{
    // At most one unit per row and start column of each pass.
    unites_.clear();
    unites_.reserve(2 * 15 * 15);
    UnitesDeLaPasse(0, Rack, septTuiles);
    SubPlat();
    UnitesDeLaPasse(1, Rack, septTuiles);
    SubPlat();
}

void ClsPlateau::UnitesDeLaPasse(int passe, const std::string& Rack, bool septTuiles)
{
    EtatDeLaGrille();
    Rangs& g = rangs_[static_cast<size_t>(passe)];
    for (int y = 0; y <= 14; ++y) {
        uint16_t m = 0;
        for (int x = 0; x <= 14; ++x)
            if (Grille[x][y])
                m = static_cast<uint16_t>(m | Bit(x));
        g.occupees[static_cast<size_t>(y)] = m;
    }
    // The same-row generator runs for an anchor unless the last one it saw lies just left of
    // it, as the round of anchors of the full search goes, which leaves the memory as it would.
    g.lignes.fill(0);
    for (int y = 0; y <= 14; ++y)
        for (uint32_t m = g.occupees[static_cast<size_t>(y)]; m; m &= m - 1) {
            const int x = std::countr_zero(m);
            if (DernierAncrage.Valide && DernierAncrage.Ligne == y &&
                DernierAncrage.Colonne + 1 == x) {
                DernierAncrage.Colonne = x;
                continue;
            }
            g.lignes[static_cast<size_t>(y)] =
                static_cast<uint16_t>(g.lignes[static_cast<size_t>(y)] | Bit(x));
            DernierAncrage = {x, y, true};
        }

    const int R = static_cast<int>(Rack.size());
    std::array<int, 8> valeurs{}; // the tiles' values, the highest first
    uint32_t jouables = 0;
    for (size_t i = 0; i < Rack.size() && i < 8; ++i) {
        const char c = Rack[i];
        valeurs[i] = c == '?' ? 0 : ValeurLettre[static_cast<size_t>(c - 'a')];
        jouables |= c == '?' ? Toutes : Bit(c - 'a' + 1);
    }
    std::sort(valeurs.begin(), valeurs.end(), std::greater<>());
    septTuiles = septTuiles && R == 7;
    const uint64_t sommeRack = SommeDesTuiles(Rack);
    const int jokers = static_cast<int>(std::count(Rack.begin(), Rack.end(), '?'));

    for (int r = 0; r <= 14; ++r) {
        const uint32_t occ = g.occupees[static_cast<size_t>(r)];
        const uint32_t dessus = r > 0 ? g.occupees[static_cast<size_t>(r - 1)] : 0u;
        const uint32_t dessous = r < 14 ? g.occupees[static_cast<size_t>(r + 1)] : 0u;
        const uint32_t lignes = g.lignes[static_cast<size_t>(r)];
        // A row with no letter on it or beside it has no anchor.
        if ((occ | dessus | dessous) == 0)
            continue;
        std::array<char, 15>& motif = g.motifs[static_cast<size_t>(r)];
        std::array<uint32_t, 31>& permises = g.permises[static_cast<size_t>(r)];
        permises.fill(Toutes);
        for (int c = 0; c <= 14; ++c) {
            if (occ & Bit(c)) {
                motif[static_cast<size_t>(c)] = Grille[c][r];
                continue;
            }
            motif[static_cast<size_t>(c)] = '*';
            if ((dessus | dessous) & Bit(c))
                permises[static_cast<size_t>(c)] = LettresCroisees(c, r);
        }
        bool scoresPrets = etat_->scoresPrets[static_cast<size_t>(r)];
        const uint32_t croisees = (dessus | dessous) & ~occ;
        // The row's free squares from the left, then 15 for none.
        std::array<int, 23> libres{};
        int nbLibres = 0;
        for (uint32_t m = ~occ & Entre(0, 14); m; m &= m - 1)
            libres[static_cast<size_t>(nbLibres++)] = std::countr_zero(m);
        std::fill(libres.begin() + nbLibres, libres.end(), 15);
        int premiere = 0; // the first free square from s
        for (int s = 0; s <= 14; ++s) {
            while (premiere < nbLibres && libres[static_cast<size_t>(premiere)] < s)
                ++premiere;
            if (s > 0 && (occ & Bit(s - 1)))
                continue; // a word never starts right after a letter
            // The free squares from s the tiles fill, up to the rack's last tile; the pattern
            // runs on over the letters right after it, up to the next free square.
            const int etoiles = std::min(R, nbLibres - premiere);
            if (etoiles <= 0)
                continue;
            Unite u;
            for (int k = 1; k <= etoiles && k <= 7; ++k)
                u.longueurs[static_cast<size_t>(k)] =
                    static_cast<int8_t>(libres[static_cast<size_t>(premiere + k - 1)] - s + 1);
            const int fin = libres[static_cast<size_t>(premiere + etoiles)];
            // The shortest word an anchor asks from s: the nearest anchor to the right within
            // reach of the tiles, a free square touching a column or a run of letters.
            const uint32_t ancres = Entre(s, fin - 1) & (croisees | (occ & lignes));
            if (ancres == 0)
                continue;
            const int x = std::countr_zero(ancres);
            int longMin = x - s + 1;
            if (occ & Bit(x)) {
                const int finRun = std::countr_zero(~occ & ~(Bit(x) - 1u));
                longMin = x > s ? x - s : finRun - x + 1;
            }
            u.passe = static_cast<uint8_t>(passe);
            u.r = static_cast<uint8_t>(r);
            u.s = static_cast<uint8_t>(s);
            u.longMin = static_cast<int8_t>(longMin);
            u.longueurMotif = static_cast<uint8_t>(fin - s);
            if (!scoresPrets) {
                etat_->scores[static_cast<size_t>(r)].Prepare(Grille, Bonus, r);
                etat_->scoresPrets[static_cast<size_t>(r)] = true;
                scoresPrets = true;
            }
            u.borne = etat_->scores[static_cast<size_t>(r)].Borne(
                s, valeurs.data(), R, permises.data() + s, jouables, u.bornes);
            if (septTuiles && u.bornes[7] >= 0 && !SeptTuilesPossibles(u, sommeRack, jokers)) {
                // No word lays the seven tiles here: the bound of six tiles or fewer holds.
                u.bornes[7] = -1;
                u.borne = *std::max_element(u.bornes.begin(), u.bornes.end());
            }
            if (u.borne < 0)
                continue;
            u.cleMin = Cle(passe, r > 0 ? r - 1 : 0, s, 0, s, 0);
            unites_.push_back(u);
        }
    }
}

uint64_t ClsPlateau::SommeDesTuiles(const std::string& Rack)
{
    uint64_t somme = 0;
    for (const char c : Rack)
        if (c != '?')
            somme += FiltreAnagrammes::Valeur(Majuscule(c));
    return somme;
}

bool ClsPlateau::SeptTuilesPossibles(const Unite& u, uint64_t sommeRack, int jokers)
{
    // A word laying the seven tiles is the rack's letters (a joker's any letter) and the
    // pattern's fixed letters, which some word of the lists must be made of.
    if (jokers > 2)
        return true;
    uint64_t somme = sommeRack;
    const char* motif = rangs_[u.passe].motifs[u.r].data() + u.s;
    const int longueur = u.longueurMotif;
    for (int i = 0; i < longueur; ++i)
        if (motif[i] != '*')
            somme += FiltreAnagrammes::Valeur(Majuscule(motif[i]));
    const FiltreAnagrammes* filtre = nullptr;
    if (longueur <= LongMaxDicoFixe) {
        filtre = &MesExpressions.Dictionnaire().Anagrammes();
    } else {
        const ListeLongue* liste = ListeDeLongueur(longueur);
        if (!liste)
            return true;
        filtre = &liste->Anagrammes();
    }
    // Each joker plays some letter: the walks of the units ask the same letters again.
    return jokers == 0 ? filtre->PeutContenir(somme)
                       : candidats_.Jokers().De(*filtre, somme, jokers).premier != 0;
}

void ClsPlateau::TuilesParValeur(const std::string& Rack)
{
    nbTuilesTriees_ = 0;
    for (const char c : Rack) {
        if (nbTuilesTriees_ == static_cast<int>(valeursTriees_.size()))
            break;
        const int lettre = c == '?' ? 0 : c - 'a' + 1;
        const int valeur = lettre == 0 ? 0 : ValeurLettre[static_cast<size_t>(lettre - 1)];
        int j = nbTuilesTriees_++;
        for (; j > 0 && valeur > valeursTriees_[static_cast<size_t>(j - 1)]; --j) {
            valeursTriees_[static_cast<size_t>(j)] = valeursTriees_[static_cast<size_t>(j - 1)];
            lettresTriees_[static_cast<size_t>(j)] = lettresTriees_[static_cast<size_t>(j - 1)];
        }
        valeursTriees_[static_cast<size_t>(j)] = valeur;
        lettresTriees_[static_cast<size_t>(j)] = lettre;
    }
}

void ClsPlateau::ResserreLaBorne(Unite& u) const
{
    // The first bound gives each tile's value to any square; a square allowing only some
    // letters, a cross word through it, takes only tiles of those.
    std::array<int16_t, 8> bornes{};
    if (!etats_[u.passe].scores[u.r].BorneDesLettres(
            u.s, valeursTriees_.data(), lettresTriees_.data(), nbTuilesTriees_,
            rangs_[u.passe].permises[u.r].data() + u.s, bornes))
        return;
    for (size_t k = 1; k < bornes.size(); ++k)
        if (u.bornes[k] >= 0)
            u.bornes[k] = std::min(u.bornes[k], bornes[k]);
    u.borne = *std::max_element(u.bornes.begin(), u.bornes.end());
}
