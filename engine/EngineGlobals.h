#pragma once

#include "lexicon/ClsDico.h"
#include "lexicon/ListeLongue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Program-wide values owned by the word engine.

// Longest word held in the letter tree; longer words live in the plain lists.
constexpr int LongMaxDicoFixe = 9;

extern std::unique_ptr<ClsDico> Dico;    // the letter tree of the main list
extern int32_t NbMotsDico;               // words loaded into the tree
extern uint8_t LongMaxDico;              // longest length in the tree
extern std::array<int, 26> ValeurLettre; // points of A..Z; a joker is worth 0
extern std::string DistribJetons;        // tile distribution: count (2 digits) + tile

// Words of exactly 10 ... 15 letters in ascending order; the last element is what followed the
// list's last line break and is never a word.
extern ListeLongue M10, M11, M12, M13, M14, M15;
// Definition lines of the two- and three-letter words: KEY "§" DISPLAY "$" DEFINITION.
extern std::vector<std::string> M23;

// Direction of each stored move of the last search (0 found on the board, 1 transposed), and
// the direction of the chosen move.
extern int32_t NbSensCoup;
extern std::vector<int32_t> SensCoup;
extern uint8_t SensMeilleur;

// The list of words of `longueur` letters (10..15), or null for any other length.
ListeLongue* ListeDeLongueur(int longueur);

// Sets the word count and the game's constant values (letter values, tile distribution).
void FixeValeursDuJeu(int32_t nbMots);

// Puts every engine value back to its start state (empty lists, no dictionary).
void ResetEngineGlobals();
