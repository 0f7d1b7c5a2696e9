// The design of the start-up window: its controls at their places (twips), and its timers.
#include "Frm11Dem.h"

#include "BackColor.h"
#include "FabriqueControles.h"
#include "StepTimer.h"
#include "Twips.h"
#include "WindowDrag.h"

#include <QFrame>
#include <QLabel>

namespace {
// The window has no title bar but keeps the thin border that Form_Load's 90 extra twips make
// room for: 3 pixels on each side of the loading frame.
constexpr int bordure = 3;

// The face of the window's texts, in `points`.
QFont Police(double points)
{
    QFont police(QStringLiteral("Sans Serif"));
    police.setPointSizeF(points);
    return police;
}
} // namespace

void Frm11Dem::ConstruitControles()
{
    auto* bord = new QFrame(this);
    bord->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    bord->setGeometry(Twips::Rect(0, 0, 4875 + 90, 2175 + 90));
    FraLoad = new QFrame(this);
    FraLoad->setGeometry(Twips::Rect(0, 0, 4875, 2175).translated(bordure, bordure));
    SetBackColor(FraLoad, Qt::white);

    Sha1 = new QFrame(FraLoad);
    Sha1->setGeometry(Twips::Rect(60, 60, 4755, 2055));
    Sha1->setStyleSheet(QStringLiteral("border: 1px solid rgb(255, 128, 0);"));

    ImgLogo = FabriqueControles::Image(FraLoad, QStringLiteral(":/pictures/logo.png"),
                                       Twips::Rect(240, 240, 4365, 795));
    WindowDrag::Install(ImgLogo);

    LblInfo2 = FabriqueControles::Etiquette(FraLoad, QString(), Twips::Rect(150, 1140, 4635, 255),
                                            Qt::AlignCenter);
    QFont gras = Police(9.75);
    gras.setBold(true);
    LblInfo2->setFont(gras);
    SetForeColor(LblInfo2, QColor(64, 64, 64));
    // Wide enough for "100 %", centred under the status line.
    LblCharge = FabriqueControles::Etiquette(FraLoad, QStringLiteral(". . ."),
                                             Twips::Rect(2040, 1440, 855, 195), Qt::AlignCenter);
    LblVersion = FabriqueControles::Etiquette(FraLoad, QStringLiteral("1.23"),
                                              Twips::Rect(120, 1500, 975, 225), Qt::AlignCenter);
    for (QLabel* etiquette : {LblCharge, LblVersion}) {
        etiquette->setFont(Police(8.25));
        SetForeColor(etiquette, Qt::black);
    }
    LblVersion->setVisible(false);
    ConstruitProgression();
}

void Frm11Dem::ConstruitProgression()
{
    PicP = new QWidget(FraLoad);
    PicP->setGeometry(Twips::Rect(540, 1680, 3855, 195));
    SetBackColor(PicP, QColor(192, 192, 192));
    ImgProgress = FabriqueControles::Image(PicP, QStringLiteral(":/pictures/progression.png"),
                                           Twips::Rect(-3900, 0, 3915, 195));
    progressLeft_ = -3900;
}

void Frm11Dem::ConnecteMinuteries()
{
    Tim1a9 = new StepTimer(this);
    Tim10 = new StepTimer(this);
    Tim11 = new StepTimer(this);
    Tim12 = new StepTimer(this);
    Tim13 = new StepTimer(this);
    Tim14 = new StepTimer(this);
    Tim15 = new StepTimer(this);
    Tim23 = new StepTimer(this);
    TimFin = new StepTimer(this);
    connect(Tim1a9, &StepTimer::Timer, this, &Frm11Dem::Tim1a9_Timer);
    connect(Tim10, &StepTimer::Timer, this, &Frm11Dem::Tim10_Timer);
    connect(Tim11, &StepTimer::Timer, this, &Frm11Dem::Tim11_Timer);
    connect(Tim12, &StepTimer::Timer, this, &Frm11Dem::Tim12_Timer);
    connect(Tim13, &StepTimer::Timer, this, &Frm11Dem::Tim13_Timer);
    connect(Tim14, &StepTimer::Timer, this, &Frm11Dem::Tim14_Timer);
    connect(Tim15, &StepTimer::Timer, this, &Frm11Dem::Tim15_Timer);
    connect(Tim23, &StepTimer::Timer, this, &Frm11Dem::Tim23_Timer);
    connect(TimFin, &StepTimer::Timer, this, &Frm11Dem::TimFin_Timer);
}
