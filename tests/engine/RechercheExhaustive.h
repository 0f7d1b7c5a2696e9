#pragma once

#include "search/ClsExpressions.h"

#include <array>
#include <string>
#include <vector>

// A slow best-move search for the tests, made without the engine's generators: every line,
// every start square, every way of laying the rack's tiles from it, each word formed checked
// with the word check and scored by the game's rules. Only the best score is kept.
class RechercheExhaustive
{
public:
    struct Coup
    {
        int points = -1; // -1: no move
        std::string mot; // the main word, joker letters in upper case
        int x = 0;       // first square (column, row) and direction
        int y = 0;
        bool vertical = false;
    };

    // `mots`: every word of the lists, 2 to 15 letters in upper case (used only to stop a
    // line early when no word starts with its letters); `verif` checks the words formed.
    RechercheExhaustive(std::vector<std::string> mots, const ClsExpressions& verif);

    // `lignes`: row A first, "." an empty square, a lower-case letter a tile, an upper-case
    // letter a joker; `rack`: lower-case letters and "?". An empty board asks for a first move
    // across the centre square.
    Coup Meilleur(const std::array<std::string, 15>& lignes, const std::string& rack);

private:
    struct Etat; // the line being filled
    bool Atteint(int x, int y) const;
    void Ligne(Etat& e, int c);
    void Pose(Etat& e, int c, char lettre, bool joker);
    bool Prefixe(const std::string& debut) const;
    char Case(int x, int y) const { return vertical_ ? grille_[y][x] : grille_[x][y]; }

    std::vector<std::string> mots_; // sorted
    const ClsExpressions& verif_;
    std::array<std::array<char, 15>, 15> grille_{}; // [x][y], '\0' empty
    bool vertical_ = false;
    bool premier_ = false;
    std::array<int, 27> tuiles_{}; // tiles left: [0] jokers, [1..26] letters
    int nbTuiles_ = 0;
    Coup meilleur_;
};
