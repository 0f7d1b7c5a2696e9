// The search of the best move alone. Every move the full search stores comes from one pattern,
// that of its row and start column (a unit); the unit's results are the same whichever anchor
// asks for them. The units are walked from the one that may score the most, down to the first
// that cannot reach the best found; among equal scores, the move the full search would store
// first wins, its place in that list worked out from the move itself (Cle, Emetteurs).
#include "board/ClsPlateau.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"
#include "board/LecturePlace.h"
#include "search/Masques.h"

#include <algorithm>
#include <bit>
#include <functional>

using masques::Bit;
using masques::Entre;
uint64_t ClsPlateau::Cle(int passe, int ligne, int colonne, int generateur, int s, uint32_t index)
{
    const uint64_t lieu =
        (((static_cast<uint64_t>(passe) * 16 + static_cast<uint64_t>(ligne)) * 16 +
          static_cast<uint64_t>(colonne)) *
             4 +
         static_cast<uint64_t>(generateur)) *
            16 +
        static_cast<uint64_t>(s);
    return lieu << 32 | index;
}

template <typename F>
int ClsPlateau::Emetteurs(const Unite& u, int longueur, uint32_t index, F&& f) const
{
    // The round of anchors goes row by row, each row from the left, and asks above the anchor,
    // in its row, then below it. A word on row r laying a tile at column x under a letter of
    // row r - 1 is asked by that letter's "below"; a run of letters starting at x asks in its
    // row the words that lay a tile right before it (start s < x, reaching x - 1) or, starting
    // on it, run past it; a tile over a letter of row r + 1 is asked by that letter's "above".
    const Rangs& g = rangs_[u.passe];
    const int r = u.r;
    const int s = u.s;
    const uint32_t occupees = g.occupees[static_cast<size_t>(r)];
    const uint32_t nouvelles = Entre(s, s + longueur - 1) & ~occupees;
    int n = 0;
    if (r > 0)
        for (uint32_t m = nouvelles & g.occupees[static_cast<size_t>(r - 1)]; m; m &= m - 1, ++n)
            f(Cle(u.passe, r - 1, std::countr_zero(m), 2, s, index));
    const uint32_t lignes = g.lignes[static_cast<size_t>(r)];
    if (lignes & Bit(s)) {
        int fin = s;
        while (fin <= 14 && (occupees & Bit(fin)))
            ++fin;
        if (longueur > fin - s) {
            f(Cle(u.passe, r, s, 1, s, index));
            ++n;
        }
    }
    for (uint32_t m = lignes & Entre(s + 1, std::min(s + longueur, 14)); m; m &= m - 1, ++n)
        f(Cle(u.passe, r, std::countr_zero(m), 1, s, index));
    if (r < 14)
        for (uint32_t m = nouvelles & g.occupees[static_cast<size_t>(r + 1)]; m; m &= m - 1, ++n)
            f(Cle(u.passe, r + 1, std::countr_zero(m), 0, s, index));
    return n;
}

void ClsPlateau::MotifDeLUnite(const Unite& u, char* motif, uint32_t* permises) const
{
    const Rangs& g = rangs_[u.passe];
    const size_t n = u.longueurMotif;
    std::copy_n(g.motifs[u.r].begin() + u.s, n, motif);
    std::copy_n(g.permises[u.r].begin() + u.s, n, permises);
    // The row's squares with a letter already allow every letter.
    std::fill(permises + n, permises + 16, masques::ToutesLettres);
}

void ClsPlateau::PlaceUnite(const Unite& u, CoupTrouve& coup) const
{
    coup.Place(PlaceDuCoup(LecturePlace::Ecrit(true, u.r, u.s), u.passe));
    coup.sens = static_cast<uint8_t>(u.passe);
}

bool ClsPlateau::ScoreCandidat(const Unite& u, std::string_view mot, std::string_view jokers,
                               CoupTrouve& coup)
{
    int ecrit = 0;
    if (etats_[u.passe].scores[u.r].ScoreAvecSuite(mot, jokers, u.s, coup.express, ecrit,
                                                   coup.points)) {
        coup.longueur = static_cast<uint8_t>(ecrit);
        return false;
    }
    // The board's own scoring, on the board as the unit's pass lies.
    const bool transposer = transposee_ != (u.passe == 1);
    if (transposer)
        Transpose();
    std::string note(mot);
    for (int c = u.s + static_cast<int>(mot.size()); c <= 14 && Grille[c][u.r]; ++c)
        note += Minuscule(Grille[c][u.r]);
    if (!jokers.empty()) {
        note += " (";
        note += jokers;
        note += ')';
    }
    const ClsWord w = SubScoreH(note, LecturePlace::Ecrit(true, u.r, u.s), u.passe);
    if (transposer)
        Transpose();
    coup.Remplit(w);
    return true;
}

