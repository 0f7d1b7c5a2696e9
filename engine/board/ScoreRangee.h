#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Scores of words laid along one row of a board, from sums made once for the row: the letters
// already on it, the premiums of its empty squares and, for each empty square, the points of
// the column letters touching it above and below. Gives the same points and the same choice of
// joker squares as the board's own scoring, without reading the board again per word.
class ScoreRangee
{
public:
    using Cases = std::array<std::array<char, 15>, 15>; // [x][y], '\0' for an empty square

    // Takes row y of `grille` with the premium codes of `bonus`.
    void Prepare(const Cases& grille, const Cases& bonus, int y);

    // The word `mot` (lower-case letters, the row's letters included) laid from column x0, its
    // jokers playing the letters of `jokers` (lower case, none, one or two): the best placing of
    // the jokers (the last of equal ones), written as it lies into `express` (board letters as
    // on the board, jokers in upper case), and its points. False, nothing written, when the
    // jokers find no empty square showing their letters.
    bool Score(std::string_view mot, std::string_view jokers, int x0, std::string& express,
               int& points) const;
    // The same, `mot` without the letters lying right after it on the row: they are written
    // into `express` too.
    bool ScoreAvecSuite(std::string_view mot, std::string_view jokers, int x0, std::string& express,
                        int& points) const;
    // The same, the word written into `express` (room for 15 letters), its length into
    // `longueur`.
    bool ScoreAvecSuite(std::string_view mot, std::string_view jokers, int x0, char* express,
                        int& longueur, int& points) const;

    // The most a word starting on column x0 can score with tiles of these values (sorted from
    // the highest, a joker 0), by the number k of tiles it lays: bornes[k], -1 when it cannot
    // lay k tiles; returns the highest. A word laying k tiles fills the first k empty squares
    // from x0 with the row's letters before, between and after them, so the highest values go
    // where a letter counts the most, the word premiums known; 50 more for seven tiles. A
    // square allowing none of the letters `jouables` (bit L for letter L) stops the count: no
    // word reaches past it.
    int Borne(int x0, const int* valeurs, int nbTuiles, const uint32_t* permises, uint32_t jouables,
              std::array<int16_t, 8>& bornes) const;

    // The same bounds, tile i (sorted from the highest value) playing letter lettres[i] (A = 1,
    // 0 for a joker): a square takes at most the value of the best tile whose letter its bit
    // mask of permises allows. Never above Borne's. False, `bornes` untouched, when every square
    // takes the best tile: then they are Borne's.
    bool BorneDesLettres(int x0, const int* valeurs, const int* lettres, int nbTuiles,
                         const uint32_t* permises, std::array<int16_t, 8>& bornes) const;

private:
    // The free squares from a start filled one after the other: the row word's letters up to
    // the next free square, the word premiums of the squares filled, the cross words with
    // theirs, and per tile its square's letter premium and the word premium of the cross word
    // through it (0 without).
    struct Remplissage
    {
        static constexpr int TuilesMax = 7;
        int x = 0;              // the next free square, 15 past the row
        int k = 0;              // tiles laid
        int lettres = 0;        // the row's letters in the word
        int multiplicateur = 1; // word premiums of the squares filled
        int croises = 0;        // the column letters of the cross words, with their premiums
        std::array<int, TuilesMax> foisLettre{};
        std::array<int, TuilesMax> foisMotCroise{};
        // The points of the word but its tiles' letters, the 50 of seven tiles included.
        int Base() const { return lettres * multiplicateur + croises + (k == TuilesMax ? 50 : 0); }
        // How many times the value of tile i counts, in the row word and its cross word.
        int Compte(int i) const
        {
            return foisLettre[static_cast<size_t>(i)] *
                   (multiplicateur + foisMotCroise[static_cast<size_t>(i)]);
        }
    };
    // Nothing laid from x0 (0 to 14).
    Remplissage Depart(int x0) const;
    // A tile on square r.x, free; gives the square's word premium.
    int Pose(Remplissage& r) const;

    bool Evalue(std::string_view mot, std::string_view jokers, int x0, bool suite, char* express,
                int& longueur, int& points) const;
    // Points a joker playing `lettre` on empty square x takes off a word of premium
    // `multiplicateur`.
    int PerteJoker(char lettre, int x, int multiplicateur) const;

    std::array<int, 256> valeurs_{};      // points of a tile by its character
    std::array<int, 15> valeursRangee_{}; // points of the row's letters
    std::array<char, 15> lettres_{};      // the row's letters, '\0' for an empty square
    std::array<int, 15> croisees_{};      // points of the column letters touching an empty square
    std::array<bool, 15> croisee_{};      // an empty square with column letters touching it
    std::array<int, 15> foisLettre_{};    // letter premium of an empty square
    std::array<int, 15> foisMot_{};       // word premium of an empty square
};
