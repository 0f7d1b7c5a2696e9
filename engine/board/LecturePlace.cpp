/*
 * Reads a place string into its row, direction and column number, and writes one back from square
 * indices; LitNormalisee trims blanks and upper-cases the text before handing it to Lit.
 */
#include "board/LecturePlace.h"

#include "Casse.h"

namespace {
bool EstLigne(char c)
{
    return c >= 'A' && c <= 'O';
}

// Leading digits only, stopping at the first non-digit: "15" gives 15, an empty view gives 0.
int NombreEnTete(std::string_view texte)
{
    int n = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            break;
        if (n < 1000) // any larger number is no column; stop before it can overflow
            n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

LecturePlace LecturePlace::Lit(std::string_view place)
{
    LecturePlace lu;
    if (place.empty())
        return lu;
    if (EstLigne(place.front())) {
        lu.horizontal = true;
        lu.ligne = place.front() - 'A';
        lu.numero = NombreEnTete(place.substr(1));
    } else if (EstLigne(place.back())) {
        lu.ligne = place.back() - 'A';
        lu.numero = NombreEnTete(place.substr(0, place.size() - 1));
    } else {
        return lu;
    }
    lu.valide = true;
    return lu;
}

std::string LecturePlace::Ecrit(bool horizontal, int ligne, int colonne)
{
    const char lettre = static_cast<char>('A' + ligne);
    const std::string numero = std::to_string(colonne + 1);
    // Example: Ecrit(false, 7, 7) gives "8H".
    return horizontal ? lettre + numero : numero + lettre;
}

LecturePlace LecturePlace::LitNormalisee(std::string_view place)
{
    const size_t debut = place.find_first_not_of(' ');
    if (debut == std::string_view::npos)
        return {};
    place = place.substr(debut, place.find_last_not_of(' ') - debut + 1);
    // The longest place, such as "H15", has three characters.
    if (place.size() > 3)
        return {};
    std::string majuscules(place);
    EnMajuscules(majuscules);
    return Lit(majuscules);
}
