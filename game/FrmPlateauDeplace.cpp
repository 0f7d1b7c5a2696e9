#include "FrmPlateau.h"

// Dragging tiles between the rack and the board.

void FrmPlateau::PicGamer_MouseDown(int Index, int Button, int Shift, int X, int Y)
{
    (void)Index;
    (void)Button;
    (void)Shift;
    (void)X;
    (void)Y;
}

void FrmPlateau::TimDeplace_Timer() {}

void FrmPlateau::PicGamer_MouseUp(int Index, int Button, int Shift, int X, int Y)
{
    (void)Index;
    (void)Button;
    (void)Shift;
    (void)X;
    (void)Y;
}

void FrmPlateau::CmdRanger_Click() {}
