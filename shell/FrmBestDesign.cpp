// The design of the best-games list: its controls at their places (twips of the client area).
#include "FrmBest.h"

#include "BackColor.h"
#include "FabriqueControles.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
// The client area holds the list and, under it, the two buttons.
constexpr int largeurClient = 5355;
constexpr int hauteurClient = 7500;

QFont Courier(const QWidget* controle)
{
    QFont police = controle->font();
    police.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                        QStringLiteral("DejaVu Sans Mono")});
    police.setStyleHint(QFont::TypeWriter);
    police.setPointSize(9);
    // The fixed-pitch faces found beside Courier New are a little wider: drawn a hair closer,
    // a whole line of the list stays in sight, under its headers.
    police.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    return police;
}
} // namespace

void FrmBest::ConstruitControles()
{
    setFixedSize(Twips::ToPixels(largeurClient), Twips::ToPixels(hauteurClient));
    SetBackColor(this, QColor(192, 192, 192));
    Controles()->setGeometry(rect());
    const struct
    {
        int index;
        const char* texte;
        int gauche;
        int largeur;
    } entetes[] = {{8, "Rang", 0, 480},
                   {0, "Points", 480, 720},
                   {3, "Nom de la partie", 1200, 2280},
                   {1, "Date", 3480, 1020},
                   {2, "Heure ", 4500, 855}};
    for (const auto& e : entetes) {
        Lbl[e.index] = FabriqueControles::Etiquette(Controles(), QString::fromUtf8(e.texte),
                                                    Twips::Rect(e.gauche, 0, e.largeur, 240));
        Lbl[e.index]->setFont(Courier(Lbl[e.index]));
    }
    LstSco = new QListWidget(Controles());
    LstSco->setGeometry(Twips::Rect(0, 240, 5355, 6780));
    LstSco->setFont(Courier(LstSco));
    QPalette blanc = LstSco->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    LstSco->setPalette(blanc);
    CmdEff = new PictureButton(QStringLiteral("Effacer la liste des 30 meilleures parties"),
                               Controles());
    CmdEff->setGeometry(Twips::Rect(30, 7080, 4125, 345));
    CmdEff->setEnabled(false);
    CmdFerme = new PictureButton(QStringLiteral("Fermer"), Controles());
    CmdFerme->setGeometry(Twips::Rect(4200, 7080, 1125, 345));
    Foc = new QPushButton(QStringLiteral("Foc"), Controles());
    Foc->setGeometry(Twips::Rect(5880, 840, 415, 255));
    Foc->setDefault(true);
    TimDeb = new StepTimer(Controles());
    TimLigne = new StepTimer(Controles());
    TimLigneBis = new StepTimer(Controles());
}

void FrmBest::Relie()
{
    connect(TimDeb, &StepTimer::Timer, this, &FrmBest::TimDeb_Timer);
    connect(TimLigne, &StepTimer::Timer, this, &FrmBest::TimLigne_Timer);
    connect(TimLigneBis, &StepTimer::Timer, this, &FrmBest::TimLigneBis_Timer);
    connect(CmdEff, &QPushButton::clicked, this, &FrmBest::CmdEff_Click);
    connect(CmdFerme, &QPushButton::clicked, this, &FrmBest::CmdFerme_Click);
    connect(Foc, &QPushButton::clicked, this, &FrmBest::Foc_Click);
}
