#pragma once

#include <cstdint>
#include <optional>

// Seeds the engine's random numbers from the time of day (milliseconds since midnight), or
// from the seed a test has fixed.
void SemeHasardDuMoment();
// Fixes the seed SemeHasardDuMoment uses; nothing gives the time of day back.
void FixeGraineDuMoment(std::optional<uint32_t> graine);