int32_t ClsPlateau::MeilleurCoup(const std::string& Rack)
{
    // With a joker, many units where seven tiles fit may hold a word laying them, by the
    // filters: those moves are looked for first, unit by unit, each unit checked only when it
    // may still count. Without one, the check rules out almost every unit at once.
    const int jokers = static_cast<int>(std::count(Rack.begin(), Rack.end(), '?'));
    const uint64_t sommeRack = SommeDesTuiles(Rack);
    const bool septDAbord = Rack.size() == 7 && jokers > 0;
    PrepareUnites(Rack, !septDAbord);
    bool trouve = false;
    CoupTrouve meilleur{};
    uint64_t cleMeilleur = 0;
    int passeMeilleur = 0;
    // The unit whose walk for seven tiles gave the best's place; none otherwise. That walk
    // numbers its results among those of seven tiles only.
    const Unite* grainePlace = nullptr;
    const Unite* graine = nullptr; // the unit walked for seven tiles, while it is
    CoupTrouve coup{};
    EngineHost& host = Host();
    // Weighs a move of the unit, the index-th of its list, of `longueur` letters.
    const auto pese = [&](const Unite& u, std::string_view mot, std::string_view jokers,
                          int longueur, uint32_t index, bool& place) {
        if (trouve && u.bornes[static_cast<size_t>(u.Tuiles(longueur))] < meilleur.points)
            return;
        if (ScoreCandidat(u, mot, jokers, coup)) {
            // The board's own scoring leaves the record empty when a joker letter finds no
            // empty square: that is no move, and the record holds no place either.
            place = coup.longueur != 0;
            if (!place)
                return;
        }
        if (trouve && coup.points < meilleur.points)
            return;
        uint64_t cle = UINT64_MAX;
        if (Emetteurs(u, longueur, index, [&cle](uint64_t c) { cle = std::min(cle, c); }) == 0)
            return;
        if (!trouve || coup.points > meilleur.points || cle < cleMeilleur) {
            if (!place) {
                PlaceUnite(u, coup);
                place = true;
            }
            trouve = true;
            meilleur = coup;
            cleMeilleur = cle;
            passeMeilleur = u.passe;
            grainePlace = graine;
        }
    };
    // Walks the unit's pattern for results of longMin letters or more and weighs them.
    const auto marche = [&](const Unite& u, int longMin) {
        char motif[16];
        uint32_t permises[16];
        MotifDeLUnite(u, motif, permises);
        const int lieu = (u.passe * 15 + u.r) * 15 + u.s;
        const CandidatsRangee::Liste liste = candidats_.De(std::string_view(motif, u.longueurMotif),
                                                           Rack, permises, longMin, lieu, 0);
        // The unit's place is written into coup only when one of its moves becomes the best.
        bool place = false;
        uint32_t index = 0;
        for (const CandidatsRangee::Candidat& candidat : liste) {
            const uint32_t i = index++;
            if (candidat.longueur < longMin)
                continue;
            pese(u, liste.Mot(candidat), liste.Jokers(candidat), candidat.longueur, i, place);
        }
    };
    // A unit can equal the best and still matter when its moves may come first in the list.
    const auto horsDePortee = [&](const Unite& u, int borne) {
        return trouve &&
               (borne < meilleur.points || (borne == meilleur.points && u.cleMin > cleMeilleur));
    };
    // Seven tiles first: a move laying them all, when there is one, is mostly the best by far,
    // and once found it rules out most units. Only the units where seven tiles fit are walked,
    // for such moves alone, from the one that may score the most.
    septVues_.assign(unites_.size(), false);
    if (septDAbord) {
        sept_.clear();
        for (size_t i = 0; i < unites_.size(); ++i)
            if (unites_[i].bornes[7] >= 0)
                sept_.push_back((static_cast<uint64_t>(INT32_MAX - unites_[i].bornes[7]) << 32) |
                                (unites_[i].cleMin >> 32 << 16) | i);
        std::sort(sept_.begin(), sept_.end());
        for (const uint64_t o : sept_) {
            Unite& u = unites_[o & 0xFFFFu];
            if (DemandeArret || (trouve && u.bornes[7] < meilleur.points))
                break;
            if (horsDePortee(u, u.bornes[7]))
                continue;
            // Asked only of the units that may still count: most never are, once a move laying
            // seven tiles is found.
            if (!SeptTuilesPossibles(u, sommeRack, jokers)) {
                // No word lays the seven tiles here: the bound of six tiles or fewer holds.
                u.bornes[7] = -1;
                u.borne = *std::max_element(u.bornes.begin(), u.bornes.end());
                continue;
            }
            host.ProcessEvents();
            graine = &u;
            marche(u, std::max<int>(u.longMin, u.longueurs[7]));
            graine = nullptr;
            septVues_[o & 0xFFFFu] = true;
        }
    }
    // The units by their bound, the highest first, then by their first place in the list: one
    // number per unit sorts faster than the units themselves.
    ordre_.clear();
    ordre_.reserve(unites_.size());
    for (size_t i = 0; i < unites_.size(); ++i) {
        const Unite& u = unites_[i];
        if (u.borne >= 0)
            ordre_.push_back((static_cast<uint64_t>(INT32_MAX - u.borne) << 32) |
                             (u.cleMin >> 32 << 16) | i);
    }
    std::sort(ordre_.begin(), ordre_.end());
    // The walks, then the long words, which the best the walks found mostly rules out. A unit's
    // long words come after the results of its walk, as in its whole list.
    std::vector<uint8_t> longueursLongues;
    // With a joker a unit's walk gives many more results: a bound made closer by the letters
    // its squares allow pays for itself there.
    const bool resserrer = jokers > 0;
    TuilesParValeur(Rack);
    for (const bool motsLongs : {false, true}) {
        for (const uint64_t o : ordre_) {
            Unite& u = unites_[o & 0xFFFFu];
            if (DemandeArret)
                break;
            // Units come by their first bound: none after this one can reach the best.
            if (trouve && INT32_MAX - static_cast<int>(o >> 32) < meilleur.points)
                break;
            if (!motsLongs && resserrer && trouve && !horsDePortee(u, u.borne))
                ResserreLaBorne(u);
            if (horsDePortee(u, u.borne))
                continue;
            if (motsLongs && u.longueurMotif < 10)
                continue;
            // Results laying too few tiles to reach the best are not walked for.
            int longMin = u.longMin;
            int k = 1;
            while (k < 8 && horsDePortee(u, u.bornes[static_cast<size_t>(k)]))
                ++k;
            if (k < 8)
                longMin = std::max<int>(longMin, u.longueurs[static_cast<size_t>(k)]);
            if (!motsLongs) {
                // The seven tiles' walk gave every result that can still count.
                if (k >= 7 && septVues_[o & 0xFFFFu])
                    continue;
                // Walked again for fewer tiles, the unit numbers its results anew, the seven
                // tiles' among the others: the best's place, if its walk for seven tiles gave
                // it, is worked out again when its move comes.
                if (grainePlace == &u) {
                    cleMeilleur = UINT64_MAX;
                    grainePlace = nullptr;
                }
                host.ProcessEvents();
                marche(u, longMin);
                continue;
            }
            // The long words of a length whose tiles cannot reach the best are not looked for.
            uint32_t longs = 0;
            for (int l = 10; l <= u.longueurMotif && l <= 15; ++l)
                if (!horsDePortee(u, u.bornes[static_cast<size_t>(u.Tuiles(l))]))
                    longs |= 1u << l;
            if (longs == 0)
                continue;
            host.ProcessEvents();
            char motif[16];
            uint32_t permises[16];
            MotifDeLUnite(u, motif, permises);
            const std::vector<std::string>& mots =
                candidats_.MotsLongsDe(std::string_view(motif, u.longueurMotif), Rack, permises,
                                       longMin, longs, longueursLongues);
            bool place = false;
            for (size_t j = 0; j < mots.size(); ++j) {
                const std::string_view m = mots[j];
                const size_t n = longueursLongues[j];
                pese(u, m.substr(0, n), m.substr(n), static_cast<int>(n),
                     0x80000000u + static_cast<uint32_t>(j), place);
            }
        }
    }
    if (!trouve)
        return 0;
    NouveauCoup(passeMeilleur) = meilleur;
    return 1;
}

