// Long words read by their endings. A pattern opening with free squares makes the narrowing
// from the first square try every letter a tile or a joker may lay on each of them; when the
// word's last three squares take few letters, the words of those endings are fewer to read.
#include "search/MotsLongs.h"

#include "ZeroedTable.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {
constexpr size_t NbFinales = 26 * 26 * 26;
// The most words read by their endings: more cost more than the narrowing from the first
// square mostly does, which rules out whole stretches at once.
constexpr size_t MotsParLaFin = 200;
// The most words of the endings read against the fixed letters before them: a quick test each.
constexpr size_t MotsLusParLaFin = 4096;
// The most words of the endings read for MotifPossible: past that, a pattern is said possible.
constexpr size_t MotsLusParMotif = 8192;
// The fewest fixed letters for which MotifPossible reads the words: with fewer, most patterns
// fit some word.
constexpr int FixesParMotif = 4;
// Answers of FinPossible and MotifPossible kept per list.
constexpr size_t FinsConnues = 512;
// Entries of the table the lists' endings share: a huge page, room for the shipped lists.
constexpr size_t EntreesPartagees = (size_t{2} << 20) / sizeof(uint32_t);

// The number of the last three letters of `mot` (`longueur` letters), or NbFinales when one of
// them is not A-Z.
size_t Finale(const char* mot, size_t longueur)
{
    size_t code = 0;
    for (size_t i = longueur - 3; i < longueur; ++i) {
        const auto l = static_cast<size_t>(static_cast<unsigned char>(mot[i]) - 'A');
        if (l >= 26)
            return NbFinales;
        code = code * 26 + l;
    }
    return code;
}
// An entry of the words by their endings: the word's number in its list, then the three letters
// before its ending.
constexpr int BitsDuMot = 17;
constexpr uint32_t MasqueMot = (1u << BitsDuMot) - 1;
// The three letters before the ending of `mot` (`longueur` letters), the nearest first, five
// bits each (A = 1, 0 for any other character), as an entry holds them.
uint32_t AvantLaFin(const char* mot, size_t longueur)
{
    uint32_t lettres = 0;
    for (size_t j = 0; j < 3; ++j) {
        const auto l =
            static_cast<uint32_t>(static_cast<unsigned char>(mot[longueur - 4 - j])) - '@';
        lettres |= (l >= 1 && l <= 26 ? l : 0u) << (5 * j);
    }
    return lettres << BitsDuMot;
}
// The number of the ending whose letters are the lowest bits of a, b and c.
size_t Code(uint32_t a, uint32_t b, uint32_t c)
{
    return static_cast<size_t>(((std::countr_zero(a) - 1) * 26 + std::countr_zero(b) - 1) * 26 +
                               std::countr_zero(c) - 1);
}
} // namespace

void MotsLongs::Finales(Index& x, const ListeLongue& liste)
{
    const size_t n = liste.NbMots();
    const auto longueur = static_cast<size_t>(liste.Longueur());
    if (n > MasqueMot + 1)
        return; // not made: the words are read from their first square
    for (size_t i = 0; i < n; ++i)
        if (Finale(liste.Mots() + i * longueur, longueur) == NbFinales)
            return;
    // The lists' endings share one table, a huge page, where the system has them: made at
    // start-up, hundreds of small pages would each cost a fault. A list that no longer fits
    // gets room of its own.
    static ZeroedTable<uint32_t> table;
    static size_t prises = 0;
    const size_t taille = n + NbFinales + 1;
    uint32_t* place = nullptr;
    if (prises == 0 || prises + taille > EntreesPartagees) {
        if (prises == 0 && taille <= EntreesPartagees) {
            table.Allocate(EntreesPartagees);
            place = &table[0];
            prises = taille;
        } else {
            x.propres.assign(taille, 0);
            place = x.propres.data();
        }
    } else {
        place = &table[prises];
        std::fill(place, place + taille, 0u);
        prises += taille;
    }
    uint32_t* parFin = place;
    uint32_t* finales = place + n;
    // Counted by ending, each ending's end found; the words are placed from the last, each
    // before the words after it, which leaves every ending's start in the entry after it.
    for (size_t i = 0; i < n; ++i)
        ++finales[Finale(liste.Mots() + i * longueur, longueur) + 1];
    for (size_t c = 0; c < NbFinales; ++c)
        finales[c + 1] += finales[c];
    for (size_t i = n; i-- > 0;) {
        const char* mot = liste.Mots() + i * longueur;
        parFin[--finales[Finale(mot, longueur) + 1]] =
            static_cast<uint32_t>(i) | AvantLaFin(mot, longueur);
    }
    std::copy(finales + 1, finales + NbFinales + 1, finales);
    finales[NbFinales] = static_cast<uint32_t>(n);
    x.parFin = parFin;
    x.finales = finales;
}

