// Row generators: the words the rack lays along one row so that they touch an anchor square.
// Only horizontal words are made here; vertical ones come from the transposed board.
#include "board/ClsPlateau.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"
#include "board/LecturePlace.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {
std::string PlaceHorizontale(int ligne, int colonne)
{
    return LecturePlace::Ecrit(true, ligne, colonne);
}
} // namespace

void ClsPlateau::SubProfilLigne(int x, int y, int NbJetons, int Decal, Marques& marques) const
{
    Profil profil;
    ProfilRangee(x, y, NbJetons, Decal, profil);
    for (size_t i = 0; i < marques.size(); ++i) {
        switch (profil[i]) {
        case Occupee: marques[i] = 'F'; break;
        case Libre: marques[i] = 'L'; break;
        case Dessus: marques[i] = 'H'; break;
        case Dessous: marques[i] = 'B'; break;
        case DessusDessous: marques[i] = "HB"; break;
        default: marques[i].clear(); break;
        }
    }
}

void ClsPlateau::ProfilRangee(int x, int y, int NbJetons, int Decal, Profil& profil) const
{
    profil.fill(HorsProfil);
    const auto marque = [&](int i, int& n) {
        if (Grille[i][y]) {
            profil[i] = Occupee;
            return true;
        }
        if (--n == 0)
            return false;
        uint8_t m = Libre;
        if (y >= 1 && Grille[i][y - 1])
            m = Dessus;
        if (y <= 13 && Grille[i][y + 1])
            m = m == Dessus ? DessusDessous : Dessous;
        profil[i] = m;
        return true;
    };
    int n = NbJetons;
    for (int i = x - 1 + Decal; i >= 0; --i)
        if (!marque(i, n))
            break;
    n = NbJetons + 1 - Decal;
    for (int i = x + Decal; i <= 14; ++i)
        if (!marque(i, n))
            break;
}

void ClsPlateau::SubMotsDessus(const std::string& Ancre, const std::string& Rack, int Tourne)
{
    MotsDessus(SubColumn(Ancre), SubTrouverLigne(Ancre), Rack, Tourne);
}

void ClsPlateau::SubMotsLigne(const std::string& Ancre, const std::string& Rack, int Tourne)
{
    MotsLigne(SubColumn(Ancre), SubTrouverLigne(Ancre), Rack, Tourne);
}

void ClsPlateau::SubMotsDessous(const std::string& Ancre, const std::string& Rack, int Tourne)
{
    MotsDessous(SubColumn(Ancre), SubTrouverLigne(Ancre), Rack, Tourne);
}

void ClsPlateau::MotsDessus(int x, int y, const std::string& Rack, int Tourne)
{
    if (y == 0 || Grille[x][y - 1])
        return;
    GenereRangee(x, y - 1, Rack, Tourne, false);
}

void ClsPlateau::MotsDessous(int x, int y, const std::string& Rack, int Tourne)
{
    if (y == 14 || Grille[x][y + 1])
        return;
    GenereRangee(x, y + 1, Rack, Tourne, false);
}

void ClsPlateau::MotsLigne(int x, int y, const std::string& Rack, int Tourne)
{
    // The words through a run of letters were made from its first letter.
    if (DernierAncrage.Valide && DernierAncrage.Ligne == y && DernierAncrage.Colonne + 1 == x) {
        DernierAncrage.Colonne = x;
        return;
    }
    DernierAncrage.Valide = false;
    GenereRangee(x, y, Rack, Tourne, true);
    DernierAncrage = {x, y, true};
}

uint32_t ClsPlateau::LettresCroisees(int c, int r)
{
    const int k = c * 15 + r;
    if (etat_->croiseesConnues[k])
        return etat_->croisees[k];
    int haut = 0;
    int bas = 0;
    ColonneAutour(c, r, haut, bas);
    char mot[15];
    for (int y = haut; y <= bas; ++y)
        mot[y - haut] = Majuscule(Grille[c][y]);
    const int longueur = bas - haut + 1;
    uint32_t lettres = 0;
    if (longueur <= LongMaxDicoFixe) {
        lettres = MesExpressions.Dictionnaire().LettresEntre(mot, longueur, r - haut);
    } else if (const ListeLongue* liste = ListeDeLongueur(longueur)) {
        lettres = liste->LettresEntre(mot, r - haut);
    }
    etat_->croiseesConnues[k] = 1;
    etat_->croisees[k] = lettres;
    return lettres;
}

