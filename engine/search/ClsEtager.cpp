/*
 * Backs a fixed-room stack: RazEtager sizes and empties it, SubTirer pushes from position 1
 * upward, and SubMuse pops, ending the program on an empty stack.
 */
#include "search/ClsEtager.h"

#include "EngineHost.h"

#include <stdexcept>

int ClsEtager::RazEtager(int n)
{
    Elements.assign(static_cast<size_t>(n) + 1, 0);
    Sommet = 0;
    return 0;
}

void ClsEtager::SubTirer(int32_t v)
{
    // Sommet + 1 is the slot the push would fill; after RazEtager(50) there are 51 slots, so the
    // 51st push finds Sommet 50 and throws.
    if (static_cast<size_t>(Sommet) + 1 >= Elements.size())
        throw std::out_of_range("ClsEtager: stack full");
    Elements[++Sommet] = v;
}

void ClsEtager::SubMuse(int32_t& v)
{
    if (Sommet == 0) {
        EngineHost& host = Host();
        host.Message("Erreur interne 101.\r\nImpossible de continuer      ",
                     EngineHost::Buttons::Ok, EngineHost::Icon::None, 1);
        host.EndProgram();
    }
    v = Elements[Sommet--];
}
