#include "FrmFini.h"

#include "FabriqueControles.h"
#include "FrmPlateau.h"
#include "PictureButton.h"
#include "ScreenMetrics.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>

namespace {
QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& zone)
{
    QLabel* etiquette = FabriqueControles::Etiquette(parent, texte, zone, Qt::AlignCenter);
    QFont police = etiquette->font();
    police.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    police.setPointSizeF(10);
    police.setBold(true);
    // A face wider than the designed one takes a smaller size, so that the text is not cut.
    while (police.pointSizeF() > 6 && QFontMetrics(police).horizontalAdvance(texte) > zone.width())
        police.setPointSizeF(police.pointSizeF() - 0.5);
    etiquette->setFont(police);
    return etiquette;
}
} // namespace

FrmFini::FrmFini(FrmPlateau* plateau) : FormDialog(plateau, TitleBar::Caption), plateau_(plateau) {}

void FrmFini::Load()
{
    ChargeControles();
    Form_Load();
}

void FrmFini::ConstruitControles()
{
    setWindowTitle(QStringLiteral("Fin de la partie"));
    setFixedSize(Twips::ToPixels(4845), Twips::ToPixels(1695));
    Controles()->setGeometry(rect());
    // The background: a light wash from top to bottom.
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(255, 250, 225));
    degrade.setColorAt(1, QColor(230, 200, 140));
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, degrade);
    setPalette(palette);
    setAutoFillBackground(true);
    Foc = new QPushButton(QStringLiteral("Foc"), Controles());
    Foc->setGeometry(-1000, -1000, 30, 20);
    Foc->setDefault(true);
    Lbl[0] = Etiquette(Controles(), QStringLiteral("Vous avez réalisé un score de:"),
                       Twips::Rect(900, 240, 3075, 315));
    LblScoreFinal = Etiquette(Controles(), QString(), Twips::Rect(1680, 540, 1455, 315));
    CmdQuit = new PictureButton(QStringLiteral("Fermer"), Controles());
    CmdQuit->setGeometry(Twips::Rect(1800, 1080, 1215, 345));
    CmdQuit->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Foc, CmdQuit);
    connect(CmdQuit, &QPushButton::clicked, this, &FrmFini::CmdQuit_Click);
    connect(Foc, &QPushButton::clicked, this, &FrmFini::Foc_Click);
}

void FrmFini::Form_Load()
{
    ScreenMetrics::Centre(this);
    LblScoreFinal->setText(QString::number(plateau_->Tour.Score) + QStringLiteral(" points"));
    Foc->setFocus();
}

void FrmFini::CmdQuit_Click()
{
    Ferme();
}

void FrmFini::Foc_Click()
{
    Ferme();
}

void FrmFini::Ferme()
{
    Form_Unload();
    done(QDialog::Accepted);
}

void FrmFini::Form_Unload()
{
    plateau_->CmdGame->setEnabled(true);
    plateau_->TimScore->SetInterval(200);
}
