#pragma once

// The settings file Option.ret in CheminProg: nine lines, Windows-1252, each ended by CR LF:
// OptMessages, OptLigne2, OptLigne3, "SonYes"/"SonNo", "DureeYes"/"DureeNo", "Img plateau n",
// "Def mots 23 n", "Encadrement n", "ResolutionE n" (of the last four only the last character
// is read back).

#include <QString>

// The file in the program folder.
QString CheminFichierOptions();

// The nine options' defaults: "Oui", 3, 120, True, True, 2, 1, 1, 0.
void OptionsParDefaut();

// Reads the file into the nine options. A value that does not convert (a number line that is
// not a number, a last character that is not a digit) stops the reading: the options read so
// far keep their new values, the others keep theirs. Any other failure (no file, fewer than
// nine lines, a number too large for its option) gives all nine defaults. A board style other
// than 2, 3 or 4 read from the file is taken as 2.
void LitFichierOptions();

// Writes the nine options, replacing the file whole; false when it could not be written (the
// previous file is then left as it was).
bool EcritFichierOptions();

// Writes the nine options as the program ends; when they could not be written, tells the user
// in a message box that the options of this run are lost (the previous file stays as it was).
void EcritFichierOptionsEnSortant();
