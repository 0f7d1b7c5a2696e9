/*
 * Fills and clears a sorted block of fixed-width words, and answers which letters complete a word
 * that has one open square. Remplit builds the new block and its anagram filter aside before
 * taking them over. LettresEntre first looks in a hash table of answers keyed by the word with '?'
 * on the open square. On a miss it calls Lettres, which relies on the bisections of Premier.
 */
#include "lexicon/ListeLongue.h"

#include <cstring>

namespace {
uint64_t NouvelleVersion()
{
    static uint64_t derniere = 0;
    return ++derniere;
}
} // namespace

void ListeLongue::clear()
{
    mots_.reset();
    nbMots_ = 0;
    longueur_ = 0;
    fin_.clear();
    charge_ = false;
    anagrammes_.Vide();
    reponses_.clear();
    version_ = NouvelleVersion();
}

void ListeLongue::Remplit(const std::vector<std::string_view>& lignes, int longueur)
{
    // Everything that may fail comes first: the list is replaced whole or not at all.
    const size_t nbMots = lignes.empty() ? 0 : lignes.size() - 1;
    const auto l = static_cast<size_t>(longueur);
    // Built before any member changes, so if an allocation throws, the list keeps its old
    // contents.
    auto mots = std::make_unique_for_overwrite<char[]>(nbMots * l);
    std::string fin(lignes.empty() ? std::string_view() : lignes.back());
    char* record = mots.get();
    for (size_t i = 0; i < nbMots; ++i, record += l)
        std::memcpy(record, lignes[i].data(), l);
    FiltreAnagrammes anagrammes;
    anagrammes.Construit(mots.get(), nbMots, l);
    mots_ = std::move(mots);
    anagrammes_.swap(anagrammes);
    reponses_.clear();
    nbMots_ = nbMots;
    longueur_ = l;
    fin_.swap(fin);
    charge_ = true;
    version_ = NouvelleVersion();
}

uint32_t ListeLongue::LettresEntre(const char* mot, int j) const
{
    const size_t l = longueur_;
    // Keys hold at most 16 letters; a cleared or wordless list answers 0.
    if (!charge_ || nbMots_ == 0 || l > 16 || j < 0 || static_cast<size_t>(j) >= l)
        return 0;
    // Zeroed so that bytes past the word stay 0 in the key: for a 10-letter word, debut holds
    // letters one to eight and fin holds letters nine and ten in its top two bytes.
    char cle[16] = {};
    std::memcpy(cle, mot, l);
    cle[j] = '?';
    uint64_t debut = 0;
    uint64_t fin = 0;
    for (size_t i = 0; i < 8; ++i) {
        debut = debut << 8 | static_cast<uint8_t>(cle[i]);
        fin = fin << 8 | static_cast<uint8_t>(cle[i + 8]);
    }
    if (reponses_.empty())
        reponses_.resize(TailleMemoire);
    const uint64_t h = (debut ^ (fin * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
    // The top ten bits of the hash pick one of the 1024 slots; a different question landing there
    // replaces the stored answer.
    Reponse& r = reponses_[static_cast<size_t>(h >> 54) & (TailleMemoire - 1)];
    if (r.debut == debut && r.fin == fin)
        return r.lettres;
    // Lettres writes letters onto square j, so it gets the copy cle and never the caller's word.
    r = {debut, fin, Lettres(cle, j)};
    return r.lettres;
}

size_t ListeLongue::Premier(const char* mot, size_t n, bool apres) const
{
    // Bisection: the words before the one returned come before mot on their first n letters.
    size_t bas = 0;
    size_t haut = nbMots_;
    while (bas < haut) {
        const size_t milieu = bas + (haut - bas) / 2;
        const int ordre = std::memcmp(mots_.get() + milieu * longueur_, mot, n);
        // With apres, equal prefixes are passed over, so Premier(mot, n, true) minus Premier(mot,
        // n, false) counts the words sharing mot's first n letters.
        if (ordre < 0 || (apres && ordre == 0))
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

uint32_t ListeLongue::Lettres(char* mot, int j) const
{
    const size_t l = longueur_;
    const auto n = static_cast<size_t>(j);
    uint32_t lettres = 0;
    // The words sharing the letters before j lie side by side: a short stretch is read whole.
    constexpr size_t EtendueMax = 256;
    if (n > 0) {
        const size_t bas = Premier(mot, n, false);
        const size_t fin = Premier(mot, n, true);
        // With j = 3 and 40 words sharing the first three letters, those 40 records are compared
        // on their letters after j instead of making 26 bisections.
        if (fin - bas <= EtendueMax) {
            for (size_t i = bas; i < fin; ++i) {
                const char* m = mots_.get() + i * l;
                const char c = m[n];
                // Bit c - '@' puts A on bit 1 and Z on bit 26, matching the letter numbers used by
                // ClsDico.
                if (c >= 'A' && c <= 'Z' && std::memcmp(m + n + 1, mot + n + 1, l - n - 1) == 0)
                    lettres |= 1u << (c - '@');
            }
            return lettres;
        }
    }
    // Otherwise each letter on square j, the word looked for by bisection.
    for (char x = 'A'; x <= 'Z'; ++x) {
        mot[j] = x;
        const size_t i = Premier(mot, l, false);
        if (i < nbMots_ && std::memcmp(mots_.get() + i * l, mot, l) == 0)
            lettres |= 1u << (x - '@');
    }
    return lettres;
}
