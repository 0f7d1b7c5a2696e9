#pragma once

// Reading files and loading the word lists and definitions of the source tree (or of another
// folder) as the program's own: shared by the benchmark programs and the tests.

#include "ChargementListes.h"

#include <string>

// Reads a file whole; false when it cannot be read.
bool LitFichier(const std::string& chemin, std::string& contenu);

// The word lists of the source tree, and its definitions file.
std::string DossierListesDuSource();
std::string FichierDefinitionsDuSource();

// The pieces as files: mots02a09.txt, mots10.txt ... mots15.txt of a folder of word lists, and
// a definitions file.
class DossierListes : public SourceListes
{
public:
    explicit DossierListes(std::string dossier = DossierListesDuSource(),
                           std::string definitions = FichierDefinitionsDuSource());

    bool Octets(PieceListes piece, std::string& octets) override;
    // The file a piece is read from.
    std::string Chemin(PieceListes piece) const;

private:
    std::string dossier_;
    std::string definitions_;
};

// Loads one piece from `source`; on failure writes why on stderr and returns false.
bool ChargePieceOuDit(PieceListes piece, DossierListes& source);

// Loads every piece from `dossier` (the definitions from the source tree); on failure writes
// why on stderr and returns false.
bool ChargeListesMots(const std::string& dossier = DossierListesDuSource());
