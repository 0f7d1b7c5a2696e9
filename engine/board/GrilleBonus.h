#pragma once

#include <array>

// Premium codes of the board, one string of fifteen digits per row from A (top) to O, the k-th
// digit for column k: "0" plain, "1" letter counted twice, "2" letter counted three times,
// "3" word counted twice (the centre included), "4" word counted three times. The grid is
// symmetric, so the transposed board has the same premiums.
inline constexpr std::array<const char*, 15> GrilleBonus = {
    "400100040001004", "030002000200030", "003000101000300", "100300010003001", "000030000030000",
    "020002000200020", "001000101000100", "400100030001004", "001000101000100", "020002000200020",
    "000030000030000", "100300010003001", "003000101000300", "030002000200030", "400100040001004",
};
