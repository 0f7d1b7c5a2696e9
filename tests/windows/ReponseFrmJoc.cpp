#include "ReponseFrmJoc.h"

#include "FrmJoc.h"
#include "RepondeurDialogues.h"
#include "StepTimer.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace ReponseFrmJoc {
namespace {
RepondeurDialogues<FrmJoc>& Repondeur()
{
    // Answered as soon as it is shown; a letter starts its timer, which closes it.
    static RepondeurDialogues<FrmJoc> repondeur(
        "joker-letter dialog",
        [](FrmJoc& d, std::function<void()> suite) {
            QMetaObject::invokeMethod(&d, std::move(suite), Qt::QueuedConnection);
        },
        [](const FrmJoc& d) { return d.TimQuit->Interval() > 0; });
    return repondeur;
}
} // namespace

void QuandOuvert(std::function<void(FrmJoc&)> action)
{
    Repondeur().Attend(std::move(action));
}

void Verifie()
{
    Repondeur().Verifie();
}

void Tape(FrmJoc& dialogue, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(dialogue.TxtJok, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, texte);
    QCoreApplication::sendEvent(dialogue.TxtJok, &relache);
}

void Repond(const QString& texte)
{
    QuandOuvert([texte](FrmJoc& dialogue) { Tape(dialogue, texte); });
}
} // namespace ReponseFrmJoc
