#include "FrmAbout.h"

#include "Bureau.h"
#include "CommonGlobals.h"
#include "FabriqueControles.h"
#include "FrmMail.h"
#include "PictureButton.h"
#include "RichTextBox.h"
#include "ScreenMetrics.h"
#include "SiteWeb.h"
#include "Twips.h"
#include "WindowLock.h"

#include <QLabel>
#include <QUrl>
#include <QWindow>

FrmAbout::FrmAbout(QWidget& fenetreJeu, QWidget* parent)
    : FormDialog(parent, TitleBar::None), fenetreJeu_(fenetreJeu),
      mail_(std::make_unique<FrmMail>())
{
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::Load()
{
    // The controls of an earlier load go; the object stays.
    ChargeControles();
    Form_Load();
    // Kept above the game window, without being its child: a child would be disabled with it.
    winId();
    if (QWindow* jeu = fenetreJeu_.windowHandle())
        windowHandle()->setTransientParent(jeu);
    MontreAvecFocus(Foc);
}

void FrmAbout::Unload()
{
    hide();
    Form_Unload();
}

void FrmAbout::Form_Load()
{
    setFixedSize(Twips::ToPixels(Sha1->width() * Twips::PerPixel + 210),
                 Twips::ToPixels(Sha1->height() * Twips::PerPixel + 210));
    FabriqueControles::BordureFixe(this);
    PlaceFenetre();
    WindowLock::SetEnabled(fenetreJeu_, false);
    Sha1->move(Sha1->x(), Twips::ToPixels(60));
    LblVer->setText(QStringLiteral("Version ") + VersionProg);
    LblU->setText(QStringLiteral("Programme d'aide pour le jeu de vocarel"));
    TexteMsg = QStringLiteral("Logiciel gratuit, fourni sans aucune garantie.") + RetourLigne +
               QStringLiteral("Son utilisation vaut acceptation des conditions") + RetourLigne +
               QStringLiteral("d'utilisation reproduites ci-dessous.");
    LblT->setText(TexteMsg);
    LblS->setText(QStringLiteral("Copie et diffusion libres et gratuites,") + RetourLigne +
                  QStringLiteral("sans modification et sans vente."));
    // A missing or unreadable document leaves the box empty.
    Rtb1->LoadFile(CheminProg + QStringLiteral("Licence.rtf"));
}

// Centred across the screen, in its upper third; never above the top of the screen.
void FrmAbout::PlaceFenetre()
{
    const double largeur = Twips::FromPixels(width());
    const double hauteur = Twips::FromPixels(height());
    const double gauche = (ScreenMetrics::WidthTwips() - largeur) / 2;
    double haut = (ScreenMetrics::HeightTwips() - hauteur) / 3 - 400;
    if (haut < 0)
        haut = 120;
    move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
}

void FrmAbout::CmdSite_Click()
{
    Foc->setFocus();
    // A site that cannot be opened is not reported.
    Bureau::Ouvre(QUrl(AdresseSiteWeb));
}

void FrmAbout::CmdMail_Click()
{
    Foc->setFocus();
    mail_->Load();
}

void FrmAbout::CmdFerme_Click()
{
    Unload();
}

void FrmAbout::Foc_Click()
{
    Unload();
}

bool FrmAbout::Fermeture()
{
    Form_Unload();
    return true;
}

void FrmAbout::Form_Unload()
{
    WindowLock::SetEnabled(fenetreJeu_, true);
}
