#include "partie/TextePioche.h"

#include <cmath>

namespace TextePioche {
QString Construit(const std::string& distribution)
{
    QString pioche;
    for (size_t i = 0; i + 2 < distribution.size(); i += 3) {
        const int nombre = std::stoi(distribution.substr(i, 2));
        pioche += QString(nombre, QChar::fromLatin1(distribution[i + 2]));
    }
    return pioche;
}

QString Affichage(const QString& pioche)
{
    const qsizetype n = pioche.size();
    if (n <= 33)
        return QStringLiteral("\r\n") + pioche;
    const auto k = static_cast<qsizetype>(std::lrint(static_cast<double>(n) / 3));
    return pioche.left(k) + QStringLiteral("\r\n") + pioche.mid(k, k) + QStringLiteral("\r\n") +
           pioche.right(n - 2 * k);
}
} // namespace TextePioche
