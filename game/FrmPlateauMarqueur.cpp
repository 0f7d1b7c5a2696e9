#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "Ligne.h"
#include "StepTimer.h"

#include <QLabel>

#include <cmath>

// The marker of the suggested square: a framed arrow on the first square of the word, two guide
// lines from the board's top and left edges, and its blink.

void FrmPlateau::SubPositionSolution(int c, int r)
{
    if (OptEncadrement == 0)
        return;
    // The centre of the column and of the row; the guide lines keep their outer ends.
    const int centreX = 36 * (c - 1) + 19;
    const int centreY = 36 * r + 19;
    if (c == 1)
        LinVy->hide();
    if (r == 0)
        LinVx->hide();
    // The marker is centred on the square's centre, one pixel lower; halves go to the even pixel.
    const double gauche = centreX - ImgXY->width() / 2.0;
    const double haut = centreY - ImgXY->height() / 2.0 + 1;
    ImgXY->move(static_cast<int>(std::lrint(gauche)), static_cast<int>(std::lrint(haut)));
    // Each line stops at the edge of the square's cell.
    LinVx->SetPoints(QLine(centreX, LinVx->Points().y1(), centreX, centreY - 19));
    LinVy->SetPoints(QLine(LinVy->Points().x1(), centreY, centreX - 19, centreY));
    if (c != 1)
        LinVy->show();
    if (r != 0)
        LinVx->show();
    // The first word crosses the centre square: from column 8 it runs down, along row H across.
    if (Tour.NumTour == 0) {
        if (c == 8 && r != 7)
            SensMeilleur = 1;
        else if (r == 7 && c != 8)
            SensMeilleur = 0;
    }
    ImgXY->show();
}

void FrmPlateau::TimCligno_Timer()
{
    // Without framing no marker was placed: a blink would show it on an earlier suggestion.
    if (Cligno > 8 || PiocheVide || OptEncadrement == 0) {
        Cligno = 0;
        ImgXY->hide();
        TimCligno->SetInterval(0);
        return;
    }
    ++Cligno;
    ImgXY->setVisible(ImgXY->isHidden());
    if (Cligno > 3) {
        Cligno = 0;
        ImgXY->show();
        TimCligno->SetInterval(0);
    }
}
