// Row generators: the words the rack lays along one row so that they touch an anchor square.
// Only horizontal words are made here; vertical ones come from the transposed board.
#include "ClsPlateau.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"

#include <algorithm>

namespace {
std::string PlaceHorizontale(int ligne, int colonne)
{
    return static_cast<char>('A' + ligne) + std::to_string(colonne + 1);
}
} // namespace

void ClsPlateau::SubProfilLigne(int x, int y, int NbJetons, int Decal, Marques& marques) const
{
    for (auto& m : marques)
        m.clear();
    const auto marque = [&](int i, int& n) {
        if (Grille[i][y]) {
            marques[i] = "F";
            return true;
        }
        if (--n == 0)
            return false;
        if (y >= 1 && Grille[i][y - 1])
            marques[i] = "H";
        if (y <= 13 && Grille[i][y + 1])
            marques[i] += "B";
        if (marques[i].empty())
            marques[i] = "L";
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
    const int y = SubTrouverLigne(Ancre);
    const int x = SubColumn(Ancre);
    if (y == 0 || Grille[x][y - 1])
        return;
    GenereRangee(x, y - 1, Rack, Tourne, false);
}

void ClsPlateau::SubMotsDessous(const std::string& Ancre, const std::string& Rack, int Tourne)
{
    const int y = SubTrouverLigne(Ancre);
    const int x = SubColumn(Ancre);
    if (y == 14 || Grille[x][y + 1])
        return;
    GenereRangee(x, y + 1, Rack, Tourne, false);
}

void ClsPlateau::SubMotsLigne(const std::string& Ancre, const std::string& Rack, int Tourne)
{
    const int y = SubTrouverLigne(Ancre);
    const int x = SubColumn(Ancre);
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
    if (croiseesConnues_[k])
        return croisees_[k];
    int haut = 0;
    int bas = 0;
    ColonneAutour(c, r, haut, bas);
    char mot[15];
    for (int y = haut; y <= bas; ++y)
        mot[y - haut] = Majuscule(Grille[c][y]);
    const int longueur = bas - haut + 1;
    uint32_t lettres = 0;
    if (longueur <= LongMaxDicoFixe) {
        lettres = LettresDuMot(mot, longueur, r - haut);
    } else {
        for (int l = 1; l <= 26; ++l) {
            mot[r - haut] = static_cast<char>('@' + l);
            if (MesExpressions.SubWordIsTrue(std::string_view(mot, longueur), 0))
                lettres |= 1u << l;
        }
    }
    croiseesConnues_[k] = 1;
    croisees_[k] = lettres;
    return lettres;
}

uint32_t ClsPlateau::LettresDuMot(const char* mot, int longueur, int j) const
{
    // The letters X for which the word mot, X on its square j, is in the letter tree, walked as
    // the word check walks it: the letters before j once, those after j for each X.
    const ClsDico& dico = MesExpressions.Dictionnaire();
    int32_t noeud = j > 0 ? mot[0] - '@' : 0;
    for (int i = 1; i < j && noeud != 0; ++i)
        noeud = dico.FindNode(noeud, mot[i] - '@');
    if (j > 0 && noeud == 0)
        return 0;
    uint32_t lettres = 0;
    for (int x = 1; x <= 26; ++x) {
        int32_t n = x;
        int32_t p = 0;
        if (j > 0) {
            n = dico.FindNode(noeud, x);
            p = noeud;
        }
        for (int i = j + 1; i < longueur && n != 0; ++i) {
            p = n;
            n = dico.FindNode(n, mot[i] - '@');
        }
        const int derniere = j == longueur - 1 ? x : mot[longueur - 1] - '@';
        if (n != 0 && dico.IsWordInNode(p, derniere))
            lettres |= 1u << x;
    }
    return lettres;
}

const ClsPlateau::Candidats& ClsPlateau::CandidatsDuMotif(const std::string& motif,
                                                          const std::string& Rack,
                                                          const uint32_t* permises)
{
    // The word generator's answer depends only on the pattern, the letters each square allows
    // and the rack; the shortest length asked only drops the shorter results.
    if (Rack != rackCandidats_) {
        candidats_.clear();
        rackCandidats_ = Rack;
    }
    std::string& cle = cleCandidats_;
    cle = motif;
    cle.append(reinterpret_cast<const char*>(permises), motif.size() * sizeof(uint32_t));
    auto [it, nouveau] = candidats_.try_emplace(cle);
    Candidats& c = it->second;
    if (!nouveau)
        return c;
    const int32_t n = MesExpressions.SubSuivantPartage(motif, Rack, 1, permises);
    c.mots.reserve(n);
    c.longueurs.reserve(n);
    for (int32_t k = 1; k <= n; ++k) {
        const std::string& resultat = MesExpressions.GetMot(k);
        c.mots.push_back(resultat);
        c.longueurs.push_back(static_cast<int>(std::min(resultat.find(' '), resultat.size())));
    }
    return c;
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
    Marques marques;
    if (memeRangee)
        SubProfilLigne(x - 1, r, g.R + 1, 1, marques);
    else
        SubProfilLigne(x, r, g.R, 0, marques);
    while (g.D <= 14 && marques[g.D].empty())
        ++g.D;
    g.E = g.D;
    while (g.E < 14 && !marques[g.E].empty())
        ++g.E;
    // A square with a letter above or below it allows the letters that make a word with them.
    // The sets kept hold while the board is the one they were made on.
    if (Grille != grilleCroisees_) {
        grilleCroisees_ = Grille;
        croiseesConnues_.fill(0);
    }
    constexpr uint32_t toutes = 0x7FFFFFEu;
    for (int c = 0; c <= 14; ++c) {
        const std::string& m = marques[c];
        g.occupee[c] = m == "F";
        const bool croise = m.find('H') != std::string::npos || m.find('B') != std::string::npos;
        g.permises[c] = croise ? LettresCroisees(c, r) : toutes;
    }
    g.permises[15] = toutes;

    std::string motif;
    for (int s = g.D; s <= x;) {
        int longMin = 0;
        Host().ProcessEvents();
        if (!MotifDepuis(g, s, motif, longMin)) {
            ++s;
            continue;
        }
        EssaieCandidats(g, s, motif, longMin, Rack, Tourne);
        // The next start is never directly after a letter.
        int c = s;
        while (c <= x && g.occupee[c])
            ++c;
        s = c + 1;
    }
}

bool ClsPlateau::MotifDepuis(const Rangee& g, int s, std::string& motif, int& longMin) const
{
    // The letters and free squares from s on, up to the rack's last tile, then the letters
    // lying directly after that tile: a word using every tile may end on them.
    motif.clear();
    int etoiles = 0;
    int c = s;
    for (; c <= g.E && etoiles < g.R; ++c) {
        if (g.occupee[c]) {
            motif += Grille[c][g.r];
        } else {
            motif += '*';
            ++etoiles;
        }
    }
    for (; etoiles == g.R && c <= 14 && g.occupee[c]; ++c)
        motif += Grille[c][g.r];
    longMin = g.x - s + 1;
    if (!g.memeRangee)
        return true;
    if (etoiles == 0)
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

void ClsPlateau::EssaieCandidats(const Rangee& g, int s, const std::string& motif, int longMin,
                                 const std::string& Rack, int Tourne)
{
    EngineHost& host = Host();
    const std::string place = PlaceHorizontale(g.r, s);
    const Candidats& candidats = CandidatsDuMotif(motif, Rack, &g.permises[s]);
    std::string& Mot2 = motRangee_;
    for (size_t k = 0; k < candidats.mots.size(); ++k) {
        if (candidats.longueurs[k] < longMin)
            continue;
        host.ProcessEvents();
        const std::string& resultat = candidats.mots[k];
        const int longueur = candidats.longueurs[k];
        // The row word: the candidate and the letters lying directly after it. The cross words
        // were settled by the letters each square allows.
        Mot2.assign(resultat, 0, static_cast<size_t>(longueur));
        for (int c = s + longueur; c <= 14 && g.occupee[c]; ++c)
            Mot2 += Grille[c][g.r];
        // A candidate without letters after it is a word of the tree already.
        if (static_cast<int>(Mot2.size()) > longueur && !MesExpressions.SubWordIsTrue(Mot2, 0))
            continue;
        Mot2.append(resultat, static_cast<size_t>(longueur));
        EnMinuscules(Mot2);
        StockeCoup(SubScoreH(Mot2, place, Tourne), Tourne);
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
