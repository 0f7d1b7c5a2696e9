#pragma once

#include <cstdint>
#include <string_view>

// The number given to a command-line option of the benchmark programs: decimal digits only,
// within 32 bits. False for anything else (nothing, a sign, a blank, a letter, a number too
// large), `valeur` then unchanged.
bool LitNombre(std::string_view texte, uint32_t& valeur);