// The row being filled for one anchor: its profile and what each square allows.
struct ClsPlateau::Rangee
{
    int x = 0;                           // anchor column
    int r = 0;                           // row filled
    int R = 0;                           // tiles on the rack
    bool memeRangee = false;             // the anchor's own row
    int D = 0;                           // first marked column
    int E = 0;                           // first unmarked column after D, or 14
    std::array<bool, 16> occupee{};      // marked "F"
    std::array<uint32_t, 16> permises{}; // letters allowed, bit L for letter L
};

void ClsPlateau::GenereRangee(int x, int r, const std::string& Rack, int Tourne, bool memeRangee)
{
    Rangee g;
    g.x = x;
    g.r = r;
    g.R = static_cast<int>(Rack.size());
    g.memeRangee = memeRangee;
    Profil profil;
    if (memeRangee)
        ProfilRangee(x - 1, r, g.R + 1, 1, profil);
    else
        ProfilRangee(x, r, g.R, 0, profil);
    while (g.D <= 14 && profil[g.D] == HorsProfil)
        ++g.D;
    g.E = g.D;
    while (g.E < 14 && profil[g.E] != HorsProfil)
        ++g.E;
    EtatDeLaGrille();
    for (int c = 0; c <= 14; ++c)
        g.occupee[c] = profil[c] == Occupee;
    PrepareRangee(g, profil);

    // A start column's pattern depends only on the board and the number of tiles: it is kept
    // with the board's letter sets.
    if (etat_->tuilesMotifs != g.R) {
        etat_->tuilesMotifs = g.R;
        for (MotifConnu& m : etat_->motifs)
            m.longueur = -1;
    }
    for (int s = g.D; s <= x;) {
        int longMin = 0;
        Host().ProcessEvents();
        MotifConnu& motif = etat_->motifs[static_cast<size_t>(r * 15 + s)];
        if (motif.longueur < 0)
            MotifDepuis(g, s, motif);
        if (!LongueurMinimale(g, s, motif, longMin)) {
            ++s;
            continue;
        }
        const int prevue = etat_->longMinPrevue[static_cast<size_t>(r * 15 + s)];
        EssaieCandidats(g, s,
                        std::string_view(motif.carres.data(), static_cast<size_t>(motif.longueur)),
                        longMin, std::min(longMin, prevue), Rack, Tourne);
        // The next start is never directly after a letter.
        int c = s;
        while (c <= x && g.occupee[c])
            ++c;
        s = c + 1;
    }
}

void ClsPlateau::EtatDeLaGrille()
{
    // The letter sets, scores and patterns kept hold while the board is the one they were made on.
    etat_ = &etats_[transposee_ ? 1 : 0];
    if (etat_->version != version_) {
        etat_->version = version_;
        etat_->croiseesConnues.fill(0);
        etat_->scoresPrets.fill(false);
        etat_->tuilesMotifs = -1;
        candidats_.GrilleChangee();
    }
}

void ClsPlateau::MotifDepuis(const Rangee& g, int s, MotifConnu& motif) const
{
    // The letters and free squares from s on, up to the rack's last tile, then the letters
    // lying directly after that tile: a word using every tile may end on them.
    int n = 0;
    int etoiles = 0;
    int c = s;
    for (; c <= g.E && etoiles < g.R; ++c) {
        if (g.occupee[c]) {
            motif.carres[n++] = Grille[c][g.r];
        } else {
            motif.carres[n++] = '*';
            ++etoiles;
        }
    }
    for (; etoiles == g.R && c <= 14 && g.occupee[c]; ++c)
        motif.carres[n++] = Grille[c][g.r];
    motif.longueur = static_cast<int8_t>(n);
    motif.etoiles = static_cast<int8_t>(etoiles);
}

void ClsPlateau::PrepareRangee(Rangee& g, const Profil& profil)
{
    // A square with a letter above or below it allows the letters that make a word with them.
    constexpr uint32_t toutes = 0x7FFFFFEu;
    for (int c = 0; c <= 14; ++c)
        g.permises[c] = profil[c] >= Dessus ? LettresCroisees(c, g.r) : toutes;
    g.permises[15] = toutes;
    if (!etat_->scoresPrets[g.r]) {
        etat_->scores[g.r].Prepare(Grille, Bonus, g.r);
        etat_->scoresPrets[g.r] = true;
    }
}

