#pragma once

#include "EngineGlobals.h"
#include "ListesMots.h"
#include "lexicon/ClsDico.h"
#include "lexicon/WordListFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Dictionaries for the engine tests: a small one built from a few words, or the real lists of
// the source tree. Both become the program-wide `Dico` (and M10..M15).

inline std::string TexteListe(const std::vector<std::string>& mots)
{
    std::string texte;
    for (const auto& mot : mots)
        texte += mot + "\r\n";
    return texte;
}

// Loads `mots` (2 to 9 letters each, any order) as the program's dictionary.
inline bool ChargeDicoDeTest(const std::vector<std::string>& mots)
{
    Dico = std::make_unique<ClsDico>();
    return Dico->DictionaryOrg(TexteListe(mots));
}

// Fills the list of words of mots[0].size() letters (10..15) from sorted `mots`.
inline void ChargeListeLongueDeTest(const std::vector<std::string>& mots)
{
    std::string erreur;
    ChargeListeLongue(TexteListe(mots), static_cast<int>(mots.front().size()),
                      *ListeDeLongueur(static_cast<int>(mots.front().size())), erreur);
}

// Every element of a list of long words, its last one included.
inline std::vector<std::string> Elements(const ListeLongue& liste)
{
    std::vector<std::string> elements;
    for (size_t i = 0; i < liste.size(); ++i)
        elements.emplace_back(liste[i]);
    return elements;
}

// Loads the real word lists and definitions of the source tree; false when one cannot be read
// or loaded.
inline bool ChargeListesReelles()
{
    return ChargeListesMots();
}

// Puts the engine's program-wide values back to their start state after each test.
class RemiseAZeroMoteur : public ::testing::Test
{
protected:
    void TearDown() override { ResetEngineGlobals(); }
};
