// The upper bound of the scores of the words starting on one square of a row, for the search
// of the best move only.
#include "ScoreRangee.h"

#include <algorithm>
#include <utility>

int ScoreRangee::Borne(int x0, const int* valeurs, int nbTuiles, const uint32_t* permises,
                       uint32_t jouables, std::array<int16_t, 8>& bornes) const
{
    constexpr int BonusSeptJetons = 50;
    constexpr int TuilesMax = 7;
    bornes.fill(-1);
    if (x0 < 0 || x0 > 14)
        return -1;
    nbTuiles = std::min(nbTuiles, TuilesMax);
    int meilleure = -1;
    int lettres = 0;        // the row's letters in the word
    int multiplicateur = 1; // word premiums of the squares filled
    int croises = 0;        // the column letters of the cross words, with their premiums
    int foisLettre[TuilesMax];
    int foisMotCroise[TuilesMax]; // word premium of the cross word through a square, 0 without
    int k = 0;
    int x = x0;
    for (; x <= 14 && lettres_[x]; ++x)
        lettres += valeursRangee_[x];
    // compte: how many times each tile's value counts, the highest first; tuiles pairs them with
    // the rack's values, the highest first.
    int compte[TuilesMax];
    int tuiles = 0; // the values on their counts
    while (x <= 14 && k < nbTuiles) {
        if (!(permises[x - x0] & jouables))
            break;
        foisLettre[k] = foisLettre_[x];
        foisMotCroise[k] = croisee_[x] ? foisMot_[x] : 0;
        const int fois = foisMot_[x];
        multiplicateur *= fois;
        if (croisee_[x])
            croises += croisees_[x] * fois;
        ++k;
        for (++x; x <= 14 && lettres_[x]; ++x)
            lettres += valeursRangee_[x];
        // A tile of value v on square i counts v times its letter premium in the row word and,
        // once more, in the cross word: the highest values on the highest counts. A word premium
        // changes every count; otherwise only the new square's count is placed among the others,
        // the counts after it each passing to the next value.
        if (fois == 1) {
            const int c = foisLettre[k - 1] * (multiplicateur + foisMotCroise[k - 1]);
            int j = k - 1;
            for (; j > 0 && c > compte[j - 1]; --j) {
                compte[j] = compte[j - 1];
                tuiles += (valeurs[j] - valeurs[j - 1]) * compte[j];
            }
            compte[j] = c;
            tuiles += valeurs[j] * c;
        } else {
            tuiles = 0;
            for (int i = 0; i < k; ++i) {
                const int c = foisLettre[i] * (multiplicateur + foisMotCroise[i]);
                int j = i;
                for (; j > 0 && c > compte[j - 1]; --j)
                    compte[j] = compte[j - 1];
                compte[j] = c;
            }
            for (int i = 0; i < k; ++i)
                tuiles += valeurs[i] * compte[i];
        }
        const int borne =
            lettres * multiplicateur + croises + tuiles + (k == TuilesMax ? BonusSeptJetons : 0);
        bornes[static_cast<size_t>(k)] = static_cast<int16_t>(borne);
        meilleure = std::max(meilleure, borne);
    }
    return meilleure;
}
