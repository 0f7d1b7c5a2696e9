// The design of the display check: its controls at their places (twips).
#include "FrmEcranResol.h"

#include "BackColor.h"
#include "CheckBox.h"
#include "FabriqueControles.h"
#include "PictureButton.h"
#include "RichTextBox.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using FabriqueControles::Etiquette;

void FrmEcranResol::ConstruitControles()
{
    setWindowTitle(QStringLiteral("Problème d'affichage"));
    setFixedSize(Twips::ToPixels(8580), Twips::ToPixels(5055));
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    SetBackColor(this, Qt::white);

    Sha1 = new QFrame(this);
    Sha1->setGeometry(Twips::Rect(60, 60, 6195, 1215));
    Sha1->setStyleSheet(QStringLiteral("border: 1px solid rgb(128, 128, 128);"));
    Lbl[3] = Etiquette(this, QStringLiteral("Attention !"), Twips::Rect(180, 180, 1035, 285));
    Lbl[3]->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    Lbl[0] = Etiquette(this, QStringLiteral("Le programme a détecté un problème d'affichage."),
                       Twips::Rect(1200, 180, 4725, 285));
    Lbl[1] = Etiquette(this,
                       QStringLiteral("Le réglage de la taille du texte de votre écran est "
                                      "incompatible avec ce logiciel."),
                       Twips::Rect(180, 390, 5985, 465));
    Lbl[2] = Etiquette(this,
                       QStringLiteral("Si vous ne modifiez pas ce réglage l'affichage du "
                                      "programme risque d'être incorrect."),
                       Twips::Rect(180, 795, 5985, 465));
    Rtb1 = new RichTextBox(this);
    Rtb1->setGeometry(Twips::Rect(120, 1380, 6105, 3555));
    ConstruitPanneau();

    Foc = new QPushButton(QStringLiteral("Foc"), this);
    Foc->setGeometry(Twips::Rect(9300, 360, 555, 315));
    Foc->setDefault(true);
    TimReso = new StepTimer(this);
}

void FrmEcranResol::ConstruitPanneau()
{
    Pic1 = new QWidget(this);
    Pic1->setGeometry(Twips::Rect(6345, 60, 2175, 4935));
    SetBackColor(Pic1, QColor(224, 224, 224));
    Image1 = FabriqueControles::Image(Pic1, QStringLiteral(":/pictures/logo_affichage.png"),
                                      Twips::Rect(480, 780, 1200, 960));
    Lbl[4] = Etiquette(Pic1, QStringLiteral("Ardoisine"), Twips::Rect(60, 2220, 2085, 285));
    Lbl[4]->setAlignment(Qt::AlignCenter);
    LblVer = Etiquette(Pic1, QString(), Twips::Rect(60, 2520, 2085, 195));
    LblVer->setAlignment(Qt::AlignCenter);
    CmdContinuer =
        new PictureButton(QStringLiteral("Continuer et ignorer le problème d'affichage"), Pic1);
    CmdContinuer->setGeometry(Twips::Rect(180, 2880, 1815, 645));
    ChkResolution = new CheckBox(
        QStringLiteral("Ignorer la vérification de l'affichage lors des prochains lancements"),
        Pic1);
    ChkResolution->setGeometry(Twips::Rect(180, 3600, 1935, 675));
    QFont petite = ChkResolution->font();
    petite.setPointSizeF(7);
    ChkResolution->setFont(petite);
    CmdQuitter = new PictureButton(QStringLiteral("Quitter"), Pic1);
    CmdQuitter->setGeometry(Twips::Rect(180, 4380, 1815, 405));
    // Every text of the window wraps within its label.
    for (QLabel* etiquette : Lbl)
        etiquette->setWordWrap(true);
    LblVer->setWordWrap(true);
}

void FrmEcranResol::Relie()
{
    connect(TimReso, &StepTimer::Timer, this, &FrmEcranResol::TimReso_Timer);
    connect(CmdContinuer, &QPushButton::clicked, this, &FrmEcranResol::CmdContinuer_Click);
    connect(ChkResolution, &QCheckBox::clicked, this, &FrmEcranResol::ChkResolution_Click);
    connect(CmdQuitter, &QPushButton::clicked, this, &FrmEcranResol::CmdQuitter_Click);
    connect(Foc, &QPushButton::clicked, this, &FrmEcranResol::Foc_Click);
}
