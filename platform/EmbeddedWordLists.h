#pragma once

#include "ChargementListes.h"

#include <QString>

// The word lists and definitions as the program embeds them: the main list ":/DICO/101", the
// lists of 10 ... 15 letters ":/DIC10/110" ... ":/DIC15/115", the definitions ":/M23/116".
class EmbeddedWordLists : public SourceListes
{
public:
    bool Octets(PieceListes piece, std::string& octets) override;

    // The resource type and number of a piece.
    static QString Type(PieceListes piece);
    static int Number(PieceListes piece);
};
