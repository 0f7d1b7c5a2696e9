#include "SubJouerSon.h"

#include "CommonGlobals.h"
#include "EmbeddedResource.h"
#include "LecteurSon.h"

#include <string>

void SubJouerSon(int NumSon)
{
    if (OptSon == 0)
        return;
    // Sound 4 is never heard; the others are the resources SONS 101 to 106.
    if (NumSon < 1 || NumSon > 6 || NumSon == 4)
        return;
    std::string octets;
    if (!EmbeddedResource::Load(QStringLiteral("SONS"), 100 + NumSon, octets))
        return;
    SonBuffer = QByteArray(octets.data(), static_cast<qsizetype>(octets.size()));
    LecteurSon::Actuel().Joue(NumSon, SonBuffer);
}
