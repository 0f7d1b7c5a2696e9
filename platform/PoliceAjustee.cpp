#include "PoliceAjustee.h"

#include "CheckBox.h"

#include <QLabel>

namespace {
QFont PoliceQuiTient(QFont police, const QString& texte, int largeur, double pointsMax)
{
    for (double points = pointsMax; points >= 6; points -= 0.25) {
        police.setPointSizeF(points);
        if (QFontMetrics(police).horizontalAdvance(texte) <= largeur)
            break;
    }
    return police;
}
} // namespace

void AjustePoliceSurUneLigne(QLabel* etiquette, double pointsMax)
{
    etiquette->setWordWrap(false);
    etiquette->setFont(
        PoliceQuiTient(etiquette->font(), etiquette->text(), etiquette->width(), pointsMax));
}

void AjustePoliceSurUneLigne(CheckBox* caseACocher, double pointsMax)
{
    caseACocher->setFont(PoliceQuiTient(caseACocher->font(), caseACocher->text(),
                                        caseACocher->CaptionWidth(), pointsMax));
}
