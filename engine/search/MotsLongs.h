#pragma once

#include "lexicon/ListeLongue.h"
#include "search/LettresDesJokers.h"
#include "search/MarcheMotif.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The words of ten letters or more that fit a row pattern, read from the sorted lists of long
// words rather than from the letter tree, which holds words of up to nine letters: every such
// word whatever the tiles it leaves on the rack. A word's letters are narrowed square by square
// within its list, as a walk down a tree whose children are the stretches of the sorted list
// sharing one more letter.
class MotsLongs
{
public:
    // Reports each word of 10 to 15 letters, at least longMin, that starts on the first square
    // of `motif` ("*" a free square, a letter a fixed one, any case), ends on the pattern's last
    // square or before a free one, and lays at least one tile of `rack` (letters and "?", any
    // case), square i taking only the letters of bit mask permises[i]. Only the lengths n whose
    // bit n is set in `longueurs` are looked for. The word comes with the
    // letters its jokers play, left to right: a joker plays a letter only where no tile of that
    // letter is left, as the pattern walk lays them. Words come by length, then in list order.
    // Returns how many were reported.
    int Cherche(std::string_view motif, std::string_view rack, int longMin,
                const uint32_t* permises, uint32_t longueurs, MarcheMotif::Recepteur& recepteur);

    // Where the letters jokers may play in words laying every tile are kept; none by default,
    // and then jokers try every letter.
    void Jokers(LettresDesJokers* jokers) { lettresJokers_ = jokers; }

    // Makes the whole index of a list of 10 to 15 letters, which searches otherwise make part by
    // part as they first need it: the start-up pays for it rather than the first searches.
    static void Indexe(const ListeLongue& liste);

    // False when no word of `liste` (10 to 15 letters) ends with the n letters of `fin` (A-Z),
    // 3 <= n < its length; true when some may. Answers are kept until the list changes.
    static bool FinPossible(const ListeLongue& liste, const char* fin, int n);

private:
    static constexpr int Largeur = 15;

    // For one list: where the words of each first three letters start, so that the first three
    // squares are narrowed without a search, and the letters each square holds under each first
    // letter and first two letters. Kept for every board, made again when the list is filled
    // anew; the part of a first letter is made when a search first asks for it.
    struct Index
    {
        uint64_t version = 0;              // of the list indexed
        bool utilisable = false;           // every word starts with three letters A-Z, in order
        std::array<uint32_t, 27> lettre{}; // the first word of each first letter
        std::array<bool, 26> fait{};       // the part of each first letter is made
        std::vector<uint32_t> debuts;      // per first letter, 26 * 26 + 1 starts
        // For the words of no first letter given (every letter), of each first letter, and of
        // each first two letters: the letters found on each square (bit L for letter L),
        // Largeur per entry.
        std::vector<uint32_t> lettres;
        // The words by their last three letters: the numbers of the words of each ending side
        // by side, in list order, the endings in order; where each ending starts among them,
        // 26 * 26 * 26 + 1 entries. Null when not made. They lie in a table shared by the lists
        // or, when it is full, in `propres`.
        const uint32_t* parFin = nullptr;
        const uint32_t* finales = nullptr;
        std::vector<uint32_t> propres;
        // Answers of FinPossible and MotifPossible, one per slot of a table indexed by the
        // question's hash: an ending, or a pattern's squares with "*" on the free ones.
        struct Fin
        {
            std::array<char, Largeur> lettres{}; // the question, NUL after it; empty when unused
            bool possible = false;
        };
        std::vector<Fin> fins;
    };
    static constexpr size_t NbTetes = 1 + 26 + 26 * 26;
    static constexpr size_t ParLettre = 26 * 26 + 1;
    // False when no word of the stretch of the first k letters chosen (k at most 2) can hold the
    // fixed letters, nor the letters a free square can take, from square k on, nor when more
    // free squares than jokers left hold no letter a tile left can lay.
    bool Possible(int k) const;
    static Index& IndexDe(const ListeLongue& liste);
    // The slot of the answers kept for the question of n characters.
    static Index::Fin& Connue(Index& x, const char* question, int n);
    // Makes the part of first letter a (0 for A) of the index of `liste`.
    static void Partie(Index& x, const ListeLongue& liste, int a);
    // Makes the words by their endings of the index of `liste`.
    static void Finales(Index& x, const ListeLongue& liste);
    // The words of l letters read by their endings rather than narrowed from their first
    // square, when the pattern opens with free squares and its last three squares take few
    // letters: true when done that way.
    bool ParLaFin(int l);

