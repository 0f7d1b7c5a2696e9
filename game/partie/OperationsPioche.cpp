#include "partie/OperationsPioche.h"

#include <algorithm>

namespace OperationsPioche {
int Retire(QString& pioche, const QString& lettre)
{
    const qsizetype position = lettre.isEmpty() ? -1 : pioche.indexOf(lettre);
    if (position < 0)
        return 0;
    pioche.remove(position, 1);
    return static_cast<int>(position) + 1;
}

void Remet(QString& pioche, int position, const QString& lettre)
{
    pioche.insert(std::clamp<qsizetype>(position - 1, 0, pioche.size()), lettre);
}
} // namespace OperationsPioche
