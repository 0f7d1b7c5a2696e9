// Scoring of a placement along a row of the board.
#include "board/ClsPlateau.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"
#include "board/LecturePlace.h"

#include <stdexcept>

namespace {
constexpr int BonusSeptJetons = 50;

} // namespace

int ClsPlateau::SubScoreLetters(char c) const
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 'a' ? ValeurLettre.at(code - 'a') : 0;
}

int ClsPlateau::ValeurCase(char c, int x, int y, int& multiplicateur) const
{
    // Value of the letter c on square (x, y) in the trial; a premium counts only for a new tile.
    int v = SubScoreLetters(c);
    if (Grille[x][y])
        return v;
    switch (Bonus[x][y]) {
    case '1': return 2 * v;
    case '2': return 3 * v;
    case '3': multiplicateur *= 2; break;
    case '4': multiplicateur *= 3; break;
    default: break;
    }
    return v;
}

int ClsPlateau::MotsCroises(const std::string& Mot, int x0, int y) const
{
    // The trial differs from the board only on row y, where the word lies: the column words
    // through its new tiles are the board's letters above and below and the new tile.
    int total = 0;
    for (int i = 0; i < static_cast<int>(Mot.size()); ++i) {
        const int x = x0 + i;
        if (Grille[x][y] || !Mot[i] || Mot[i] == '?')
            continue;
        int haut = 0;
        int bas = 0;
        ColonneAutour(x, y, haut, bas);
        if (bas == haut)
            continue;
        int somme = 0;
        int multiplicateur = 1;
        for (int r = haut; r <= bas; ++r)
            somme +=
                r == y ? ValeurCase(Mot[i], x, r, multiplicateur) : SubScoreLetters(Grille[x][r]);
        total += somme * multiplicateur;
    }
    return total;
}

void ClsPlateau::SubCalculScore(std::string& Mot, std::string_view P, int& Score)
{
    Host().ProcessEvents();
    const int y = SubTrouverLigne(P);
    const int x0 = SubColumn(P);
    const int longueur = static_cast<int>(Mot.size());
    if (y < 0 || x0 < 0 || x0 + longueur > 15)
        throw std::out_of_range("SubCalculScore: the word does not fit on the row");

    // The trial board is the board with the word laid on row y; it is read in place.
    int nouvelles = 0;
    for (int i = 0; i < longueur; ++i) {
        if (Grille[x0 + i][y])
            Mot[i] = Grille[x0 + i][y];
        else
            ++nouvelles;
    }
    const auto essai = [&](int x) { return x < x0 + longueur ? Mot[x - x0] : Grille[x][y]; };

    // The main word runs on to the first empty square, letters lying after the word included.
    int multiplicateur = 1;
    int somme = 0;
    for (int x = x0; x <= 14 && essai(x); ++x)
        somme += ValeurCase(essai(x), x, y, multiplicateur);
    Score =
        somme * multiplicateur + MotsCroises(Mot, x0, y) + (nouvelles == 7 ? BonusSeptJetons : 0);
}

std::string ClsPlateau::SubTurnPlace(std::string_view P) const
{
    // Row r, column c on one board is row c, column r on the other.
    const LecturePlace lu = LecturePlace::Lit(P);
    return LecturePlace::Ecrit(!lu.horizontal, lu.Colonne(), lu.ligne);
}

std::string ClsPlateau::PlaceDuCoup(std::string_view P, int Tourne) const
{
    return Tourne == 0 ? std::string(P) : SubTurnPlace(P);
}

void ClsPlateau::VarianteJoker(const std::string& essai, std::string_view P, int Tourne, ClsWord& w)
{
    // An equal score replaces the record: the last of equal variants wins.
    std::string mot = essai;
    int score = 0;
    SubCalculScore(mot, P, score);
    if (score >= w.CountP()) {
        w.Express(mot);
        w.CountP(score);
        w.Place(PlaceDuCoup(P, Tourne));
        w.Sens(Tourne == 0 ? 0 : 1);
    }
}

void ClsPlateau::PlaceJokers(std::string& essai, std::string_view jokers, int x0, int y,
                             std::string_view P, int Tourne, ClsWord& w)
{
    // The first joker letter goes in turn on every square of the word that shows it and is
    // empty on the board, the next one likewise on the squares left; each placing is scored.
    if (jokers.empty()) {
        VarianteJoker(essai, P, Tourne, w);
        return;
    }
    for (size_t i = 0; i < essai.size(); ++i) {
        if (essai[i] != jokers[0] || Grille[x0 + static_cast<int>(i)][y])
            continue;
        essai[i] = Majuscule(essai[i]);
        PlaceJokers(essai, jokers.substr(1), x0, y, P, Tourne, w);
        essai[i] = jokers[0];
    }
}

ClsWord ClsPlateau::SubScoreH(std::string_view Mot, std::string_view P, int Tourne)
{
    ClsWord w;
    const size_t blanc = Mot.find(' ');
    if (blanc == std::string_view::npos) {
        // The record starts at 0 points: the one variant is always taken.
        VarianteJoker(std::string(Mot), P, Tourne, w);
        return w;
    }

    std::string base(Mot.substr(0, blanc));
    const size_t ouvre = Mot.find('(', blanc);
    const size_t ferme = Mot.find(')', ouvre == std::string_view::npos ? blanc : ouvre);
    const std::string_view jokers = ouvre == std::string_view::npos
                                        ? std::string_view()
                                        : Mot.substr(ouvre + 1, ferme - ouvre - 1);
    const int y = SubTrouverLigne(P);
    const int x0 = SubColumn(P);
    if (y < 0 || x0 < 0 || x0 + static_cast<int>(base.size()) > 15)
        throw std::out_of_range("SubScoreH: the word does not fit on the row");
    // A note of one or two jokers; any other leaves the record empty.
    if (jokers.size() == 1 || jokers.size() == 2)
        PlaceJokers(base, jokers, x0, y, P, Tourne, w);
    return w;
}