bool ClsPlateau::LongueurMinimale(const Rangee& g, int s, const MotifConnu& motif,
                                  int& longMin) const
{
    // The word must reach the anchor; in the anchor's own row, it must lay a tile next to it.
    longMin = g.x - s + 1;
    if (!g.memeRangee)
        return true;
    if (motif.etoiles == 0)
        return false;
    if (s < g.x) {
        longMin = g.x - s; // up to the square left of the anchor
    } else {
        longMin = 1; // past the anchor's letters
        for (int c = g.x; c <= 14 && g.occupee[c]; ++c)
            ++longMin;
    }
    return true;
}

void ClsPlateau::EssaieCandidats(const Rangee& g, int s, std::string_view motif, int longMin,
                                 int longMinMarche, const std::string& Rack, int Tourne)
{
    EngineHost& host = Host();
    // The place of the moves, written once the first one is found.
    std::string place;
    CoupTrouve coup;
    // On one board, the row, start column and length fix the pattern and its letters allowed.
    const int lieu = ((transposee_ ? 1 : 0) * 15 + g.r) * 15 + s;
    const CandidatsRangee::Liste liste =
        candidats_.De(motif, Rack, &g.permises[s], longMinMarche, lieu);
    for (const CandidatsRangee::Candidat& candidat : liste) {
        const int longueur = candidat.longueur;
        if (longueur < longMin)
            continue;
        host.ProcessEvents();
        // The cross words were settled by the letters each square allows, and the candidates
        // kept only when they make a word with the letters lying directly after them, which the
        // row scoring counts in.
        const std::string_view mot = liste.Mot(candidat);
        const std::string_view jokers = liste.Jokers(candidat);
        if (place.empty()) {
            place = PlaceHorizontale(g.r, s);
            coup.Place(PlaceDuCoup(place, Tourne));
            coup.sens = static_cast<uint8_t>(Tourne);
        }
        int ecrit = 0;
        if (etat_->scores[g.r].ScoreAvecSuite(mot, jokers, s, coup.express, ecrit, coup.points)) {
            coup.longueur = static_cast<uint8_t>(ecrit);
            NouveauCoup(Tourne) = coup;
            continue;
        }
        // The row word: the candidate and the letters after it (at most the row's 15 squares).
        char rangee[15];
        std::copy(mot.begin(), mot.end(), rangee);
        int n = longueur;
        for (int c = s + longueur; c <= 14 && g.occupee[c]; ++c)
            rangee[n++] = Minuscule(Grille[c][g.r]);
        const std::string_view Mot2(rangee, static_cast<size_t>(n));
        std::string& note = motRangee_;
        note.assign(Mot2);
        if (!jokers.empty()) {
            note += " (";
            note += jokers;
            note += ')';
        }
        StockeCoup(SubScoreH(note, place, Tourne), Tourne);
    }
}

std::string ClsPlateau::GetMotSansJoker(std::string_view s)
{
    return std::string(s.substr(0, s.find(' ')));
}

std::string ClsPlateau::GetJokers(std::string_view s)
{
    const size_t blanc = s.find(' ');
    return blanc == std::string_view::npos ? std::string() : std::string(s.substr(blanc));
}

void ClsPlateau::SubNettoieJokers(std::string& Mot, std::string_view Rack, int& LongMot)
{
    const size_t blanc = Mot.find(' ');
    const std::string B = Mot.substr(0, blanc);
    std::string J;
    if (blanc != std::string::npos) {
        const size_t ouvre = Mot.find('(', blanc);
        const size_t ferme = Mot.find(')', ouvre);
        if (ouvre != std::string::npos)
            J = Mot.substr(ouvre + 1, ferme == std::string::npos ? ferme : ferme - ouvre - 1);
    }
    std::string restent;
    for (char c : J) {
        const auto t = std::count(Rack.begin(), Rack.end(), c);
        if (t == 0 || std::count(B.begin(), B.end(), c) > t)
            restent += c;
    }
    Mot = restent.empty() ? B : B + " (" + restent + ")";
    LongMot = static_cast<int>(B.size());
}
