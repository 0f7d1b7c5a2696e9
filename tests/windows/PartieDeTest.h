#pragma once

#include "FrmPlateau.h"

#include "EnvironnementJeu.h"

#include <QPoint>

#include <functional>

#include <string>
#include <vector>

class ClsPlateau;

// A game window in the middle of a game, driven with the mouse: a small word list, the board of
// a game begun as "Débuter la partie" begins it, a rack put on the tiles as the tile-entry
// dialog leaves it, and tiles dragged with the left button (press, moves, release).
class PartieDeTest : public EnvironnementJeu
{
protected:
    void SetUp() override;

    // Loads `mots` (2 to 9 letters) as the dictionary, before the window binds its checker.
    static void ChargeMots(const std::vector<std::string>& mots);
    // Makes `mots` (sorted, all of one length from 10 to 15) the list of words of that length.
    static void ChargeListeLongue(const std::vector<std::string>& mots);
    // A new board, drawn, with the history, the score and the draw number of a new game.
    void NouvellePartie();
    // Writes `mot` into the board as a validated move at `place` (H8 or 8H).
    void Valide(const std::string& mot, const std::string& place);
    // Puts the letters of `rack` (lower case, "?" for a joker) on tiles 0.. in slots 0.., taking
    // them out of the pool.
    void PoseReglette(const std::string& rack);

    // Where a tile lies when it stands on square (column, row) or in rack slot s.
    static QPoint Case(int colonne, int ligne) { return {36 * colonne + 18, 36 * ligne + 17}; }
    static QPoint Fente(int s) { return {578 + 36 * s, 250}; }

    // Drags tile `index` with the left button so that its corner ends at `coin` (client area):
    // presses on the tile, moves the cursor there in steps while the tile follows, runs
    // `avantRelache` (to answer a dialog the drop opens), releases.
    void Glisse(int index, QPoint coin, const std::function<void()>& avantRelache = {});
    // Presses (or releases) `bouton` at the cursor's place, `point` of the client area.
    void Presse(QPoint point, Qt::MouseButton bouton = Qt::LeftButton);
    void Relache(QPoint point, Qt::MouseButton bouton = Qt::LeftButton);
    // Moves the cursor to `point` of the client area and lets the dragged tile follow.
    void Bouge(QPoint point);

    // Clicks "Valider le mot"; the tile-entry dialog that follows is answered with the tiles of
    // `prochainTirage` (none when the pool is empty), and the result box of the search that
    // follows is closed.
    void CliqueValider(const QString& prochainTirage = {});

    // Tiles on the board model, tiles with a Tag on the rack tiles, and the pool.
    int TotalDesJetons() const;
    // The 225 squares of the board as one string, "." for an empty square.
    std::string Carres() const;

    FrmPlateau fenetre_;
};
