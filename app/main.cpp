#include "ProgramEnd.h"
#include "Programme.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends when a window says so, not when its last visible window closes: between
    // two windows none may be visible.
    QApplication::setQuitOnLastWindowClosed(false);
    Programme programme;
    if (!programme.Demarre())
        return ProgramEnd::ExitCode();
    return QApplication::exec();
}
