#include "PoliceAjustee.h"

#include <QLabel>

void AjustePoliceSurUneLigne(QLabel* etiquette, double pointsMax)
{
    etiquette->setWordWrap(false);
    QFont police = etiquette->font();
    for (double points = pointsMax; points >= 6; points -= 0.25) {
        police.setPointSizeF(points);
        if (QFontMetrics(police).horizontalAdvance(etiquette->text()) <= etiquette->width())
            break;
    }
    etiquette->setFont(police);
}
