#include "ReponseFrmJetons.h"

#include "FrmJetons.h"
#include "PictureButton.h"
#include "RepondeurDialogues.h"
#include "StepTimer.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ReponseFrmJetons {
namespace {
RepondeurDialogues<FrmJetons>& Repondeur()
{
    // Answered once its start step has run (a person is slower than 250 ms); only its own
    // buttons end it.
    static RepondeurDialogues<FrmJetons> repondeur(
        "tile-entry dialog",
        [](FrmJetons& d, std::function<void()> suite) {
            QObject::connect(
                d.TimDeb, &StepTimer::Timer, &d, std::move(suite),
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        },
        [](const FrmJetons&) { return false; });
    return repondeur;
}
} // namespace

void QuandOuvert(std::function<void(FrmJetons&)> action)
{
    Repondeur().Attend(std::move(action));
}

void Verifie()
{
    Repondeur().Verifie();
}

void Clique(FrmJetons& dialogue, const QString& lettres)
{
    for (const QChar c : lettres) {
        const QChar lettre = c.toUpper();
        const int index = lettre == u'?' ? 27 : lettre.unicode() - 64;
        if (index < 1 || index > 27) {
            ADD_FAILURE() << "no button for " << QString(c).toStdString();
            continue;
        }
        QTest::mouseClick(dialogue.CmdJeton[static_cast<size_t>(index)], Qt::LeftButton);
    }
}

void Valide(FrmJetons& dialogue)
{
    if (!dialogue.CmdValider->isEnabled()) {
        ADD_FAILURE() << "\"Valider\" is disabled";
        dialogue.done(QDialog::Rejected);
        return;
    }
    QTest::mouseClick(dialogue.CmdValider, Qt::LeftButton);
}

void Repond(const QString& lettres)
{
    QuandOuvert([lettres](FrmJetons& dialogue) {
        Clique(dialogue, lettres);
        Valide(dialogue);
    });
}
} // namespace ReponseFrmJetons
