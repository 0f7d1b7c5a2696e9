#pragma once

#include "ButtonsOnlyDialog.h"

class QLabel;
class QLineEdit;
class StepTimer;

// The joker letter dialog: a small caption-less modal window over the game window in which the
// user types the letter a joker plays. A letter A-Z (typed in either case) is shown in upper case,
// stored in LettreJoker, and the window closes itself 250 ms later; any other key is refused
// without a word. Erased within those 250 ms, the letter gives "Nul". The window is moved by
// dragging its background or its question, and closes only through its timer.
class FrmJoc : public ButtonsOnlyDialog
{
    Q_OBJECT

public:
    // A new window placed over `plateau` (the game window).
    explicit FrmJoc(QWidget* plateau);

    // Shows a new window modally over `plateau` and returns once it has closed, the letter in
    // LettreJoker (which the caller empties first).
    static void Montre(QWidget* plateau);

    void Form_Load();
    void TxtJok_Change();
    void TimQuit_Timer();

    QLabel* ImgFond;
    QLabel* Lbl;
    QLineEdit* TxtJok;
    QLabel* Image1;
    StepTimer* TimQuit;

private:
    void ConstruitControles();

    QWidget* plateau_;
};
