// The design of the tile-entry dialog: its controls at their places (twips).
#include "FrmJetons.h"

#include "FabriqueControles.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "Twips.h"
#include "WindowDrag.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// A rectangle shape: a black border of `bordure` pixels, letting the mouse through to what lies
// under it.
QFrame* Forme(QWidget* parent, int bordure)
{
    auto* forme = new QFrame(parent);
    forme->setFrameStyle(QFrame::Box | QFrame::Plain);
    forme->setLineWidth(bordure);
    QPalette palette = forme->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    forme->setPalette(palette);
    forme->setAttribute(Qt::WA_TransparentForMouseEvents);
    return forme;
}

QPixmap Image(const QString& nom)
{
    return QPixmap(QStringLiteral(":/pictures/") + nom);
}
} // namespace

void FrmJetons::ConstruitControles()
{
    controles_->setGeometry(0, 0, Twips::ToPixels(6090), Twips::ToPixels(2000));
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    // First in the tab order, outside the visible area: it holds the focus.
    Foc = new QPushButton(QStringLiteral("Foc"), controles_);
    Foc->setGeometry(Twips::Rect(7000, 120, 555, 315));
    // Presses on the background and on the instruction move the dialog.
    WindowDrag::Install(controles_);
    Sha1 = Forme(controles_, 3);
    Sha2 = Forme(controles_, 3);
    Lbl = FabriqueControles::Etiquette(
        controles_, QStringLiteral("Pour continuer,indiquez les jetons que vous avez piochés"),
        Twips::Rect(60, 60, 5925, 315));
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8);
    Lbl->setFont(verdana);
    WindowDrag::Install(Lbl);
    ConstruitBoutonsLettres();
    ConstruitChoix();
    ConstruitBoutonsBas();
    TimDeb = new StepTimer(controles_);
    // A press on a button, even a disabled one, never moves the dialog.
    for (QPushButton* bouton : controles_->findChildren<QPushButton*>())
        bouton->setAttribute(Qt::WA_NoMousePropagation);
}

void FrmJetons::ConstruitBoutonsLettres()
{
    QFont gras = font();
    gras.setBold(true);
    gras.setPointSize(12);
    for (int i = 1; i <= 27; ++i) {
        const QString lettre = i <= 26 ? QString(QChar(64 + i)) : QStringLiteral("?");
        auto* bouton = new QPushButton(lettre, controles_);
        const int rang = i <= 14 ? i - 1 : i - 15;
        const int haut = i <= 14 ? 360 : 780;
        bouton->setGeometry(Twips::Rect(120 + 420 * rang, haut, 420, 420));
        bouton->setFont(gras);
        bouton->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: rgb(254, 224, 102); border: 1px solid rgb(128, 96, "
            "0); } QPushButton:disabled { color: rgb(160, 140, 90); }"));
        CmdJeton[i] = bouton;
    }
    CmdJeton[27]->setToolTip(QStringLiteral("Jeton du joker"));
    CmdAnnuler = new QPushButton(controles_);
    CmdAnnuler->setGeometry(Twips::Rect(5580, 780, 420, 420));
    CmdAnnuler->setIcon(QIcon(Image(QStringLiteral("icone_annuler.png"))));
    CmdAnnuler->setIconSize(QSize(20, 20));
    CmdAnnuler->setToolTip(QStringLiteral("Annuler la sélection du jeton"));
    CmdAnnuler->setEnabled(false);
}

void FrmJetons::ConstruitChoix()
{
    for (int k = 1; k <= 7; ++k) {
        ShaJ[k] = new QFrame(controles_);
        ShaJ[k]->setGeometry(Twips::Rect(990 + 600 * (k - 1), 1290, 585, 585));
        ShaJ[k]->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 128);"));
        ImgJ[k] = FabriqueControles::Etiquette(controles_, {},
                                               Twips::Rect(1020 + 600 * (k - 1), 1320, 525, 525));
    }
    ImgMod[0] = QPixmap();
    for (int i = 1; i <= 27; ++i) {
        const QString lettre = i <= 26 ? QString(QChar('a' + i - 1)) : QStringLiteral("blanc");
        ImgMod[i] = Image(QStringLiteral("joker_%1.png").arg(lettre));
    }
}

void FrmJetons::ConstruitBoutonsBas()
{
    CmdQ = new PictureButton(QString(), controles_);
    CmdQ->setGeometry(Twips::Rect(120, 1410, 390, 375));
    CmdQ->SetPicture(Image(QStringLiteral("icone_quitter.png")));
    CmdQ->setToolTip(QStringLiteral("Quitter le jeu"));
    CmdInfo = new PictureButton(QString(), controles_);
    CmdInfo->setGeometry(Twips::Rect(540, 1410, 390, 375));
    CmdInfo->SetPicture(Image(QStringLiteral("icone_info.png")));
    CmdInfo->setToolTip(QStringLiteral("Plus d'infos"));
    CmdValider = new PictureButton(QStringLiteral("Valider"), controles_);
    CmdValider->setGeometry(Twips::Rect(5250, 1410, 720, 375));
    CmdValider->setToolTip(QStringLiteral("Valider les jetons"));
    CmdValider->setEnabled(false);
}

void FrmJetons::Relie()
{
    connect(TimDeb, &StepTimer::Timer, this, &FrmJetons::TimDeb_Timer);
    for (int i = 1; i <= 27; ++i)
        connect(CmdJeton[i], &QPushButton::clicked, this, [this, i] { CmdJeton_Click(i); });
    connect(CmdAnnuler, &QPushButton::clicked, this, &FrmJetons::CmdAnnuler_Click);
    connect(CmdValider, &QPushButton::clicked, this, &FrmJetons::CmdValider_Click);
    connect(CmdInfo, &QPushButton::clicked, this, &FrmJetons::CmdInfo_Click);
    connect(CmdQ, &QPushButton::clicked, this, &FrmJetons::CmdQ_Click);
}
