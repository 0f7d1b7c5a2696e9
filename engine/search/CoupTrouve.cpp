/*
 * Converts between a ClsWord and the fixed CoupTrouve record: Remplit checks the lengths and
 * copies the word, place, points and direction in, and EnClsWord builds a new ClsWord from them.
 */
#include "search/CoupTrouve.h"

#include <algorithm>
#include <stdexcept>
#include <string>

ClsWord CoupTrouve::EnClsWord() const
{
    ClsWord w;
    w.Express(std::string(Express()));
    w.Place(std::string(Place()));
    w.CountP(points);
    w.Sens(sens);
    return w;
}

void CoupTrouve::Remplit(const ClsWord& w)
{
    const std::string& e = w.Express();
    if (e.size() > static_cast<size_t>(LongueurMax))
        throw std::length_error("CoupTrouve: a word longer than a row");
    // No terminator is stored; longueur alone bounds the word, so a 15-letter word fills express
    // exactly.
    std::copy(e.begin(), e.end(), express);
    longueur = static_cast<uint8_t>(e.size());
    Place(w.Place());
    points = w.CountP();
    sens = static_cast<uint8_t>(w.Sens());
}

void CoupTrouve::Place(std::string_view p)
{
    if (p.size() > static_cast<size_t>(PlaceMax))
        throw std::length_error("CoupTrouve: a place longer than three characters");
    std::copy(p.begin(), p.end(), place);
    longueurPlace = static_cast<uint8_t>(p.size());
}