MotsLongs::Index::Fin& MotsLongs::Connue(Index& x, const char* question, int n)
{
    size_t h = 0;
    for (int i = 0; i < n; ++i)
        h = h * 31 + static_cast<unsigned char>(question[i]);
    if (x.fins.empty())
        x.fins.resize(FinsConnues);
    return x.fins[(h ^ (h >> 9)) % FinsConnues];
}

bool MotsLongs::FinPossible(const ListeLongue& liste, const char* fin, int n)
{
    const int longueur = liste.Longueur();
    if (longueur < 10 || longueur > Largeur || n < 3 || n >= longueur)
        return true;
    Index& x = IndexDe(liste);
    const size_t code = Finale(fin, static_cast<size_t>(n));
    if (!x.finales || code == NbFinales)
        return true;
    const uint32_t* premier = x.parFin + x.finales[code];
    const uint32_t* dernier = x.parFin + x.finales[code + 1];
    if (premier == dernier || n == 3)
        return premier != dernier;
    // The words of its last three letters are read against the letters before them, once per
    // ending: the rows of a board ask the same endings search after search.
    Index::Fin cle;
    std::copy_n(fin, n, cle.lettres.begin());
    Index::Fin& connue = Connue(x, fin, n);
    if (connue.lettres == cle.lettres)
        return connue.possible;
    // The three letters before the ending are in the entries; the rest is read in the words.
    const int lus = std::min(n - 3, 3);
    uint32_t voulues = 0;
    for (int j = 0; j < lus; ++j)
        voulues |= static_cast<uint32_t>(fin[n - 4 - j] - '@') << (BitsDuMot + 5 * j);
    const uint32_t masque = ((uint32_t{1} << (5 * lus)) - 1) << BitsDuMot;
    const size_t reste = static_cast<size_t>(n - 3 - lus);
    const char* debut = liste.Mots() + (longueur - n);
    cle.possible = std::any_of(premier, dernier, [&](uint32_t m) {
        return (m & masque) == voulues &&
               std::memcmp(debut + (m & MasqueMot) * static_cast<size_t>(longueur), fin, reste) ==
                   0;
    });
    connue = cle;
    return cle.possible;
}

bool MotsLongs::MotifPossible(int l)
{
    Index& index = IndexDe(*liste_);
    if (!index.finales)
        return true;
    // Only where narrowing from the first square costs: free squares open the pattern and a
    // joker may stand on them.
    if (tuiles_[0] == 0 || motif_[0] != '*' || motif_[1] != '*')
        return true;
    int fixes = 0;
    for (int i = 0; i < l; ++i)
        fixes += motif_[i] != '*';
    if (fixes < FixesParMotif)
        return true;
    // Answered already for this board, or for an earlier one.
    Index::Fin cle;
    std::copy_n(motif_, l, cle.lettres.begin());
    Index::Fin& connue = Connue(index, motif_, l);
    if (connue.lettres == cle.lettres)
        return connue.possible;
    // The endings the last three squares may show, their letter when fixed, any otherwise: as
    // stretches of the words by their endings, one per choice of the squares up to the last
    // fixed one, those after it spanning every letter.
    int libresALaFin = 0;
    while (libresALaFin < 3 && motif_[l - 1 - libresALaFin] == '*')
        ++libresALaFin;
    size_t largeur = 1; // endings per stretch
    for (int j = 0; j < libresALaFin; ++j)
        largeur *= 26;
    std::array<uint32_t, 26 * 26> tetes{}; // the stretches' first endings
    std::array<uint32_t, 26 * 26> suivantes{};
    size_t nbTetes = 1;
    for (int j = 0; j < 3 - libresALaFin; ++j) {
        const char c = motif_[l - 3 + j];
        if (c != '*') {
            for (size_t t = 0; t < nbTetes; ++t)
                tetes[t] = tetes[t] * 26 + static_cast<uint32_t>(c - 'A');
            continue;
        }
        for (size_t t = 0; t < nbTetes; ++t)
            for (uint32_t x = 0; x < 26; ++x)
                suivantes[t * 26 + x] = tetes[t] * 26 + x;
        nbTetes *= 26;
        tetes.swap(suivantes);
    }
    for (size_t t = 0; t < nbTetes; ++t)
        tetes[t] *= static_cast<uint32_t>(largeur);
    size_t lus = 0;
    for (size_t t = 0; t < nbTetes && lus <= MotsLusParMotif; ++t)
        lus += index.finales[tetes[t] + largeur] - index.finales[tetes[t]];
    if (lus > MotsLusParMotif)
        return true;
    // The three letters before the ending are in the entries, those fixed compared there; the
    // fixed letters before them are read in the words.
    uint32_t voulues = 0;
    uint32_t masque = 0;
    for (int j = 0; j < 3; ++j)
        if (motif_[l - 4 - j] != '*') {
            voulues |= static_cast<uint32_t>(motif_[l - 4 - j] - '@') << (BitsDuMot + 5 * j);
            masque |= 31u << (BitsDuMot + 5 * j);
        }
    const auto pareil = [&](uint32_t m) {
        if ((m & masque) != voulues)
            return false;
        const char* mot = liste_->Mots() + (m & MasqueMot) * static_cast<size_t>(l);
        for (int i = 0; i < l - 6; ++i)
            if (motif_[i] != '*' && motif_[i] != mot[i])
                return false;
        return true;
    };
    cle.possible = false;
    for (size_t t = 0; t < nbTetes && !cle.possible; ++t)
        cle.possible = std::any_of(index.parFin + index.finales[tetes[t]],
                                   index.parFin + index.finales[tetes[t] + largeur], pareil);
    connue = cle;
    return cle.possible;
}

