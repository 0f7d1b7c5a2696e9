#pragma once

#include "EnvironnementFenetres.h"
#include "StepTimer.h"

#include <QTest>
#include <QUrl>

#include <vector>

// Records the addresses the program hands to the desktop (help page, web pages, mail requests).
struct OuverturesUrl
{
    std::vector<QUrl> urls;
    bool accepte = true; // what the desktop answers
};

// The window environment plus what the game window and the new-game window read: the start
// values of start-up, the default options, the game's constants, the shell windows' loaders
// counted instead of run, and the addresses handed to the desktop recorded instead of opened.
class EnvironnementJeu : public EnvironnementFenetres
{
protected:
    void SetUp() override;

    // Loads a window that shows itself by its TimDeb step (the game window, the new-game
    // window) and waits until it does.
    template <class Fenetre> void Affiche(Fenetre& fenetre)
    {
        fenetre.Load();
        ASSERT_FALSE(fenetre.isVisible()) << "hidden until its start step";
        ASSERT_EQ(fenetre.TimDeb->Interval(), 100);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre.isVisible(); }, 5000));
        ASSERT_EQ(fenetre.TimDeb->Interval(), 0);
    }

    OuverturesUrl ouvertures_;
    int chargementsBest_ = 0;
    int chargementsAbout_ = 0;
};
