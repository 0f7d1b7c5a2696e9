// The design of the result box: its controls at their places (pixels).
#include "FrmBoiteD.h"

#include "BackColor.h"
#include "CheckBox.h"
#include "FabriqueControles.h"
#include "PictureButton.h"
#include "PoliceAjustee.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& zone,
                  Qt::Alignment alignement, const QColor& encre = Qt::black)
{
    QLabel* etiquette =
        FabriqueControles::Etiquette(parent, texte, zone, alignement | Qt::AlignTop);
    SetForeColor(etiquette, encre);
    return etiquette;
}
} // namespace

void FrmBoiteD::ConstruitControles()
{
    setFixedSize(323, 113);
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    // First in the tab order: it holds the focus when the box opens.
    Foc = new QPushButton(QStringLiteral("Foc"), this);
    Foc->setGeometry(400, 0, 40, 20);
    ConstruitCadre();
    CmdQ = new PictureButton(QStringLiteral("Fermer"), this);
    CmdQ->setGeometry(120, 84, 81, 23);
    CmdQ->setFocusPolicy(Qt::TabFocus);
    CmdQ->setAutoDefault(false);
    LblDef =
        Etiquette(this, QString(), QRect(36, 84, 249, 29), Qt::AlignHCenter, QColor(192, 64, 0));
    LblDef->setWordWrap(true);
    LblDef->hide();
    ChkShowDef = new CheckBox(
        QStringLiteral("Ne pas afficher la définition des mots courts (2 et 3 lettres)."), this);
    ChkShowDef->setGeometry(24, 116, 271, 13);
    AjustePoliceSurUneLigne(ChkShowDef, police.pointSizeF());
    ChkShowDef->hide();
    Foc->setFocus();
}

void FrmBoiteD::ConstruitCadre()
{
    Fra = new QFrame(this);
    Fra->setGeometry(4, 0, 313, 77);
    Fra->setFrameStyle(QFrame::Box | QFrame::Sunken);
    const QColor rougeSombre(128, 0, 0);
    Lbl[0] = Etiquette(Fra, QStringLiteral("Meilleure suggestion: "), QRect(12, 12, 145, 21),
                       Qt::AlignRight);
    // Behind the word: made before it.
    Sha1 = new QFrame(Fra);
    Sha1->setGeometry(152, 12, 151, 17);
    Sha1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Lbl[1] = Etiquette(Fra, QString(), QRect(154, 12, 145, 21), Qt::AlignHCenter, rougeSombre);
    Lbl[2] = Etiquette(Fra, QStringLiteral("Position: "), QRect(12, 32, 145, 21), Qt::AlignRight);
    Lbl[3] = Etiquette(Fra, QString(), QRect(152, 32, 153, 21), Qt::AlignHCenter);
    Lbl[4] = Etiquette(Fra, QStringLiteral("Points: "), QRect(12, 52, 145, 21), Qt::AlignRight);
    Lbl[5] = Etiquette(Fra, QString(), QRect(152, 52, 153, 21), Qt::AlignHCenter);
    QFont gras = Lbl[5]->font();
    gras.setBold(true);
    Lbl[5]->setFont(gras);
    // A right-aligned caption does not draw its trailing blank: the three captions keep that
    // blank's width clear of the word's frame, which starts inside them.
    const int recouvrement = Lbl[0]->geometry().right() + 1 - Sha1->x();
    const int blanc = Lbl[0]->fontMetrics().horizontalAdvance(u' ');
    for (QLabel* titre : {Lbl[0], Lbl[2], Lbl[4]})
        titre->setContentsMargins(0, 0, recouvrement + blanc, 0);
    for (QLabel* etiquette : Lbl)
        etiquette->hide();
    Sha1->hide();
    LblMsg = Etiquette(Fra, QString(), QRect(12, 32, 293, 21), Qt::AlignHCenter, rougeSombre);
}

void FrmBoiteD::Relie()
{
    connect(CmdQ, &QPushButton::clicked, this, &FrmBoiteD::CmdQ_Click);
    connect(Foc, &QPushButton::clicked, this, &FrmBoiteD::Foc_Click);
    connect(ChkShowDef, &QCheckBox::clicked, this, &FrmBoiteD::ChkShowDef_Click);
}
