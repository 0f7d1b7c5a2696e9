#pragma once

#include "TextFile.h"

#include <QString>

// What the user is told when one of the program's files could not be read or written.
namespace EchecFichier {
// The reason of the failure in French for the usual cases (full disk, access refused, not a
// file or a name leading through a file as through a folder, no such file, a file too large),
// otherwise the system's own text.
QString Raison(const TextFile::Failure& echec);

// "Erreur interne `numero` - ", a number, six blanks, CR LF, a text, six blanks. A write refused
// to a read-only file or folder gives 75 and "Fichier uniquement en lecture."; a file that
// could not be read gives the system's number and "Le fichier ne peut pas être lu. " with the
// reason; any other failure gives the system's number and the reason.
QString ErreurInterne(int numero, const TextFile::Failure& echec);
} // namespace EchecFichier
