/*
 * Splits word-list and definition texts into lines and checks a word list, writing the first fault
 * found as a French message that names its line. ChargeListeLongue chains the steps:
 * DecoupeLignes, then VerifieListeMots, which passes each word through VerifieMot and the last
 * element through VerifieFinDeListe. Only when every check passes does it call
 * ListeLongue::Remplit. DefinitionDe searches definition lines that were kept as copies.
 */
#include "lexicon/WordListFormat.h"

#include "Casse.h"

#include <algorithm>

namespace {
std::string Ligne(size_t index, const char* faute)
{
    return "Liste de mots, ligne " + std::to_string(index + 1) + " : " + faute;
}

bool QueDesNul(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '\0'; });
}
} // namespace

std::vector<std::string_view> DecoupeLignes(std::string_view texte)
{
    std::vector<std::string_view> lignes;
    lignes.reserve(texte.size() / 8 + 1);
    PourChaqueLigne(texte, [&lignes](std::string_view ligne) {
        lignes.push_back(ligne);
        return true;
    });
    return lignes;
}

size_t CompteSautsDeLigne(std::string_view texte)
{
    size_t n = 0;
    PourChaqueLigne(texte, [&n](std::string_view) {
        ++n;
        return true;
    });
    // Every line break closes one line and one more element follows the last break, so the break
    // count is the element count minus one.
    return n - 1;
}

std::vector<std::string> DecoupeLignesCopie(std::string_view texte)
{
    const std::vector<std::string_view> vues = DecoupeLignes(texte);
    return std::vector<std::string>(vues.begin(), vues.end());
}

std::vector<std::string> DecoupeDefinitions(std::string_view texte)
{
    std::vector<std::string> lignes = DecoupeLignesCopie(texte);
    // A text ending in a line break leaves an empty last element, which is dropped; a text holding
    // only one empty element keeps it.
    if (lignes.size() > 1 && lignes.back().empty())
        lignes.pop_back();
    return lignes;
}

std::optional<std::string> DefinitionDe(const std::vector<std::string>& lignes,
                                        std::string_view mot)
{
    if (mot.empty())
        return std::nullopt;
    std::string cle(mot);
    EnMajuscules(cle);
    for (const std::string& ligne : lignes) {
        // The text before the separator byte is the headword; lines without that byte are skipped.
        const size_t paragraphe = ligne.find('\xA7');
        if (paragraphe == std::string::npos)
            continue;
        std::string_view debut = std::string_view(ligne).substr(0, paragraphe);
        // Each headword character goes through Majuscule and is compared with the word after
        // EnMajuscules, so a headword of another length never matches.
        if (debut.size() != cle.size() ||
            !std::equal(debut.begin(), debut.end(), cle.begin(),
                        [](char a, char b) { return Majuscule(a) == b; }))
            continue;
        std::string_view suite = std::string_view(ligne).substr(paragraphe + 1);
        // When the text after the separator is "abc$def", the definition is "def"; without a '$'
        // it is the whole text.
        if (const size_t dollar = suite.find('$'); dollar != std::string_view::npos)
            suite.remove_prefix(dollar + 1);
        return std::string(suite.substr(0, suite.find('\0')));
    }
    return std::nullopt;
}

bool VerifieMot(std::string_view mot, size_t index, int longMin, int longMax,
                const std::string_view* precedent, std::string& erreur)
{
    if (mot.empty()) {
        erreur = Ligne(index, "ligne vide.");
        return false;
    }
    // Characters are checked before the length, so a word with any other character is reported for
    // them whatever its length.
    if (!std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        erreur = Ligne(index, "caract\xE8re autre qu'une lettre majuscule de A \xE0 Z.");
        return false;
    }
    const int n = static_cast<int>(mot.size());
    if (n < longMin || n > longMax) {
        erreur = Ligne(index, n == 1 ? "mot d'une seule lettre."
                                     : "mot d'une longueur qui n'a pas sa place dans cette liste.");
        return false;
    }
    // A word must come strictly after the previous one in byte order, so an equal neighbour is
    // refused as a duplicate. This is the memcmp order that the bisections over ListeLongue rely
    // on.
    if (precedent && !(*precedent < mot)) {
        erreur = Ligne(index, "mot hors de l'ordre alphab\xE9tique ou en double.");
        return false;
    }
    return true;
}

bool VerifieFinDeListe(std::string_view fin, size_t index, std::string& erreur)
{
    // An empty last element means the text ended with a line break; NUL padding is accepted too.
    if (QueDesNul(fin))
        return true;
    erreur = Ligne(index, "la derni\xE8re ligne ne finit pas par un saut de ligne.");
    return false;
}

bool VerifieListeMots(const std::vector<std::string_view>& lignes, int longMin, int longMax,
                      bool triee, std::string& erreur)
{
    // Needs at least one line: the element after the final break.
    const size_t nbMots = lignes.size() - 1;
    for (size_t i = 0; i < nbMots; ++i)
        if (!VerifieMot(lignes[i], i, longMin, longMax, triee && i > 0 ? &lignes[i - 1] : nullptr,
                        erreur))
            return false;
    return VerifieFinDeListe(lignes.back(), nbMots, erreur);
}

bool ChargeListeLongue(std::string_view texte, int longueur, ListeLongue& cible,
                       std::string& erreur)
{
    const std::vector<std::string_view> lignes = DecoupeLignes(texte);
    // The minimum and maximum lengths are both longueur, and order is required because the list is
    // searched by bisection.
    if (!VerifieListeMots(lignes, longueur, longueur, true, erreur))
        return false;
    // Reached only after every check passes, so a refused text leaves cible as it was.
    cible.Remplit(lignes, longueur);
    return true;
}
