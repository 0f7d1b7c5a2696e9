#include "EmbeddedWordLists.h"

#include "EmbeddedResource.h"

bool EmbeddedWordLists::Octets(PieceListes piece, std::string& octets)
{
    return EmbeddedResource::Load(Type(piece), Number(piece), octets);
}

QString EmbeddedWordLists::Type(PieceListes piece)
{
    switch (piece) {
    case PieceListes::Principale: return QStringLiteral("DICO");
    case PieceListes::Definitions: return QStringLiteral("M23");
    default: return QStringLiteral("DIC%1").arg(LongueurDeLaPiece(piece));
    }
}

int EmbeddedWordLists::Number(PieceListes piece)
{
    switch (piece) {
    case PieceListes::Principale: return 101;
    case PieceListes::Definitions: return 116;
    default: return 100 + LongueurDeLaPiece(piece);
    }
}
