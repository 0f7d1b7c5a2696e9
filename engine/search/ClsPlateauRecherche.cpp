// The move search over the whole board and the choice of the best move.
#include "board/ClsPlateau.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"
#include "Hasard.h"
#include "board/LecturePlace.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Room the list of moves and the direction list start with; both grow beyond it.
constexpr size_t CapaciteCoups = 100000;
constexpr size_t TuilesMax = 7;
// The pool holds two jokers.
constexpr long JokersMax = 2;
constexpr size_t CoupsPrevus = 1536;

void VerifieRack(const std::string& Rack)
{
    if (Rack.size() > TuilesMax)
        throw std::invalid_argument("TrouveSolution: a rack holds at most seven tiles");
    if (std::count(Rack.begin(), Rack.end(), '?') > JokersMax)
        throw std::invalid_argument("TrouveSolution: a rack holds at most two jokers");
    for (char c : Rack)
        if (c != '?' && (c < 'a' || c > 'z'))
            throw std::invalid_argument("TrouveSolution: a rack holds letters a-z and ?");
}
} // namespace

int32_t ClsPlateau::TrouveSolution(const std::string& Rack)
{
    return Recherche(Rack, false);
}

int32_t ClsPlateau::TrouveMeilleur(const std::string& Rack)
{
    return Recherche(Rack, true);
}

int32_t ClsPlateau::Recherche(const std::string& Rack, bool meilleurSeul)
{
    // Events are let through during a search: a handler must not start another on this board.
    if (RechercheEnCours)
        throw std::logic_error("TrouveSolution: a search is already running on this board");
    VerifieRack(Rack);

    // Whatever leaves the search, the board is no longer searched and lies as it did.
    struct Garde
    {
        ClsPlateau& plateau;
        bool transposee;
        ~Garde()
        {
            if (plateau.transposee_ != transposee)
                plateau.Transpose();
            plateau.RechercheEnCours = false;
        }
    } garde{*this, transposee_};

    NbCoups = 1;
    NbSensCoup = 0;
    // Entry 0 is never filled; the list keeps its room from one search to the next, and starts
    // with room for the moves of a usual search.
    ListeCoups.resize(1);
    ListeCoups.reserve(std::max<size_t>(ListeCoups.capacity(), CoupsPrevus));
    candidats_.Oublie();
    // The letter values may have been loaded again since the last search.
    for (EtatGrille& e : etats_)
        e.scoresPrets.fill(false);
    RechercheFinie = false;
    RechercheEnCours = true;
    DemandeArret = false;
    int32_t n = 0;
    if (PremierMot) {
        n = SubPremierMot(Rack);
    } else if (meilleurSeul) {
        n = MeilleurCoup(Rack);
    } else {
        Passe(Rack, 0);
        SubPlat();
        Passe(Rack, 1);
        SubPlat();
        n = NbCoups - 1;
    }
    RechercheFinie = true;
    return n;
}

void ClsPlateau::Passe(const std::string& Rack, int Tourne)
{
    PrevoitLongueurs();
    SubFindLet(true);
    for (;;) {
        int x = 0;
        int y = 0;
        if (!CaseOccupeeSuivante(x, y) || DemandeArret)
            return;
        MotsDessus(x, y, Rack, Tourne);
        if (DemandeArret)
            return;
        MotsLigne(x, y, Rack, Tourne);
        if (DemandeArret)
            return;
        MotsDessous(x, y, Rack, Tourne);
        if (DemandeArret)
            return;
    }
}

void ClsPlateau::PrevoitLongueurs()
{
    // For each row and start column, the shortest word any anchor of the round can ask for: up
    // to the first empty square after it with a letter above or below, up to the square before
    // the first run of letters after it, or past the run it starts on. Each pattern is then
    // walked once for every anchor.
    std::array<int8_t, 225>& prevue = etats_[transposee_ ? 1 : 0].longMinPrevue;
    for (int r = 0; r <= 14; ++r) {
        // From right to left: the nearest empty square with a letter above or below, and the
        // nearest start of a run of letters, at s or after it.
        int croisement = 99;
        int run = 99;
        int finRun = 15;
        for (int s = 14; s >= 0; --s) {
            if (Grille[s][r]) {
                if (s == 14 || !Grille[s + 1][r])
                    finRun = s + 1;
                if (s == 0 || !Grille[s - 1][r])
                    run = s;
            } else if ((r > 0 && Grille[s][r - 1]) || (r < 14 && Grille[s][r + 1])) {
                croisement = s;
            }
            int plusCourt = croisement - s + 1;
            if (run == s)
                plusCourt = std::min(plusCourt, finRun - s + 1);
            else if (run < 99)
                plusCourt = std::min(plusCourt, run - s);
            prevue[static_cast<size_t>(r * 15 + s)] =
                static_cast<int8_t>(std::min(plusCourt, int{INT8_MAX}));
        }
    }
}

int32_t ClsPlateau::SubPremierMot(const std::string& Rack)
{
    const int32_t n = MesExpressions.SubCombinaisons(Rack);
    for (int32_t i = 1; i <= n; ++i) {
        Host().ProcessEvents();
        std::string s = MesExpressions.GetMot(i);
        EnMinuscules(s);
        int L = static_cast<int>(s.size());
        if (s.find(' ') != std::string::npos)
            SubNettoieJokers(s, Rack, L);
        // The L placements on row H that cover the centre square.
        for (int k = 9 - L; k <= 8; ++k) {
            const int Tourne = static_cast<int>(2 * TireHasard());
            StockeCoup(SubScoreH(s, LecturePlace::Ecrit(true, 7, k - 1), Tourne), Tourne);
        }
    }
    return NbCoups - 1;
}

void ClsPlateau::StockeCoup(const ClsWord& w, int Tourne)
{
    // A joker letter that finds no empty square to lie on leaves the record empty (a first move
    // asked on a board that holds tiles): that is no move.
    if (w.Express().empty())
        return;
    CoupTrouve coup;
    coup.Remplit(w);
    NouveauCoup(Tourne) = coup;
}

CoupTrouve& ClsPlateau::NouveauCoup(int Tourne)
{
    // Past the first room the lists grow rather than overflow.
    if (NbSensCoup < 0)
        throw std::logic_error("TrouveSolution: negative direction count");
    if (static_cast<size_t>(NbSensCoup) >= SensCoup.size())
        SensCoup.resize(std::max(CapaciteCoups, SensCoup.size() * 2));
    CoupTrouve& w = ListeCoups.emplace_back();
    SensCoup[NbSensCoup] = Tourne;
    ++NbCoups;
    ++NbSensCoup;
    return w;
}

std::optional<ClsWord> ClsPlateau::SubSortie(int Niveau)
{
    if (NbCoups <= 1)
        return std::nullopt;
    int32_t garde = 1;
    for (int32_t i = 2; i < NbCoups; ++i)
        if (ListeCoups[i].points > ListeCoups[garde].points)
            garde = i;
    SensMeilleur = ListeCoups[garde].sens;
    if (Niveau != 5)
        return std::nullopt;
    return ListeCoups[garde].EnClsWord();
}

ClsWord ClsPlateau::GetCoup(int32_t i) const
{
    if (i < 1 || i >= NbCoups)
        throw std::out_of_range("GetCoup: no such move");
    return ListeCoups[i].EnClsWord();
}
