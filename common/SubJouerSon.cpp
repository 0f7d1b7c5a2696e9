#include "SubJouerSon.h"

void SubJouerSon(int NumSon)
{
    (void)NumSon;
}
