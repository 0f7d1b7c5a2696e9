#include "ReponseFrmJetons.h"

#include "FrmJetons.h"
#include "PictureButton.h"
#include "StepTimer.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace ReponseFrmJetons {
void QuandOuvert(std::function<void(FrmJetons&)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        FrmJetons* dialogue = nullptr;
        const bool ouvert = QTest::qWaitFor(
            [&] {
                dialogue = qobject_cast<FrmJetons*>(QApplication::activeModalWidget());
                return dialogue && dialogue->isVisible() && dialogue->TimDeb->Interval() == 0;
            },
            5000);
        if (!ouvert) {
            ADD_FAILURE() << "no tile-entry dialog opened";
            return;
        }
        action(*dialogue);
    });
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
