#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class ClsWord;

// The course of the game in the game window: its score, the moves validated, the number of the
// next history line, the history itself and the count of placements the last search found. The
// window's handlers change it, then the window shows it in one step (FrmPlateau::AfficheTour);
// nothing of it is read back from a control.
class TourDeJeu
{
public:
    int Score = 0;              // points of the moves validated
    int NumTour = 0;            // moves validated in the game
    int NumTirage = 0;          // number of the next history line
    int TirageAffiche = 0;      // draw number on show: the last line written, 1 before any
    QStringList Historique;     // one line per validated move, oldest first
    int32_t NbCoupsTrouves = 0; // placements found by the last search, 0 when none

    // A new game: no point, no move, no line; the first line will be numbered 1.
    void Commence();
    // A stopped game: no point, no line, draw number 0.
    void Arrete();
    // Counts the validated move w and writes its history line.
    void NoteCoup(const ClsWord& w);

    // The history line of move w numbered `numero`: the number on two digits at least, a blank,
    // the word in upper case padded to 15 characters, the points right-aligned on 3.
    static QString LigneHistorique(int numero, const ClsWord& w);
    // A draw number with at least two digits.
    static QString DeuxChiffres(int numero);
};
