#pragma once

#include "lexicon/ListeLongue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits text on CR LF: n line breaks give n + 1 elements, the last one being whatever follows
// the last line break. The views point into `texte`.
std::vector<std::string_view> DecoupeLignes(std::string_view texte);

// Hands each element of that split to `f` in order, until `f` returns false; false then.
template <typename F> bool PourChaqueLigne(std::string_view texte, F&& f)
{
    // One pass over the bytes: lines are short, a search call per line would cost more.
    const char* const octets = texte.data();
    const size_t n = texte.size();
    size_t debut = 0;
    for (size_t i = 1; i < n; ++i) {
        if (octets[i] == '\n' && octets[i - 1] == '\r' && i - 1 >= debut) {
            if (!f(std::string_view(octets + debut, i - 1 - debut)))
                return false;
            debut = i + 1;
        }
    }
    return f(texte.substr(debut < n ? debut : n));
}

// The number of line breaks of that split.
size_t CompteSautsDeLigne(std::string_view texte);

// Same split, into owned strings.
std::vector<std::string> DecoupeLignesCopie(std::string_view texte);

// Splits the definition lines (KEY "§" DISPLAY "$" DEFINITION, separated by CR LF). A line
// break after the last line is allowed and adds no element.
std::vector<std::string> DecoupeDefinitions(std::string_view texte);

// The definition of `mot` (2 or 3 letters, any case) among definition lines: the first line
// whose key, the text before its first "§", is the word in upper case gives the text after the
// first "$" that follows that "§" (all of that text when it has no "$"), up to a NUL byte if
// there is one (the definitions' last line ends with one). A line without "§" has no key; nothing
// when no line has the word's key.
std::optional<std::string> DefinitionDe(const std::vector<std::string>& lignes,
                                        std::string_view mot);

// Checks the lines of a word list: every line but the last holds one word of longMin..longMax
// letters A-Z (strictly ascending when `triee`); the last element is empty or NUL bytes only.
// On failure `erreur` names the line (1-based) and the fault, in French (Windows-1252).
bool VerifieListeMots(const std::vector<std::string_view>& lignes, int longMin, int longMax,
                      bool triee, std::string& erreur);
// The same checks, line by line: line `index` (0-based) as a word, after `precedent` when the
// list must be strictly ascending (null otherwise); then the element after the last break.
bool VerifieMot(std::string_view mot, size_t index, int longMin, int longMax,
                const std::string_view* precedent, std::string& erreur);
bool VerifieFinDeListe(std::string_view fin, size_t index, std::string& erreur);

// Loads a list of words of exactly `longueur` letters into `cible` (the words of the split, and
// its last element apart). A list that breaks the format leaves `cible` untouched and returns
// false with `erreur` set.
bool ChargeListeLongue(std::string_view texte, int longueur, ListeLongue& cible,
                       std::string& erreur);
