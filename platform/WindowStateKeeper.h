#pragma once

class QWidget;

// Keeps a window whose design has no minimise or maximise box from staying minimised or
// maximised: a window manager that puts those boxes on its title bar all the same (openbox does,
// whatever the window asks for, and minimising a modal box there hides every window of the
// program) gets the window back as it was at once.
namespace WindowStateKeeper {
// Watches `fenetre` from now on, for as long as it lives.
void Install(QWidget* fenetre);
} // namespace WindowStateKeeper
