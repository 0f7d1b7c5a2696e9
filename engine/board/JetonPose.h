#pragma once

// A tile laid on the board during a turn: its square (column X, row Y, 0..14 each) and its
// letter, lower case for an ordinary tile, upper case for the letter a joker plays. Anything
// else in Lettre (a joker given no letter) is no letter.
struct JetonPose
{
    int X = 0;
    int Y = 0;
    char Lettre = '\0';
};
