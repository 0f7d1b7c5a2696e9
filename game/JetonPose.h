#pragma once

#include <QString>

// A tile laid on the board during the turn: its square (column, row, 0..14 each) and its Tag
// (a lower-case letter, or the upper-case letter a joker plays).
struct JetonPose
{
    int X = 0;
    int Y = 0;
    QString Lettre;
};
