#pragma once

#include "ClsExpressions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The word generator's results for the patterns of the search under way, kept by pattern and
// letters allowed per square for one rack: a row searched from several anchors asks the same
// pattern again. Each result is kept in lower case as its word and the letters its jokers play.
class CandidatsRangee
{
public:
    struct Candidat
    {
        uint32_t debut;   // where its letters start in the list's text
        uint8_t longueur; // letters of the word
        uint8_t jokers;   // letters played by jokers, after the word's
    };
    struct Liste
    {
        std::string texte;
        std::vector<Candidat> candidats;

        std::string_view Mot(const Candidat& c) const
        {
            return {texte.data() + c.debut, c.longueur};
        }
        std::string_view Jokers(const Candidat& c) const
        {
            return {texte.data() + c.debut + c.longueur, c.jokers};
        }
    };

    // The results of the generator's pattern search for `motif` (the shortest length 1) whose
    // square i takes only the letters of permises[i], in the generator's order.
    const Liste& De(ClsExpressions& generateur, const std::string& motif, const std::string& rack,
                    const uint32_t* permises);
    // Drops every list kept.
    void Oublie();

private:
    std::unordered_map<std::string, Liste> listes_;
    std::string rack_;
    std::string cle_;
};
