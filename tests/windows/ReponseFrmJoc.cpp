#include "ReponseFrmJoc.h"

#include "FrmJoc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace ReponseFrmJoc {
void QuandOuvert(std::function<void(FrmJoc&)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        FrmJoc* dialogue = nullptr;
        const bool ouvert = QTest::qWaitFor(
            [&] {
                dialogue = qobject_cast<FrmJoc*>(QApplication::activeModalWidget());
                return dialogue && dialogue->isVisible();
            },
            5000);
        if (!ouvert) {
            ADD_FAILURE() << "no joker-letter dialog opened";
            return;
        }
        action(*dialogue);
        if (!QTest::qWaitFor([dialogue] { return !dialogue->isVisible(); }, 5000)) {
            ADD_FAILURE() << "the joker-letter dialog is still open";
            dialogue->done(QDialog::Rejected);
        }
    });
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
