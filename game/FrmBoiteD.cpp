#include "FrmBoiteD.h"

#include "BackColor.h"
#include "CommonGlobals.h"
#include "FrmPlateau.h"
#include "MousePointer.h"
#include "ScreenMetrics.h"
#include "Twips.h"
#include "WindowLock.h"

#include <QApplication>
#include <QLabel>

FrmBoiteD::FrmBoiteD(FrmPlateau& plateau)
    : FormDialog(&plateau, TitleBar::CaptionAndClose), plateau_(plateau)
{
}

void FrmBoiteD::Load()
{
    ConstruitControles();
    Relie();
    Form_Load();
}

void FrmBoiteD::Form_Load()
{
    setWindowTitle(TitreProg);
    const QSize cadre = frameGeometry().size();
    const double gauche = (ScreenMetrics::WidthTwips() - Twips::FromPixels(cadre.width())) / 2.0;
    const double haut = (ScreenMetrics::HeightTwips() - Twips::FromPixels(cadre.height())) / 4.0;
    move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
    MousePointer::ScreenDefault();
    WindowLock::SetEnabled(plateau_, true);
    SetBackColor(plateau_.LblIndic, QColor(192, 192, 192));
    SetForeColor(plateau_.LblIndic, QApplication::palette().color(QPalette::ButtonText));
    plateau_.LblIndic->clear();
}

void FrmBoiteD::SetHeightTwips(int twips)
{
    winId();
    int cadre = frameGeometry().height() - height();
    // A window manager tells the frame only once the box is on screen: until then the game
    // window's frame, drawn alike, stands for it.
    if (cadre == 0)
        cadre = plateau_.frameGeometry().height() - plateau_.height();
    setFixedHeight(Twips::ToPixels(twips) - cadre);
}

void FrmBoiteD::CmdQ_Click()
{
    done(QDialog::Accepted);
}

void FrmBoiteD::Foc_Click()
{
    done(QDialog::Accepted);
}

void FrmBoiteD::ChkShowDef_Click()
{
    // Whatever the state of the box: definitions stay off until the defaults come back.
    OptDefMots23 = 0;
}

bool FrmBoiteD::Fermeture()
{
    done(QDialog::Accepted);
    return true;
}
