#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class SourceSecondes;

// A timer driven by its interval alone: 0 stops it, a positive value (re)starts it with that
// period. It keeps firing until its interval is set back to 0, so a one-shot step is written as
// a handler that first sets its own interval to 0, then works, then starts the next timer.
class StepTimer : public QObject
{
    Q_OBJECT

public:
    // What the timer counts. `Systeme`: the system clock. `Source`: the SourceSecondes installed
    // when the timer starts, when there is one (a test's), the system clock otherwise.
    enum class Horloge
    {
        Systeme,
        Source
    };

    explicit StepTimer(QObject* parent = nullptr, Horloge horloge = Horloge::Systeme);
    ~StepTimer() override;

    // Milliseconds between two firings; 0 when stopped.
    int Interval() const { return interval_; }
    // 0 stops the timer; n > 0 starts it afresh, the first firing n ms from now.
    void SetInterval(int milliseconds);

signals:
    // Fired every Interval() milliseconds while the interval is positive.
    void Timer();

private:
    friend class SourceSecondes;

    QTimer timer_;
    int interval_ = 0;
    Horloge horloge_;
    QPointer<SourceSecondes> source_; // the source it runs on, null on the system clock
    qint64 echeance_ = 0;             // its next firing in the source's time
};
