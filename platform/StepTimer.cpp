#include "StepTimer.h"

#include "SourceSecondes.h"

StepTimer::StepTimer(QObject* parent, Horloge horloge) : QObject(parent), horloge_(horloge)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StepTimer::Timer);
}

StepTimer::~StepTimer()
{
    if (source_)
        source_->Retire(this);
}

void StepTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds > 0 ? milliseconds : 0;
    timer_.stop();
    if (source_) {
        source_->Retire(this);
        source_ = nullptr;
    }
    if (interval_ == 0)
        return;
    SourceSecondes* source = horloge_ == Horloge::Source ? SourceSecondes::Installee() : nullptr;
    if (!source) {
        timer_.start(interval_);
        return;
    }
    source_ = source;
    echeance_ = source->Maintenant() + interval_;
    source->Inscrit(this);
}
