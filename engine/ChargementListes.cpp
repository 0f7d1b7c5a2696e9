#include "ChargementListes.h"

#include "EngineGlobals.h"
#include "lexicon/ClsDico.h"
#include "lexicon/WordListFormat.h"
#include "search/MotsLongs.h"

#include <memory>

int LongueurDeLaPiece(PieceListes piece)
{
    switch (piece) {
    case PieceListes::Mots10: return 10;
    case PieceListes::Mots11: return 11;
    case PieceListes::Mots12: return 12;
    case PieceListes::Mots13: return 13;
    case PieceListes::Mots14: return 14;
    case PieceListes::Mots15: return 15;
    case PieceListes::Principale:
    case PieceListes::Definitions: break;
    }
    return 0;
}

ResultatChargement ChargePiece(PieceListes piece, SourceListes& source, std::string& erreur)
{
    erreur.clear();
    std::string octets;
    if (!source.Octets(piece, octets))
        return ResultatChargement::Introuvable;
    if (piece == PieceListes::Principale) {
        Dico = std::make_unique<ClsDico>();
        if (Dico->DictionaryOrg(octets))
            return ResultatChargement::Chargee;
        erreur = Dico->ErreurListe();
        return ResultatChargement::Refusee;
    }
    if (piece == PieceListes::Definitions) {
        M23 = DecoupeDefinitions(octets);
        return ResultatChargement::Chargee;
    }
    const int longueur = LongueurDeLaPiece(piece);
    ListeLongue& liste = *ListeDeLongueur(longueur);
    if (!ChargeListeLongue(octets, longueur, liste, erreur))
        return ResultatChargement::Refusee;
    MotsLongs::Indexe(liste);
    return ResultatChargement::Chargee;
}

ResultatChargement ChargeListes(SourceListes& source, PieceListes& fautive, std::string& erreur)
{
    for (const PieceListes piece : ToutesLesPieces) {
        const ResultatChargement r = ChargePiece(piece, source, erreur);
        if (r != ResultatChargement::Chargee) {
            fautive = piece;
            return r;
        }
    }
    return ResultatChargement::Chargee;
}
