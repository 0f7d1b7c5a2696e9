// The game clock and the wait animation, both driven by the free-running TimerEpie: the clock
// counts one second a tick from the first tick after a game asked for it (ChronoDemande) until
// the game ends or is abandoned.
#include "FrmPlateau.h"

#include "StepTimer.h"

#include <QLabel>

namespace {
// A clock field as a number: an empty field counts as 0.
int Valeur(const QString& champ)
{
    return champ.toInt();
}

// The field on two digits at least: "0" before a value below 10.
QString DeuxChiffres(const QString& champ)
{
    return Valeur(champ) < 10 ? QStringLiteral("0") + champ : champ;
}
} // namespace

void FrmPlateau::RelieChrono()
{
    connect(TimerEpie, &StepTimer::Timer, this, &FrmPlateau::TimerEpie_Timer);
}

void FrmPlateau::TimerEpie_Timer()
{
    NumImage += 1;
    for (int i = 1; i <= 3; ++i)
        Iabc[i]->setVisible(i == NumImage);
    if (NumImage == 3)
        NumImage = 0;

    if (ChronoActif != 1 && ChronoDemande == 1)
        ChronoActif = 1;
    if (ChronoActif != 1)
        return;
    if (ChronoDemande == 0) {
        ChronoActif = 0;
        Secondes = Minutes = QStringLiteral("0");
        return;
    }
    Secondes = QString::number(Valeur(Secondes) + 1);
    const QString s = DeuxChiffres(Secondes);
    QString m = DeuxChiffres(Minutes);
    if (m == u"0")
        m = QStringLiteral("00");
    // The hour shown is taken before the carries too, so 0:59:59 is followed by 1:00:00.
    const QString h = DeuxChiffres(Heures);
    if (Valeur(s) == 59)
        Secondes = QStringLiteral("-1");
    if (Valeur(Secondes) == -1)
        Minutes = QString::number(Valeur(Minutes) + 1);
    if (m == u"59" && Valeur(s) == 59) {
        Minutes = QStringLiteral("0");
        Heures = QString::number(Valeur(Heures) + 1);
    }
    LblTimer->setText(h + QStringLiteral(":") + m + QStringLiteral(":") + s);
    LblTimer_Change();
}

void FrmPlateau::LblTimer_Change()
{
    // Hours below ten are shown on one digit; from ten hours on the whole time is shown.
    const QString temps = LblTimer->text();
    LblDuree->setText(temps.startsWith(u'0') ? temps.right(7) : temps);
}
