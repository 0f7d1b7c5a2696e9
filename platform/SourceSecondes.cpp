#include "SourceSecondes.h"

namespace {
SourceSecondes* installee = nullptr;
}

SourceSecondes* SourceSecondes::Installee()
{
    return installee;
}

void SourceSecondes::Installe(SourceSecondes* source)
{
    installee = source;
}

void SourceSecondes::Avance(int secondes)
{
    for (int i = 0; i < secondes; ++i)
        emit Seconde();
}