std::vector<std::pair<uint64_t, CoupTrouve>> ClsPlateau::CoupsParCle(const std::string& Rack)
{
    std::vector<std::pair<uint64_t, CoupTrouve>> coups;
    candidats_.Oublie();
    for (EtatGrille& e : etats_)
        e.scoresPrets.fill(false);
    PrepareUnites(Rack);
    CoupTrouve coup{};
    for (const Unite& u : unites_) {
        PlaceUnite(u, coup);
        const int lieu = (u.passe * 15 + u.r) * 15 + u.s;
        char motif[16];
        uint32_t permises[16];
        MotifDeLUnite(u, motif, permises);
        const CandidatsRangee::Liste liste = candidats_.De(std::string_view(motif, u.longueurMotif),
                                                           Rack, permises, u.longMin, lieu);
        uint32_t index = 0;
        for (const CandidatsRangee::Candidat& candidat : liste) {
            const uint32_t i = index++;
            if (candidat.longueur < u.longMin)
                continue;
            ScoreCandidat(u, liste.Mot(candidat), liste.Jokers(candidat), coup);
            Emetteurs(u, candidat.longueur, i, [&](uint64_t c) { coups.emplace_back(c, coup); });
        }
    }
    std::sort(coups.begin(), coups.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return coups;
}
