#pragma once

#include <QString>

// Opens a file, an address or a mail request with the user's program for it (browser, mail
// program, the program that opens that kind of file). An address keeps its scheme ("https:",
// "mailto:"); anything else is a file, taken from the current folder when its path is
// relative. Nothing is reported: when the desktop cannot open the target, nothing more is
// tried, and an empty target opens nothing.
void SubShellOpen(const QString& Cible);
