#include "Fenetres.h"
#include "Frm11Dem.h"
#include "FrmAbout.h"
#include "FrmBest.h"
#include "FrmPartie.h"
#include "FrmPlateau.h"
#include "ProgramEnd.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends when a window says so, not when its last visible window closes: between
    // two windows none may be visible.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows that live for the run, and the ways from one to the other.
    FrmPlateau plateau;
    FrmPartie partie;
    FrmBest best(&plateau);
    FrmAbout about(plateau);
    Fenetres::SetChargeurFrmPartie([&partie] { partie.Load(); });
    Fenetres::SetChargeurFrmPlateau([&plateau] { plateau.Load(); });
    Fenetres::SetChargeurFrmBest([&best] { best.Load(); });
    Fenetres::SetChargeurFrmAbout([&about] { about.Load(); });
    Frm11Dem demarrage;
    demarrage.Load();
    if (ProgramEnd::Requested())
        return ProgramEnd::ExitCode();
    return QApplication::exec();
}
