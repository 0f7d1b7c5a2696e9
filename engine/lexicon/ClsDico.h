#pragma once

#include "ZeroedTable.h"
#include "lexicon/FiltreAnagrammes.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The main word list (words of 2 to 9 letters) as a letter tree.
//
// A node has two names. Its number is the one inserting the list's words one by one, in the
// list's order, would give it: node 0 is the root, whose link for letter L (A = 1 ... Z = 26) is
// node L; node 27 is never used; new nodes are numbered from 28 in the order insertion needs
// them. FindNode, IsWordInNode and NbNoeuds speak in numbers. Its place is where its record
// lies in the table the walks read: a 16-byte record per node, the children of a node side by
// side in letter order, a child found by counting the letters below it in the node's mask. The
// root, the letter nodes and node 27 have the same place as number; every other function taking
// or giving a node speaks in places.
//
// A word c1..cn is in the tree when the end flag of cn is set on the node of the prefix
// c1..c(n-1); every prefix of two letters or more, the whole word included, has a node.
class ClsDico
{
public:
    static constexpr int32_t PremierNouveauNoeud = 28;

    // Loads a word list (one upper-case word of 2 to 9 letters A-Z per line, every line ended by
    // CR LF, Windows-1252, in any order), sets the engine's word count, letter values and tile
    // distribution, and builds the tree, reporting progress to the engine host. A list that
    // breaks the format is refused: false, the tree left empty, and ErreurListe() says which
    // line and why.
    bool DictionaryOrg(std::string_view listeMots);

    // Number of the child of node number numNoeud for letter l (0..26); 0 when there is none.
    // Callers pass node numbers of the tree and letters 0..26; debug builds check it.
    int32_t FindNode(int32_t numNoeud, int l) const
    {
        assert(NoeudValide(numNoeud) && l >= 0 && l <= 26);
        const int32_t fils = Enfant(numeros_[numNoeud].place, l);
        return fils != 0 ? numeros_[fils].numero : 0;
    }
    // True when the letters leading to node number numNoeud followed by letter l form a word.
    bool IsWordInNode(int32_t numNoeud, int l) const
    {
        assert(NoeudValide(numNoeud) && l >= 0 && l <= 26);
        return FinitUnMot(numeros_[numNoeud].place, l);
    }
    // Highest node number in use.
    int32_t NbNoeuds() const { return nbNoeuds_; }
    // The place of node number numNoeud.
    int32_t PlaceDuNoeud(int32_t numNoeud) const
    {
        assert(NoeudValide(numNoeud));
        return numeros_[numNoeud].place;
    }

    // Place of the child of the node at `place` for letter l (0..26); 0 when there is none.
    int32_t Enfant(int32_t place, int l) const
    {
        const Noeud& n = Place(place);
        assert(l >= 0 && l <= 26);
        const uint32_t bit = uint32_t{1} << l;
        if (!(n.fils & bit))
            return 0;
        return n.premierFils + CompteBits(n.fils & (bit - 1));
    }
    // True when the letters leading to the node at `place` followed by letter l form a word.
    bool FinitUnMot(int32_t place, int l) const
    {
        assert(l >= 0 && l <= 26);
        return (Place(place).fins >> l) & 1u;
    }
    // The end flags of the node at `place`: bit l set when FinitUnMot(place, l).
    uint32_t FinsDeLaPlace(int32_t place) const { return Place(place).fins; }
    // The letters whose child below the node at `place` leads somewhere: it ends a word or has a
    // child. A word's last letter has a node of its own that may lead nowhere; FilsDeLaPlace
    // counts it.
    uint32_t SuitesDeLaPlace(int32_t place) const { return Place(place).suites & MasqueLettres; }
    // How many levels of nodes lie below the node at `place` at most (0 without children).
    int ProfondeurSousLaPlace(int32_t place) const
    {
        return static_cast<int>(Place(place).suites >> DecalageProfondeur);
    }
    // The letters that have a child below the node at `place`.
    uint32_t FilsDeLaPlace(int32_t place) const { return Place(place).fils; }

    // The letters X (bit X) for which the word of `longueur` letters (2 to 9, A-Z) with X on its
    // square j is in the tree; the letter on square j is not read. Answers are remembered from
    // one call to the next, across boards: a column's letters change little from one move to
    // the next.
    uint32_t LettresEntre(const char* mot, int longueur, int j) const;

    // Whether some word of the list may be an anagram of given letters.
    const FiltreAnagrammes& Anagrammes() const { return anagrammes_; }

    // Why the last DictionaryOrg refused its list (French, for the user); empty otherwise.
    const std::string& ErreurListe() const { return erreur_; }

private:
    // A node: its children's letters, its end flags, the letters that lead on with the depth of
    // nodes below it in the top bits, and the place of its first child.
    struct Noeud
    {
        uint32_t fils;
        uint32_t fins;
        uint32_t suites;
        int32_t premierFils;
    };
    static_assert(sizeof(Noeud) == 16);
    // Entry i: the place of node number i, and the number of the node at place i.
    struct Numeros
    {
        int32_t place;
        int32_t numero;
    };
    static constexpr uint32_t MasqueLettres = 0x7FFFFFEu;
    static constexpr int DecalageProfondeur = 28;

    static int32_t CompteBits(uint32_t x)
    {
#if defined(__POPCNT__)
        return std::popcount(x);
#else
        // Without the processor's bit count the library would call out for it.
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return static_cast<int32_t>((x * 0x01010101u) >> 24);
#endif
    }
    const Noeud& Place(int32_t place) const
    {
        assert(place >= 0 && place <= nbNoeuds_ && nbNoeuds_ > 0);
        return noeuds_[place];
    }
    bool NoeudValide(int32_t numNoeud) const
    {
        return nbNoeuds_ > 0 && numNoeud >= 0 && numNoeud <= nbNoeuds_;
    }

    class Construction;
    void Vide();
    uint32_t CalculeLettresEntre(const char* mot, int longueur, int j) const;

    // The answers of LettresEntre kept, one per slot of a table indexed by the question's
    // hash; a new question takes the slot of an older one.
    struct Reponse
    {
        uint64_t debut = 0; // the word's first eight letters, '?' on square j, 0 past the end
        uint64_t fin = 0;   // its ninth letter
        uint32_t lettres = 0;
    };
    static constexpr size_t TailleMemoire = 4096;
    mutable std::vector<Reponse> reponses_;

    // The nodes by place, then the numbers, in one table.
    ZeroedTable<std::byte> table_;
    Noeud* noeuds_ = nullptr;
    Numeros* numeros_ = nullptr;
    int32_t nbNoeuds_ = 0;
    FiltreAnagrammes anagrammes_;
    std::string erreur_;
};
