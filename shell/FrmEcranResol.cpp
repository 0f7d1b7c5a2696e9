#include "FrmEcranResol.h"

#include "CheckBox.h"
#include "CommonGlobals.h"
#include "Fenetres.h"
#include "PictureButton.h"
#include "ProgramEnd.h"
#include "RichTextBox.h"
#include "ScreenMetrics.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QLabel>

FrmEcranResol::FrmEcranResol(QWidget* parent) : FormDialog(parent, TitleBar::CaptionAndClose)
{
    ConstruitControles();
    Relie();
}

void FrmEcranResol::Load()
{
    Form_Load();
}

void FrmEcranResol::Form_Load()
{
    Rtb1->LoadFile(CheminProg + QStringLiteral("lecran.rtf"));
    TimReso->SetInterval(100);
}

void FrmEcranResol::TimReso_Timer()
{
    TimReso->SetInterval(0);
    const double hauteurPixels =
        static_cast<double>(ScreenMetrics::HeightTwips()) / Twips::PerPixel;
    if (OptResolutionE == 1 || hauteurPixels >= 700) {
        PasseLaMain();
        return;
    }
    PlaceFenetre();
    setWindowTitle(TitreProg);
    LblVer->setText(QStringLiteral("Version ") + VersionProg);
    show();
    Foc->setFocus();
}

void FrmEcranResol::PlaceFenetre()
{
    const QSize cadre = frameGeometry().size();
    const double largeur = Twips::FromPixels(cadre.width());
    const double hauteur = Twips::FromPixels(cadre.height());
    const double gauche = (ScreenMetrics::WidthTwips() - largeur) / 2;
    const double haut = (ScreenMetrics::HeightTwips() - hauteur) / 3 - 500;
    move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
}

void FrmEcranResol::CmdContinuer_Click()
{
    PasseLaMain();
}

void FrmEcranResol::ChkResolution_Click()
{
    if (ChkResolution->checkState() != Qt::Checked)
        return;
    OptResolutionE = 1;
    PasseLaMain();
}

void FrmEcranResol::CmdQuitter_Click()
{
    ProgramEnd::End(0);
}

void FrmEcranResol::Foc_Click()
{
    ProgramEnd::End(0);
}

bool FrmEcranResol::Fermeture()
{
    ProgramEnd::End(0);
    return true;
}

// Loads the new-game window and unloads this one.
void FrmEcranResol::PasseLaMain()
{
    Fenetres::ChargeFrmPartie();
    hide();
}
