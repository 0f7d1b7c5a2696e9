#include "HasardDuMoment.h"

#include "Hasard.h"

#include <QTime>

namespace {
std::optional<uint32_t> graineFixee;
}

void SemeHasardDuMoment()
{
    SemeHasard(graineFixee ? *graineFixee
                           : static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

void FixeGraineDuMoment(std::optional<uint32_t> graine)
{
    graineFixee = graine;
}
