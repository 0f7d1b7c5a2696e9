#pragma once

#include "lexicon/FiltreAnagrammes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A sorted list of words of one length held as one block of fixed-width records: word i is the
// Longueur() bytes from Mots() + i * Longueur(), with no separator. Like the word-list file it
// is loaded from, the list ends with one more element that is never a word, what followed the
// file's last line break (empty or NUL bytes only), kept apart from the block. A cleared list
// has no element at all.
class ListeLongue
{
public:
    ListeLongue() = default;
    ListeLongue(const ListeLongue&) = delete;
    ListeLongue& operator=(const ListeLongue&) = delete;

    // The words and the last element; 0 when cleared.
    size_t size() const { return charge_ ? nbMots_ + 1 : 0; }
    bool empty() const { return !charge_; }
    // Word i for i < NbMots(), the last element for i == NbMots().
    std::string_view operator[](size_t i) const
    {
        return i < nbMots_ ? std::string_view(mots_.get() + i * longueur_, longueur_)
                           : std::string_view(fin_);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return fin_; }
    void clear();

    // Fills the list from the lines of a list already checked: every line but the last is a
    // word of `longueur` letters, in order; the last one is kept as the last element.
    void Remplit(const std::vector<std::string_view>& lignes, int longueur);

    // The records, their number and their width.
    const char* Mots() const { return mots_.get(); }
    size_t NbMots() const { return nbMots_; }
    int Longueur() const { return static_cast<int>(longueur_); }

    // Differs after every fill or clear from any number a list has had, so that what is kept
    // about a list is made again for a list filled anew, even at the same address.
    uint64_t Version() const { return version_; }

    // The letters X (bit X) for which `mot` (Longueur() letters A-Z) with X on its square j is
    // a word of the list; the letter on square j is not read. Answers are kept until the list
    // changes.
    uint32_t LettresEntre(const char* mot, int j) const;

    // Whether some word of the list may be an anagram of given letters.
    const FiltreAnagrammes& Anagrammes() const { return anagrammes_; }

private:
    // The first word whose first n letters come after those of `mot` (at or after them when
    // `apres` is false).
    size_t Premier(const char* mot, size_t n, bool apres) const;
    // LettresEntre without the answers kept; `mot` is changed on square j.
    uint32_t Lettres(char* mot, int j) const;

    std::unique_ptr<char[]> mots_;
    size_t nbMots_ = 0;
    size_t longueur_ = 0;
    std::string fin_;
    bool charge_ = false;
    uint64_t version_ = 0;
    FiltreAnagrammes anagrammes_;
    // Answers of LettresEntre, one per slot of a table indexed by the question's hash.
    struct Reponse
    {
        uint64_t debut = 0; // the first eight letters, '?' on square j
        uint64_t fin = 0;   // the letters after them, 0 past the word's end
        uint32_t lettres = 0;
    };
    static constexpr size_t TailleMemoire = 1024;
    mutable std::vector<Reponse> reponses_;
};
