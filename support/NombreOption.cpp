#include "NombreOption.h"

#include <charconv>

bool LitNombre(std::string_view texte, uint32_t& valeur)
{
    const char* const fin = texte.data() + texte.size();
    uint32_t lu = 0;
    const auto [reste, erreur] = std::from_chars(texte.data(), fin, lu);
    if (texte.empty() || texte[0] < '0' || texte[0] > '9' || erreur != std::errc() || reste != fin)
        return false;
    valeur = lu;
    return true;
}
