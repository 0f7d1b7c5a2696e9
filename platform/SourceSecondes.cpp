#include "SourceSecondes.h"

#include "StepTimer.h"

#include <algorithm>

namespace {
SourceSecondes* installee = nullptr;
}

SourceSecondes::~SourceSecondes()
{
    if (installee == this)
        installee = nullptr;
}

SourceSecondes* SourceSecondes::Installee()
{
    return installee;
}

void SourceSecondes::Installe(SourceSecondes* source)
{
    installee = source;
}

void SourceSecondes::Avance(int secondes)
{
    AvanceMillisecondes(static_cast<qint64>(secondes) * 1000);
}

void SourceSecondes::AvanceMillisecondes(qint64 millisecondes)
{
    const qint64 fin = maintenant_ + std::max<qint64>(millisecondes, 0);
    for (;;) {
        // The next firing due by `fin`; a firing may stop, start or delete any timer, so the
        // list is read afresh after each.
        StepTimer* prochaine = nullptr;
        for (const QPointer<StepTimer>& m : minuteries_) {
            if (m && m->echeance_ <= fin && (!prochaine || m->echeance_ < prochaine->echeance_))
                prochaine = m;
        }
        if (!prochaine)
            break;
        maintenant_ = std::max(maintenant_, prochaine->echeance_);
        prochaine->echeance_ += prochaine->Interval();
        emit prochaine->Timer();
    }
    maintenant_ = std::max(maintenant_, fin);
}

void SourceSecondes::Inscrit(StepTimer* minuterie)
{
    minuteries_.emplace_back(minuterie);
}

void SourceSecondes::Retire(StepTimer* minuterie)
{
    std::erase_if(minuteries_,
                  [minuterie](const QPointer<StepTimer>& m) { return !m || m == minuterie; });
}
