// The design of the information box: its controls at their places (twips).
#include "FrmBoiteI.h"

#include "BackColor.h"
#include "CheckBox.h"
#include "FabriqueControles.h"
#include "PoliceAjustee.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const QColor fondInfo(255, 255, 192);
const QColor rouge(192, 0, 0);

QLabel* Etiquette(QWidget* parent, const QRect& zone, const QColor& encre)
{
    QLabel* etiquette = FabriqueControles::Etiquette(parent, QString(), zone);
    etiquette->setWordWrap(true);
    SetForeColor(etiquette, encre);
    return etiquette;
}

void Taille(QWidget* controle, double points)
{
    QFont police = controle->font();
    police.setPointSizeF(points);
    controle->setFont(police);
}
} // namespace

FrmBoiteI::FrmBoiteI(QWidget* parent)
    : FormDialog(parent, TitleBar::CaptionAndClose), appelant_(parent)
{
    ConstruitControles();
    connect(CmdQ, &QPushButton::clicked, this, &FrmBoiteI::CmdQ_Click);
    connect(ChkInfo, &QCheckBox::clicked, this, &FrmBoiteI::ChkInfo_Click);
}

void FrmBoiteI::ConstruitControles()
{
    setWindowTitle(QStringLiteral("Informations"));
    setFixedSize(Twips::ToPixels(4455), Twips::ToPixels(3015));
    QFont police(QStringLiteral("Sans Serif"));
    police.setPointSizeF(9);
    setFont(police);
    SetBackColor(this, fondInfo);

    Fra = new QFrame(this);
    Fra->setGeometry(Twips::Rect(-30, -90, 6015, 2295));
    SetBackColor(Fra, fondInfo);
    LblInfoBis = Etiquette(Fra, Twips::Rect(120, 600, 4305, 240), rouge);
    LblInfoBis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont gras = LblInfoBis->font();
    gras.setBold(true);
    LblInfoBis->setFont(gras);
    LblInfoBis->hide();
    LblInfo = Etiquette(Fra, Twips::Rect(120, 360, 4305, 1880), QColor(64, 64, 64));
    LblInfo->setText(QStringLiteral("LblInfo"));
    LblInfoTer = Etiquette(Fra, Twips::Rect(2700, 360, 1725, 240), rouge);
    LblInfoTer->hide();

    ChkInfo = new CheckBox(QStringLiteral("Ne plus afficher les messages d'informations."), this);
    ChkInfo->setGeometry(Twips::Rect(120, 2280, 4215, 255));
    Taille(ChkInfo, 8.25);
    LblInfoQuar = Etiquette(this, Twips::Rect(0, 2280, 4455, 285), QColor(0, 0, 0));
    LblInfoQuar->setText(
        QStringLiteral("Fermez cette fenêtre puis cliquez sur ''Débuter une partie''."));
    LblInfoQuar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AjustePoliceSurUneLigne(LblInfoQuar, 8.25); // one line across the box
    LblInfoQuar->hide();
    CmdQ = new QPushButton(QStringLiteral("Fermer"), this);
    CmdQ->setGeometry(Twips::Rect(1620, 2580, 1215, 345));
}
