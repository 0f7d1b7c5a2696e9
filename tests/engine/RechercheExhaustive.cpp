#include "RechercheExhaustive.h"

#include <algorithm>
#include <utility>

namespace {

// The game's rules, written out here rather than taken from the engine.
constexpr int Valeurs[26] = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8,  10, 1,  2,
                             1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
constexpr const char* Primes[15] = {
    "400100040001004", "030002000200030", "003000101000300", "100300010003001", "000030000030000",
    "020002000200020", "001000101000100", "400100030001004", "001000101000100", "020002000200020",
    "000030000030000", "100300010003001", "003000101000300", "030002000200030", "400100040001004"};
constexpr int BonusSeptTuiles = 50;

// Points of a square's letter: a joker (upper case) is worth nothing.
int Points(char c)
{
    return c >= 'a' && c <= 'z' ? Valeurs[c - 'a'] : 0;
}

char Haute(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

} // namespace

struct RechercheExhaustive::Etat
{
    int y = 0;              // the line
    int debut = 0;          // its first square
    std::string mot;        // letters from the first square, upper case
    std::string surPlateau; // the same with the case they lie with
    int somme = 0;          // main word, letters with their premiums
    int facteur = 1;        // main word's multiplier
    int croises = 0;        // points of the cross words
    int poses = 0;          // tiles laid
    bool touche = false;    // touches a letter of the board (or the centre on a first move)
};

RechercheExhaustive::RechercheExhaustive(std::vector<std::string> mots, const ClsExpressions& verif)
    : mots_(std::move(mots)), verif_(verif)
{
    std::sort(mots_.begin(), mots_.end());
}

bool RechercheExhaustive::Prefixe(const std::string& debut) const
{
    // Some word is longer than `debut` and starts with it.
    auto it = std::upper_bound(mots_.begin(), mots_.end(), debut);
    return it != mots_.end() && it->compare(0, debut.size(), debut) == 0;
}

RechercheExhaustive::Coup RechercheExhaustive::Meilleur(const std::array<std::string, 15>& lignes,
                                                        const std::string& rack)
{
    premier_ = true;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const char c = lignes[y][x];
            grille_[x][y] = c == '.' ? '\0' : c;
            if (c != '.')
                premier_ = false;
        }
    tuiles_.fill(0);
    for (char c : rack)
        ++tuiles_[c == '?' ? 0 : c - 'a' + 1];
    nbTuiles_ = static_cast<int>(rack.size());
    meilleur_ = Coup();
    for (int sens = 0; sens < 2; ++sens) {
        vertical_ = sens == 1;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                // A word starts on a square with no letter before it.
                if (x > 0 && Case(x - 1, y))
                    continue;
                if (!Atteint(x, y))
                    continue;
                Etat e;
                e.y = y;
                e.debut = x;
                Ligne(e, x);
            }
    }
    return meilleur_;
}

bool RechercheExhaustive::Atteint(int x, int y) const
{
    // Whether the tiles laid from (x, y) along the line can reach a square that holds a letter
    // or has one beside it (the centre square on a first move).
    int libres = nbTuiles_;
    for (int c = x; c <= 14; ++c) {
        if (premier_ ? (c == 7 && y == 7)
                     : Case(c, y) || (y > 0 && Case(c, y - 1)) || (y < 14 && Case(c, y + 1)))
            return true;
        if (!Case(c, y) && --libres < 0)
            return false;
    }
    return false;
}

void RechercheExhaustive::Ligne(Etat& e, int c)
{
    if (c > 14)
        return;
    const char present = Case(c, e.y);
    if (present) {
        Etat suite = e;
        suite.mot += Haute(present);
        suite.surPlateau += present;
        suite.somme += Points(present);
        suite.touche = true;
        Pose(suite, c, 0, false);
        return;
    }
    if (nbTuiles_ == 0)
        return;
    for (int l = 1; l <= 26; ++l) {
        const char lettre = static_cast<char>('a' + l - 1);
        if (tuiles_[l] > 0) {
            --tuiles_[l];
            --nbTuiles_;
            Pose(e, c, lettre, false);
            ++tuiles_[l];
            ++nbTuiles_;
        }
        if (tuiles_[0] > 0) {
            --tuiles_[0];
            --nbTuiles_;
            Pose(e, c, lettre, true);
            ++tuiles_[0];
            ++nbTuiles_;
        }
    }
}

void RechercheExhaustive::Pose(Etat& e, int c, char lettre, bool joker)
{
    // lettre 0: square c already holds its letter, added by the caller.
    Etat suite = e;
    Etat& s = lettre ? suite : e;
    if (lettre) {
        const char pose = joker ? Haute(lettre) : lettre;
        const int x = vertical_ ? e.y : c;
        const int y = vertical_ ? c : e.y;
        const char prime = Primes[y][x];
        const int valeur = Points(pose) * (prime == '1' ? 2 : prime == '2' ? 3 : 1);
        const int facteur = prime == '3' ? 2 : prime == '4' ? 3 : 1;
        // The word across the line through this square, when it has neighbours.
        int haut = e.y;
        while (haut > 0 && Case(c, haut - 1))
            --haut;
        int bas = e.y;
        while (bas < 14 && Case(c, bas + 1))
            ++bas;
        if (bas > haut) {
            std::string croise;
            int somme = 0;
            for (int r = haut; r <= bas; ++r) {
                const char l = r == e.y ? pose : Case(c, r);
                croise += Haute(l);
                somme += r == e.y ? valeur : Points(l);
            }
            if (!verif_.SubWordIsTrue(croise, 0))
                return;
            s.croises += somme * facteur;
            s.touche = true;
        }
        s.mot += Haute(pose);
        s.surPlateau += pose;
        s.somme += valeur;
        s.facteur *= facteur;
        ++s.poses;
        if (premier_ && c == 7 && e.y == 7)
            s.touche = true;
    }
    const bool fin = c == 14 || !Case(c + 1, s.y);
    if (fin && s.poses > 0 && s.touche && s.mot.size() >= 2 && verif_.SubWordIsTrue(s.mot, 0)) {
        const int points = s.somme * s.facteur + s.croises + (s.poses == 7 ? BonusSeptTuiles : 0);
        if (points > meilleur_.points) {
            meilleur_.points = points;
            meilleur_.mot = s.surPlateau;
            meilleur_.x = vertical_ ? s.y : s.debut;
            meilleur_.y = vertical_ ? s.debut : s.y;
            meilleur_.vertical = vertical_;
        }
    }
    if (c < 14 && Prefixe(s.mot))
        Ligne(s, c + 1);
}
