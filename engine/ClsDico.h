#pragma once

#include "ZeroedTable.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The main word list (words of 2 to 9 letters) as a letter tree of numbered nodes.
// Node 0 is the root, whose link for letter L (A = 1 ... Z = 26) is node L; node 27 is never
// used; new nodes are numbered from 28 in the order insertion needs them. A word c1..cn is in
// the tree when the end flag of cn is set on the node of the prefix c1..c(n-1).
class ClsDico
{
public:
    static constexpr int32_t PremierNouveauNoeud = 28;

    // Loads a word list (one upper-case word of 2 to 9 letters A-Z per line, every line ended by
    // CR LF, Windows-1252), sets the engine's word count, letter values and tile distribution,
    // and builds the tree, reporting progress to the engine host. A list that breaks the format
    // is refused: false, the tree left empty, and ErreurListe() says which line and why.
    bool DictionaryOrg(std::string_view listeMots);

    // Child of node numNoeud for letter l (0..26); 0 when there is none. Callers pass nodes of
    // the tree and letters 0..26; debug builds check it.
    int32_t FindNode(int32_t numNoeud, int l) const
    {
        assert(NoeudValide(numNoeud) && l >= 0 && l <= 26);
        return noeuds_[numNoeud][l];
    }
    // True when the letters leading to numNoeud followed by letter l form a word.
    bool IsWordInNode(int32_t numNoeud, int l) const
    {
        assert(NoeudValide(numNoeud) && l >= 0 && l <= 26);
        return (fin_[numNoeud].fins >> l) & 1u;
    }
    // The end flags of numNoeud: bit l set when IsWordInNode(numNoeud, l).
    uint32_t FinsDuNoeud(int32_t numNoeud) const
    {
        assert(NoeudValide(numNoeud));
        return fin_[numNoeud].fins;
    }
    // The letters whose child below numNoeud leads somewhere: it ends a word or has a child.
    // A word's last letter has a node of its own that may lead nowhere; FilsDuNoeud counts it.
    uint32_t SuitesDuNoeud(int32_t numNoeud) const
    {
        assert(NoeudValide(numNoeud));
        return fin_[numNoeud].suites & MasqueLettres;
    }
    // How many levels of nodes lie below numNoeud at most (0 for a node without children).
    int ProfondeurSous(int32_t numNoeud) const
    {
        assert(NoeudValide(numNoeud));
        return static_cast<int>(fin_[numNoeud].suites >> DecalageProfondeur);
    }
    // The letters that have a child below numNoeud: bit l set when FindNode(numNoeud, l) != 0.
    uint32_t FilsDuNoeud(int32_t numNoeud) const
    {
        assert(NoeudValide(numNoeud));
        const Noeud& liens = noeuds_[numNoeud];
        uint32_t m = 0;
        int l = 0;
#if defined(__SSE2__)
        // Four links at a time: the bits of the links equal to 0, inverted.
        const __m128i zero = _mm_setzero_si128();
        for (; l + 4 <= 27; l += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(liens.data() + l));
            const int nuls = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, zero)));
            m |= static_cast<uint32_t>(~nuls & 0xF) << l;
        }
#endif
        for (; l <= 26; ++l)
            m |= liens[l] != 0 ? uint32_t{1} << l : 0u;
        return m & ~1u;
    }

    // Highest node number in use.
    int32_t NbNoeuds() const
    {
        return nbNoeuds_;
    }
    // Why the last DictionaryOrg refused its list (French, for the user); empty otherwise.
    const std::string& ErreurListe() const
    {
        return erreur_;
    }

private:
    using Noeud = std::array<int32_t, 27>;
    // What a node's links lead to, read without its row of links: the end flags, and the
    // letters that lead on with, in the top bits, the depth of nodes below it.
    struct Drapeaux
    {
        uint32_t fins;
        uint32_t suites;
    };
    static constexpr uint32_t MasqueLettres = 0x7FFFFFEu;
    static constexpr int DecalageProfondeur = 28;

    bool NoeudValide(int32_t numNoeud) const
    {
        return nbNoeuds_ > 0 && numNoeud >= 0 && numNoeud <= nbNoeuds_;
    }

    void Vide();
    void SubInsereMot(int32_t numNoeud, std::string_view reste);
    static void NoteProfondeur(Drapeaux& d, size_t niveaux);

    ZeroedTable<Noeud> noeuds_; // child links, by node number
    ZeroedTable<Drapeaux> fin_; // end flags and letters leading on, bit L for letter L
    int32_t nbNoeuds_ = 0;
    // While a list loads: the nodes of the last word inserted by depth (chemin_[k] below its
    // first k letters) and the depth SubInsereMot stands at.
    std::array<int32_t, 16> chemin_{};
    size_t niveau_ = 0;
    std::string erreur_;
};
