#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Calls `tic` every few milliseconds from the event loop while it lives: a search, a pause and
// a modal dialog all let it run, so a test watches and acts on the windows meanwhile.
class Sonde
{
public:
    explicit Sonde(std::function<void()> tic, int millisecondes = 5)
    {
        QObject::connect(&minuterie_, &QTimer::timeout, std::move(tic));
        minuterie_.start(millisecondes);
    }

private:
    QTimer minuterie_;
};

// The modal dialog of class D open now, or null.
template <class D> D* DialogueOuvert()
{
    auto* dialogue = qobject_cast<D*>(QApplication::activeModalWidget());
    return dialogue && dialogue->isVisible() ? dialogue : nullptr;
}
