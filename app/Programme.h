#pragma once

#include "Frm11Dem.h"
#include "FrmAbout.h"
#include "FrmBest.h"
#include "FrmPartie.h"
#include "FrmPlateau.h"

// The windows that live for the whole run and the ways from one to the other, as the program
// starts them: the game window and the new-game window wait to be loaded, the start-up window
// is loaded by Demarre().
class Programme
{
public:
    Programme();
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    // Loads the start-up window. False when the start-up already ended the program: the event
    // loop must not start then.
    bool Demarre();

    FrmPlateau Plateau;
    FrmPartie Partie;
    FrmAbout About{Plateau};
    FrmBest Best{&Plateau};
    Frm11Dem Demarrage;
};
