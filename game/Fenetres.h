#pragma once

#include <functional>

// How one window opens another. No window includes another's header: the program installs
// every window's loader here at start-up (the Programme of app/Programme.cpp, through
// ServicesProgramme::Installe), and a test installs its own. The windows of the run are the
// new-game window, the game window, the best-games list and the about box.
//
// A window with no loader installed (a test may leave some out) is met the same way by every
// caller:
// - a window opened over the caller (the best-games list, the about box) counts as opened and
//   closed at once: its Charge... returns false and the caller carries on;
// - a window the caller hands over to before going away (the new-game window, the game window)
//   would leave no window on screen: the program ends instead.
class Fenetres
{
public:
    using Chargeur = std::function<void()>;

    // An empty loader removes the window's.
    static void SetChargeurFrmPartie(Chargeur chargeur);
    static void SetChargeurFrmPlateau(Chargeur chargeur);
    static void SetChargeurFrmBest(Chargeur chargeur);
    static void SetChargeurFrmAbout(Chargeur chargeur);

    // Hand over to the window, or end the program when none is installed.
    static void ChargeFrmPartie();
    static void ChargeFrmPlateau();
    // Open the window over the caller; false when none is installed.
    static bool ChargeFrmBest();
    static bool ChargeFrmAbout();
};
