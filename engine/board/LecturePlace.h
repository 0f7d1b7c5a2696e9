#pragma once

#include <string>
#include <string_view>

// A place string, written and read: a row letter A..O then a column number for a horizontal
// word (H8), or the column number then the row letter for a vertical word (8H). The one place
// where the program turns squares into place text and back.
struct LecturePlace
{
    bool valide = false;     // the string names a row letter first or last
    bool horizontal = false; // row letter first
    int ligne = -1;          // row index 0..14
    int numero = 0;          // column number as written (its leading digits; none gives 0)

    // Reads the string as it is: a lower-case row letter is no row letter.
    static LecturePlace Lit(std::string_view place);
    // Reads the string upper-cased and without surrounding blanks; more than 3 characters
    // left is no place.
    static LecturePlace LitNormalisee(std::string_view place);
    // The place of a word whose first square is on row `ligne` and column `colonne` (0..14
    // each): H8 for a horizontal word, 8H for a vertical one.
    static std::string Ecrit(bool horizontal, int ligne, int colonne);

    // Column index 0..14, or -1 when there is no place or the number lies outside 1..15.
    int Colonne() const { return (valide && numero >= 1 && numero <= 15) ? numero - 1 : -1; }
};
