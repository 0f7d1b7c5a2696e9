#pragma once

#include "EnvironnementJeu.h"
#include "FrmBoiteD.h"
#include "FrmPlateau.h"

#include <QString>

#include <functional>
#include <string>

// What the result box showed while it was open, and the game window at that moment.
struct VueBoiteD
{
    int ouvertures = 0;
    QString titre;
    QPoint coin;            // the box's place on the screen
    bool resultats = false; // the result lines visible
    QString mot, position, points;
    bool messageVisible = false;
    QString message;
    bool definitionVisible = false;
    QString definition;
    bool caseVisible = false;
    int hauteur = 0; // pixels, frame included
    QSize client;
    int hautFermer = 0;
    bool plateauActif = false;
    QString indic;
};

// The game window shown, the shipped word lists and definitions loaded, the program's engine
// host installed, and a fresh board model for the window's search.
class EnvironnementPartie : public EnvironnementJeu
{
protected:
    void SetUp() override;

    // Runs `lance` (a search by default), reads the result box while it is open, lets
    // `dansLaBoite` act on it, then closes it with "Fermer" if it is still open.
    VueBoiteD Cherche(const std::function<void(FrmBoiteD&)>& dansLaBoite = {},
                      const std::function<void()>& lance = {});

    FrmPlateau fenetre_;
};
