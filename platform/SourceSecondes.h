#pragma once

#include <QObject>

// Where a window's clock takes its seconds from. The windows count on their own one-second
// timer; a test installs a source of its own and advances it by hand, so that hours of clock
// take no time.
class SourceSecondes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The source a test installed, or null: the windows then use their own timer.
    static SourceSecondes* Installee();
    // Installs a source (null removes it); windows loaded afterwards take their seconds from it.
    static void Installe(SourceSecondes* source);

    // Fires `secondes` seconds, one after another.
    void Avance(int secondes = 1);

signals:
    void Seconde();
};
