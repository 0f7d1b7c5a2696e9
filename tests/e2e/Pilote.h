#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <type_traits>

class QDialog;

// Drives the program's windows from a thread of its own, as a person would, while the window
// thread runs the program's event loop (modal windows included) undisturbed. Everything that
// touches a window runs in the window thread: Gui() waits for the result, Lance() does not (a
// click that opens a modal window returns only when that window closes).
namespace Pilote {
// Runs `f` in the window thread and returns its result.
template <class F> auto Gui(F f)
{
    using Resultat = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<Resultat>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f),
                                  Qt::BlockingQueuedConnection);
    } else {
        Resultat resultat{};
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f),
                                  Qt::BlockingQueuedConnection, &resultat);
        return resultat;
    }
}
// Runs `f` in the window thread without waiting for it.
void Lance(std::function<void()> f);
// Waits until `condition` (run in the window thread) holds; false after `ms` milliseconds, or
// at once once the program has ended.
bool Attend(const std::function<bool()>& condition, int ms = 10000);
void Pause(int ms);
// The program's event loop has ended: every wait gives up.
void Arrete();
bool EstArrete();

// The modal window on top whose class is `classe`, once it is shown; nullptr after `ms`.
QDialog* AttendModal(const char* classe, int ms = 10000);
// True when the object's class is `classe` (with or without a meta-object of its own).
bool EstDeClasse(const QObject* objet, const char* classe);

// Mouse and keyboard, each run in the window thread without waiting (the click may open a
// modal window): a left click in the middle of the control, keys typed into it.
void Clique(QPointer<QWidget> controle);
void Tape(QPointer<QWidget> controle, const QString& texte);
void Touche(QPointer<QWidget> controle, Qt::Key touche,
            Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
// Clicks the visible button of `fenetre` whose caption is `texte`; false when there is none.
bool CliqueBouton(QPointer<QWidget> fenetre, const QString& texte);
// Drags `objet` with the left button from `depart` to `arrivee` (points of `fenetre`'s client
// area): press, a few moves of the cursor, and the release once the object has followed.
void Glisse(QPointer<QWidget> fenetre, QPointer<QWidget> objet, QPoint depart, QPoint arrivee);
} // namespace Pilote
