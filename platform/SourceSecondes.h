#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class StepTimer;

// A time the windows' timers may count on instead of the system clock. The program installs
// none; a test installs a source of its own, and the timers made to follow one (the game clock
// and the delays a test checks) then stand still until the test advances the source, so that
// hours of clock take no time and a delay is never shortened or stretched by the machine's load.
class SourceSecondes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SourceSecondes() override;

    // The source a test installed, or null: the timers then count on the system clock.
    static SourceSecondes* Installee();
    // Installs a source (null removes it); a timer that follows one takes its time from the
    // source installed when it starts.
    static void Installe(SourceSecondes* source);

    // Moves the time on by `secondes` seconds.
    void Avance(int secondes = 1);
    // Moves the time on by `millisecondes`: each timer running on this source fires once for
    // every period of it that ends by then, the firings in the order of their times (at the
    // same time, the timer started first fires first). What a firing starts, stops or starts
    // again counts from the firing's time.
    void AvanceMillisecondes(qint64 millisecondes);
    // Milliseconds since the source was made.
    qint64 Maintenant() const { return maintenant_; }

private:
    friend class StepTimer;
    // A timer starts or stops running on this source.
    void Inscrit(StepTimer* minuterie);
    void Retire(StepTimer* minuterie);

    qint64 maintenant_ = 0;
    std::vector<QPointer<StepTimer>> minuteries_; // in the order they started
};
