#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A line of the best-games file bestsco.ret, in the program folder: the score left-aligned in 7
// characters, the game name in 18 (each followed by at least one blank), three blanks, the date
// "dd/mm/yy", three blanks, the time "hh:mm". A score of at most six digits and a name of at most
// 15 characters give 44 characters.
class LigneScore
{
public:
    // The file in the program folder CheminProg.
    static QString Chemin();
    // The line of a game scoring `score` (the text shown), named `nom`, recorded at `quand`.
    static QString Construit(const QString& score, const QString& nom, const QDateTime& quand);
    // The score that the first `longueur` characters of a line form: the absolute value of a
    // whole number, with blanks around it; nothing when they form no number.
    static std::optional<int> Score(const QString& ligne, int longueur);
};
