#pragma once

#include <string>

// A scored move: the word as it lies on the board after the move (ordinary tiles in lower
// case, jokers in upper case, board letters included), its points and its place (H8 for a
// horizontal word, 8H for a vertical one) and its direction (0 horizontal, 1 vertical). A new
// record holds two empty strings, 0 points and direction 0.
class ClsWord
{
public:
    void Express(const std::string& valeur) { ValExpress = valeur; }
    const std::string& Express() const { return ValExpress; }
    void CountP(int valeur) { ValCountP = valeur; }
    int CountP() const { return ValCountP; }
    void Place(const std::string& valeur) { ValPlace = valeur; }
    const std::string& Place() const { return ValPlace; }
    void Sens(int valeur) { ValSens = valeur; }
    int Sens() const { return ValSens; }

private:
    std::string ValExpress;
    std::string ValPlace;
    int ValCountP = 0;
    int ValSens = 0;
};
