#include "partie/TourDeJeu.h"

#include "board/ClsWord.h"

void TourDeJeu::Commence()
{
    Score = 0;
    NumTour = 0;
    NumTirage = 1;
    TirageAffiche = 1;
    Historique.clear();
}

void TourDeJeu::Arrete()
{
    Score = 0;
    NumTirage = 0;
    TirageAffiche = 0;
    Historique.clear();
}

void TourDeJeu::NoteCoup(const ClsWord& w)
{
    ++NumTour;
    TirageAffiche = NumTirage;
    Historique.append(LigneHistorique(NumTirage, w));
    ++NumTirage;
}

QString TourDeJeu::LigneHistorique(int numero, const ClsWord& w)
{
    const QString mot = QString::fromLatin1(w.Express()).toUpper();
    return DeuxChiffres(numero) + u' ' + mot.leftJustified(15, u' ') +
           QString::number(w.CountP()).rightJustified(3, u' ');
}

QString TourDeJeu::DeuxChiffres(int numero)
{
    return QString::number(numero).rightJustified(2, u'0');
}
