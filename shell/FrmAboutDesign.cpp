// The design of the about box: its controls at their places (twips of the client area).
#include "FrmAbout.h"

#include "BackColor.h"
#include "FabriqueControles.h"
#include "PictureButton.h"
#include "RichTextBox.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using FabriqueControles::Etiquette;

namespace {
constexpr int bordure = 3; // pixels of the fixed dialog border
} // namespace

void FrmAbout::ConstruitControles()
{
    SetBackColor(this, QColor(128, 128, 128));
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    Controles()->move(bordure, bordure);
    Controles()->resize(Twips::ToPixels(5880 + 495), Twips::ToPixels(5535 + 120));

    Sha1 = FabriqueControles::Rectangle(Controles(), Twips::Rect(60, 60, 4875, 5535),
                                        QColor(255, 128, 0));
    ImgLogoGauche =
        FabriqueControles::Image(Controles(), QStringLiteral(":/pictures/logo_apropos.png"),
                                 Twips::Rect(240, 240, 4560, 900));
    Shape1 =
        FabriqueControles::Rectangle(Controles(), Twips::Rect(480, 1200, 3975, 255), Qt::white);
    LblVer = Etiquette(Controles(), QString(), Twips::Rect(120, 1230, 4635, 195), Qt::AlignCenter);
    LblU = Etiquette(Controles(), QString(), Twips::Rect(180, 1620, 4635, 255), Qt::AlignCenter);
    LblT = Etiquette(Controles(), QString(), Twips::Rect(180, 1830, 4635, 555), Qt::AlignCenter);
    LblS = Etiquette(Controles(), QString(), Twips::Rect(180, 2430, 4635, 435), Qt::AlignCenter);
    for (QLabel* etiquette : {LblVer, LblU, LblT, LblS})
        SetForeColor(etiquette, Qt::white);
    for (QLabel* etiquette : {LblU, LblS}) {
        QFont gras = etiquette->font();
        gras.setBold(true);
        etiquette->setFont(gras);
    }
    SetBackColor(LblS, QColor(96, 96, 96));

    CmdSite = new PictureButton(QStringLiteral("Aller sur le site internet du jeu"), Controles());
    CmdSite->setGeometry(Twips::Rect(120, 2940, 3135, 315));
    CmdFerme = new PictureButton(QStringLiteral("Fermer"), Controles());
    CmdFerme->setGeometry(Twips::Rect(3300, 2940, 1515, 315));
    Rtb1 = new RichTextBox(Controles());
    Rtb1->setGeometry(Twips::Rect(120, 3300, 4755, 2235));
    CmdMail = new PictureButton(QStringLiteral("Contact"), Controles());
    CmdMail->setGeometry(Twips::Rect(180, 1740, 1155, 310));
    CmdMail->hide();

    // Right of the window, never seen: the default button, so Enter closes the box.
    Foc = new QPushButton(QStringLiteral("Foc"), Controles());
    Foc->setGeometry(Twips::Rect(5880, 600, 495, 315));
    Foc->setDefault(true);
}

void FrmAbout::Relie()
{
    connect(CmdSite, &QPushButton::clicked, this, &FrmAbout::CmdSite_Click);
    connect(CmdMail, &QPushButton::clicked, this, &FrmAbout::CmdMail_Click);
    connect(CmdFerme, &QPushButton::clicked, this, &FrmAbout::CmdFerme_Click);
    connect(Foc, &QPushButton::clicked, this, &FrmAbout::Foc_Click);
}
