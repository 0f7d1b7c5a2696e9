#include "Pilote.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstring>
#include <thread>
#include <typeinfo>

namespace Pilote {
namespace {
std::atomic<bool> fini{false};
} // namespace

void Lance(std::function<void()> f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool Attend(const std::function<bool()>& condition, int ms)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fini) {
        if (Gui([&] { return condition(); }))
            return true;
        if (std::chrono::steady_clock::now() > limite)
            return false;
        Pause(10);
    }
    return false;
}

void Arrete()
{
    fini = true;
}

bool EstArrete()
{
    return fini;
}

bool EstDeClasse(const QObject* objet, const char* classe)
{
    if (!objet)
        return false;
    if (std::strcmp(objet->metaObject()->className(), classe) == 0)
        return true;
    // A mangled class name ends with the name itself ("8FrmFini").
    const std::string mangle = typeid(*objet).name();
    const std::string nom = std::to_string(std::strlen(classe)) + classe;
    return mangle.size() >= nom.size() &&
           mangle.compare(mangle.size() - nom.size(), nom.size(), nom) == 0;
}

QDialog* AttendModal(const char* classe, int ms)
{
    QDialog* trouve = nullptr;
    Attend(
        [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && EstDeClasse(modal, classe))
                trouve = qobject_cast<QDialog*>(modal);
            return trouve != nullptr;
        },
        ms);
    return trouve;
}

void Clique(QPointer<QWidget> controle)
{
    Lance([controle] {
        if (controle)
            QTest::mouseClick(controle, Qt::LeftButton);
    });
}

void Tape(QPointer<QWidget> controle, const QString& texte)
{
    Lance([controle, texte] {
        if (!controle)
            return;
        // Letters outside ASCII (é, è...) come as a key that carries its text.
        for (const QChar c : texte)
            if (c.unicode() < 128)
                QTest::keyClick(controle, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, controle, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
    });
}

void Touche(QPointer<QWidget> controle, Qt::Key touche, Qt::KeyboardModifiers modificateurs)
{
    Lance([controle, touche, modificateurs] {
        if (controle)
            QTest::keyClick(controle, touche, modificateurs);
    });
}

bool CliqueBouton(QPointer<QWidget> fenetre, const QString& texte)
{
    const QPointer<QWidget> bouton = Gui([fenetre, texte]() -> QPointer<QWidget> {
        if (!fenetre)
            return nullptr;
        for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->text().trimmed() == texte)
                return b;
        return nullptr;
    });
    if (!bouton)
        return false;
    Clique(bouton);
    return true;
}

namespace {
// Puts the cursor on `point` of the window's client area.
void Curseur(QWidget* fenetre, QPoint point)
{
    QCursor::setPos(fenetre->mapToGlobal(point));
}
} // namespace

void Glisse(QPointer<QWidget> fenetre, QPointer<QWidget> objet, QPoint depart, QPoint arrivee)
{
    // Where the cursor holds the object, from its corner.
    const QPoint prise = depart - Gui([&] { return objet->mapTo(fenetre, QPoint(0, 0)); });
    Gui([&] {
        Curseur(fenetre, depart);
        QTest::mousePress(fenetre->windowHandle(), Qt::LeftButton, {}, depart);
    });
    constexpr int pas = 3;
    for (int i = 1; i <= pas; ++i) {
        Pause(15);
        Gui([&] { Curseur(fenetre, depart + (arrivee - depart) * i / pas); });
    }
    // Released once the object stands under the cursor, as a person sees it.
    Attend([&] { return objet && objet->mapTo(fenetre, QPoint(0, 0)) + prise == arrivee; }, 2000);
    // The release may open the joker-letter dialog.
    Lance([fenetre, arrivee] {
        if (!fenetre)
            return;
        Curseur(fenetre, arrivee);
        QTest::mouseRelease(fenetre->windowHandle(), Qt::LeftButton, {}, arrivee);
    });
}
} // namespace Pilote