bool MotsLongs::ParLaFin(int l)
{
    if (!index_->finales)
        return false;
    // An opening of one free square costs 26 stretches at most, read from the index.
    if (motif_[0] != '*' || motif_[1] != '*')
        return false;
    std::array<uint32_t, 3> lettres{};
    size_t finales = 1;
    for (int j = 0; j < 3; ++j) {
        const int i = l - 3 + j;
        lettres[static_cast<size_t>(j)] =
            motif_[i] != '*' ? 1u << (motif_[i] - '@')
                             : (tuiles_[0] > 0 ? 0x7FFFFFEu : lettresTuiles_) & permises_[i];
        finales *= static_cast<size_t>(std::popcount(lettres[static_cast<size_t>(j)]));
    }
    if (finales > 26)
        return false;
    // The fixed letters right before the ending, squares debut to l - 4: the words of an ending
    // are read quickly against them, and only those holding them are checked whole.
    int debut = l - 3;
    while (debut > 0 && motif_[debut - 1] != '*')
        --debut;
    size_t lus = 0;
    for (uint32_t a = lettres[0]; a; a &= a - 1)
        for (uint32_t b = lettres[1]; b; b &= b - 1)
            for (uint32_t c = lettres[2]; c; c &= c - 1) {
                const size_t code = Code(a, b, c);
                lus += index_->finales[code + 1] - index_->finales[code];
            }
    // Read by their endings only when the words read are fewer than twice the letters the
    // opening's squares may take one after the other, each of which costs a stretch of the list;
    // and few, or quickly read against fixed letters before the ending.
    size_t ouvertures = 1;
    for (int i = 0; i < l && motif_[i] == '*' && ouvertures < lus; ++i)
        ouvertures *= static_cast<size_t>(
            std::popcount((tuiles_[0] > 0 ? 0x7FFFFFEu : lettresTuiles_) & permises_[i]));
    if (debut < l - 3 ? lus > MotsLusParLaFin || lus > 2 * ouvertures
                      : lus > MotsParLaFin || lus > 2 * ouvertures)
        return false;
    parLaFin_.clear();
    for (uint32_t a = lettres[0]; a; a &= a - 1)
        for (uint32_t b = lettres[1]; b; b &= b - 1)
            for (uint32_t c = lettres[2]; c; c &= c - 1) {
                const size_t code = Code(a, b, c);
                for (const uint32_t* m = index_->parFin + index_->finales[code];
                     m != index_->parFin + index_->finales[code + 1]; ++m)
                    if (std::memcmp(Mot(*m & MasqueMot) + debut, motif_ + debut,
                                    static_cast<size_t>(l - 3 - debut)) == 0)
                        parLaFin_.push_back(*m & MasqueMot);
            }
    // Too many hold them: the narrowing from the first square is the cheaper.
    if (parLaFin_.size() > 2 * ouvertures || parLaFin_.size() > MotsParLaFin)
        return false;
    // Those words in list order, each checked as a stretch short enough is.
    std::sort(parLaFin_.begin(), parLaFin_.end());
    const char* precedent = nullptr;
    for (const uint32_t i : parLaFin_) {
        const char* mot = Mot(i);
        // Each word once, should the list hold it twice.
        if (precedent && std::memcmp(precedent, mot, static_cast<size_t>(longueur_)) == 0)
            continue;
        precedent = mot;
        Verifie(0, mot);
    }
    return true;
}
