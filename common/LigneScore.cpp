#include "LigneScore.h"

#include "CommonGlobals.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {
// Blanks added one at a time, at least one, until the text is `largeur` characters long.
QString Complete(QString texte, int largeur)
{
    do
        texte += u' ';
    while (texte.size() < largeur);
    return texte;
}
} // namespace

QString LigneScore::Chemin()
{
    return CheminProg + QStringLiteral("bestsco.ret");
}

QString LigneScore::Construit(const QString& score, const QString& nom, const QDateTime& quand)
{
    const QString troisBlancs(3, u' ');
    return Complete(score, 7) + Complete(nom, 18) + troisBlancs +
           quand.toString(QStringLiteral("dd/MM/yy")) + troisBlancs +
           quand.toString(QStringLiteral("hh:mm"));
}

std::optional<int> LigneScore::Score(const QString& ligne, int longueur)
{
    static const QRegularExpression nombre(QStringLiteral("^[ \\t]*[+-]?([0-9]{1,9})[ \\t]*$"));
    const QRegularExpressionMatch trouve = nombre.match(ligne.left(longueur));
    if (!trouve.hasMatch())
        return std::nullopt;
    return trouve.captured(1).toInt();
}
