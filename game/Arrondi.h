#pragma once

#include <cmath>

// Conversions of a fractional pixel value to a whole one, as the window's geometry uses them.

// The nearest integer, halves to the even one.
inline int CInt(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// The largest integer not above v.
inline int Int(double v)
{
    return static_cast<int>(std::floor(v));
}
