#pragma once

#include <cstdint>
#include <vector>

// A stack of node numbers with a fixed room, used by the pattern walk of the word generator.
class ClsEtager
{
public:
    // Empties the stack and gives it room for n values. Returns 0.
    int RazEtager(int n);
    // Pushes v; pushing beyond the room throws std::out_of_range.
    void SubTirer(int32_t v);
    // Pops the top value into v. Popping an empty stack is internal error 101: the message is
    // shown and the program ends.
    void SubMuse(int32_t& v);

private:
    std::vector<int32_t> Elements; // positions 1..room hold the values; 0 is never used
    int Sommet = 0;                // number of values on the stack
};
