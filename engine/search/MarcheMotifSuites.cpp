// The longest result that may be reported when the row reads it with the fixed letters after
// it. Results are words of the letter tree, nine letters at most; a result followed by fixed
// letters makes a word only with them, up to the next free square. When the pattern's tenth
// square holds a fixed letter, every result ending right before its run of fixed letters or on
// one of them makes a row word of ten letters or more ending with the whole run: when no word
// of the long lists ends that way, no such result is reported, and the walk does not go where
// only they lie.
#include "EngineGlobals.h"
#include "lexicon/ListeLongue.h"
#include "search/MarcheMotif.h"
#include "search/MotsLongs.h"

#include <algorithm>

namespace {
// The free squares before the fixed letters from which the walk before them costs more than
// reading the words of their ending.
constexpr int EtoilesAvantUneFin = 2;
} // namespace

void MarcheMotif::PrepareSuites()
{
    longMax_ = Largeur;
    const int dernier = LongMaxDicoFixe; // the tenth square, after the longest result
    if (!verifieSuite_ || longueur_ <= dernier || motif_[dernier] == '*')
        return;
    int debut = dernier; // where its run of fixed letters starts
    while (debut > 0 && motif_[debut - 1] != '*')
        --debut;
    const int premier = std::max({debut, longMin_, 1}); // the shortest result concerned
    if (premier > dernier || std::count(motif_, motif_ + debut, '*') < EtoilesAvantUneFin)
        return;
    const int fin = finFixes_[dernier];
    const ListeLongue* liste = ListeDeLongueur(fin);
    if (liste && MotsLongs::FinPossible(*liste, motif_ + debut, fin - debut))
        return;
    longMax_ = premier - 1;
    if (longMax_ < std::max(longMin_, 1))
        sansResultat_ = true;
}