    // False when no word of the list walked (l letters) holds the pattern's fixed letters on
    // their squares, as the words of its endings tell when they are few enough to read; true
    // when some may. Answers are kept with the list's index.
    bool MotifPossible(int l);
    // False when, the rack holding no joker, no word of l letters can be made of the pattern's
    // fixed letters and some choice of tiles for its free squares, by the list's filter.
    bool AnagrammePossible(int l);
    // For words of l letters laying every tile, one or two of them jokers: sets the letters each
    // joker may play; false when no word can be made. Every letter otherwise.
    bool PrepareJokers(int l);
    // Adds to sommes_ the sums of every choice of the tiles of the letters of `lettres` (bit L
    // for letter L), `nombre` tiles chosen already, their values adding up to `somme`.
    void AjouteSommes(uint32_t lettres, int nombre, uint64_t somme);

    void Descend(int k, size_t bas, size_t haut);
    // Reports `mot` (a record of the list) when it fits from square k on, its first k letters
    // laid already.
    void Verifie(int k, const char* mot);
    static constexpr size_t MotsLus = 24; // a stretch this short is read word by word
    // Letter l on free square k, the words bas to haut - 1 holding it there: a tile or a joker.
    void Pose(int k, int l, size_t bas, size_t haut);
    // The stretch of bas..haut - 1 whose letter k is `lettre`, all sharing their first k letters.
    void Resserre(int k, char lettre, size_t& bas, size_t& haut);
    // The first of the records bas to haut - 1, in order on letter k, whose letter k comes at c
    // or after; haut when none does.
    size_t PremierDepuis(int k, unsigned c, size_t bas, size_t haut) const;
    // Record i of the list walked.
    const char* Mot(size_t i) const { return mots_ + i * static_cast<size_t>(longueur_); }

    const ListeLongue* liste_ = nullptr;
    const char* mots_ = nullptr; // its records, longueur_ letters each
    Index* index_ = nullptr;
    int prefixe_ = 0; // the first letters chosen, as a number in base 26
    MarcheMotif::Recepteur* recepteur_ = nullptr;
    const uint32_t* permises_ = nullptr;
    int longueur_ = 0;                      // of the words of the list walked
    char motif_[Largeur] = {};              // upper case, '*' a free square
    int8_t etoilesApres_[Largeur + 1] = {}; // free squares from i to the word's end
    std::array<int, 27> tuiles_{};          // tiles left: [0] jokers, [1..26] letters
    uint32_t lettresTuiles_ = 0;            // letters with a tile left, bit L for letter L
    int restants_ = 0;
    char jokers_[Largeur] = {};
    int nbJokers_ = 0;
    int trouves_ = 0;
    LettresDesJokers* lettresJokers_ = nullptr;
    uint32_t premierJoker_ = 0x7FFFFFEu;     // letters the first joker laid may play
    std::array<uint32_t, 27> secondJoker_{}; // by the first joker's letter, the second's
    // The tiles the sums were made for, and the sums of the values of each choice of tiles, by
    // the number of tiles chosen.
    std::array<int, 27> tuilesSommes_{};
    std::array<std::vector<uint64_t>, 8> sommes_{};
    std::vector<uint32_t> parLaFin_; // the words of the endings a pattern takes
};
