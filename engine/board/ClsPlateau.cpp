/*
 * Holds the board's squares. The constructor copies the premium grid into [x][y] order and binds
 * the word generator to the dictionary. Single-square reads and writes check bounds, and writes
 * through SubCase and SubCaserWord increment version_ so that state built on an older board can be
 * told apart. A cursor walks the occupied squares row by row, giving letter-first places. SubPlat
 * and Transpose exchange rows and columns and flip transposee_.
 */
#include "board/ClsPlateau.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"
#include "board/GrilleBonus.h"
#include "board/LecturePlace.h"

#include <stdexcept>
#include <utility>

ClsPlateau::ClsPlateau()
{
    // GrilleBonus is indexed [row][column], so reading it as [y][x] fills Bonus in the board's
    // [x][y] order.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            Bonus[x][y] = GrilleBonus[y][x];
    MesExpressions.SubDico(Dico.get());
}

void ClsPlateau::VerifieCase(int x, int y)
{
    if (x < 0 || x > 14 || y < 0 || y > 14)
        throw std::out_of_range("ClsPlateau: square outside the board");
}

std::string ClsPlateau::SubCase(int x, int y) const
{
    VerifieCase(x, y);
    const char c = Grille[x][y];
    return c ? std::string(1, c) : std::string();
}

void ClsPlateau::SubCase(int x, int y, std::string_view contenu)
{
    VerifieCase(x, y);
    // The cross-word letter sets index the letter tree with what the squares hold.
    if (!contenu.empty() && !EstLettre(contenu.front()))
        throw std::invalid_argument("SubCase: a square holds a letter A-Z or a-z, or nothing");
    // Only the first character is stored; "" empties the square.
    Grille[x][y] = contenu.empty() ? '\0' : contenu.front();
    // This write makes state cached for the previous version stale.
    ++version_;
}

char ClsPlateau::CodeBonus(int x, int y) const
{
    VerifieCase(x, y);
    return Bonus[x][y];
}

void ClsPlateau::ColonneAutour(int x, int y, int& haut, int& bas) const
{
    haut = y;
    // Square (x, y) itself is not tested. With letters on rows 5 and 6 of column x, an empty row 8
    // and y = 7, haut is 5 and bas stays 7.
    while (haut > 0 && Grille[x][haut - 1])
        --haut;
    bas = y;
    while (bas < 14 && Grille[x][bas + 1])
        ++bas;
}

std::string ClsPlateau::SubFindLet(bool Raz)
{
    if (Raz) {
        CurX = 0;
        CurY = 0;
        return {};
    }
    int x = 0;
    int y = 0;
    if (!CaseOccupeeSuivante(x, y))
        return {};
    return LecturePlace::Ecrit(true, y, x);
}

bool ClsPlateau::CaseOccupeeSuivante(int& x, int& y)
{
    // Once past the last row the cursor stays there until the next reset.
    while (CurY < 15) {
        // A finished row wraps to column 0 of the next one.
        if (CurX == 15) {
            ++CurY;
            CurX = 0;
            continue;
        }
        const char c = Grille[CurX][CurY];
        // The cursor is left one past the square found, so the next call resumes after it; hence x
        // = CurX - 1 below.
        ++CurX;
        if (c) {
            x = CurX - 1;
            y = CurY;
            return true;
        }
    }
    return false;
}

void ClsPlateau::SubPlat()
{
    EngineHost& host = Host();
    host.ProcessEvents();
    Cases transposee;
    for (int x = 0; x < 15; ++x)
        for (int y = 0; y < 15; ++y)
            transposee[y][x] = Grille[x][y];
    host.ProcessEvents();
    Grille = transposee;
    transposee_ = !transposee_;
    host.ProcessEvents();
}

void ClsPlateau::Transpose() noexcept
{
    // Only pairs with y > x are swapped, so each pair is exchanged once; a full sweep would swap
    // every pair back.
    for (int x = 0; x < 15; ++x)
        for (int y = x + 1; y < 15; ++y)
            std::swap(Grille[x][y], Grille[y][x]);
    transposee_ = !transposee_;
}

int ClsPlateau::SubTrouverLigne(std::string_view P) const
{
    const LecturePlace lu = LecturePlace::Lit(P);
    return lu.valide ? lu.ligne : -1;
}

int ClsPlateau::SubColumn(std::string_view P) const
{
    return LecturePlace::Lit(P).Colonne();
}

std::string ClsPlateau::GetMot(std::string_view P) const
{
    const LecturePlace lu = LecturePlace::LitNormalisee(P);
    const int colonne = lu.Colonne();
    std::string mot;
    if (colonne < 0)
        return mot;
    const int dx = lu.horizontal ? 1 : 0;
    const int dy = lu.horizontal ? 0 : 1;
    for (int x = colonne, y = lu.ligne; x <= 14 && y <= 14 && Grille[x][y]; x += dx, y += dy)
        mot += Majuscule(Grille[x][y]);
    return mot;
}

bool ClsPlateau::SubCaserWord(const ClsWord& w)
{
    const std::string& mot = w.Express();
    const LecturePlace lu = LecturePlace::LitNormalisee(w.Place());
    const int colonne = lu.Colonne();
    if (colonne < 0)
        return false;
    const int longueur = static_cast<int>(mot.size());
    // Horizontal from column 10, five letters end on column 14 (10 + 5 = 15, fits); six give 16
    // and are refused.
    if ((lu.horizontal ? colonne : lu.ligne) + longueur > 15)
        return false;
    // All letters are checked before any square is written, so a refused word leaves the board
    // unchanged.
    for (char c : mot)
        if (c != '-' && !EstLettre(c))
            return false;
    for (int i = 0; i < longueur; ++i) {
        const int x = lu.horizontal ? colonne + i : colonne;
        const int y = lu.horizontal ? lu.ligne : lu.ligne + i;
        Grille[x][y] = mot[i] == '-' ? '\0' : mot[i];
    }
    ++version_;
    return false;
}
