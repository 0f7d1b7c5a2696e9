#pragma once

#include <functional>

// The windows of the application shell that other windows open (the new-game window, the
// best-games list, the about box). The game layer does not know them: the program installs
// their loaders at start-up, and a test installs its own.
class FenetresShell
{
public:
    using Chargeur = std::function<void()>;

    static void SetChargeurFrmPartie(Chargeur chargeur);
    static void SetChargeurFrmBest(Chargeur chargeur);
    static void SetChargeurFrmAbout(Chargeur chargeur);

    // Each returns false when no loader is installed (the window is not part of the program
    // yet); the caller then carries on as if the window had been closed at once.
    static bool ChargeFrmPartie();
    static bool ChargeFrmBest();
    static bool ChargeFrmAbout();
};
