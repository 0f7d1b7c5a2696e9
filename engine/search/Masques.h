#pragma once

#include <cstdint>

// Squares of a row, or letters, as bit masks.
namespace masques {
constexpr uint32_t ToutesLettres = 0x7FFFFFEu; // A (bit 1) to Z (bit 26)

constexpr uint32_t Bit(int x)
{
    return uint32_t{1} << x;
}

// Squares lo to hi (inclusive) as a mask; none when lo > hi.
constexpr uint32_t Entre(int lo, int hi)
{
    return lo > hi ? 0u : ((uint32_t{2} << hi) - 1u) & ~(Bit(lo) - 1u);
}
} // namespace masques
