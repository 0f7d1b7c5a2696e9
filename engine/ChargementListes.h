#pragma once

#include <string>

// The pieces the start-up loads into the engine's values, in loading order: the main list into
// the letter tree (Dico), the lists of 10 ... 15 letters (M10 ... M15), then the definitions of
// the two- and three-letter words (M23).
enum class PieceListes
{
    Principale,
    Mots10,
    Mots11,
    Mots12,
    Mots13,
    Mots14,
    Mots15,
    Definitions
};

inline constexpr PieceListes ToutesLesPieces[] = {
    PieceListes::Principale, PieceListes::Mots10, PieceListes::Mots11, PieceListes::Mots12,
    PieceListes::Mots13,     PieceListes::Mots14, PieceListes::Mots15, PieceListes::Definitions};

// Length of the words of a long list (10 ... 15); 0 for the main list and the definitions.
int LongueurDeLaPiece(PieceListes piece);

// Where the bytes of each piece come from (the program's embedded resources, files...).
class SourceListes
{
public:
    virtual ~SourceListes() = default;
    // Reads the piece whole; false when it cannot be found or read.
    virtual bool Octets(PieceListes piece, std::string& octets) = 0;
};

enum class ResultatChargement
{
    Chargee,
    Introuvable, // the source has no such piece
    Refusee      // the piece breaks its format; `erreur` says why
};

// Reads one piece from `source` and loads it. The main list makes a new Dico (left empty when
// the list is refused, the tree's progress reported to the engine host); a long list replaces
// its list only when it keeps the format; the definitions replace M23. `erreur` is French,
// Windows-1252.
ResultatChargement ChargePiece(PieceListes piece, SourceListes& source, std::string& erreur);

// Loads every piece in order and stops at the first that fails, naming it in `fautive`.
ResultatChargement ChargeListes(SourceListes& source, PieceListes& fautive, std::string& erreur);
