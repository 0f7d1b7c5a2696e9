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

bool ScoreRangee::BorneDesLettres(int x0, const int* valeurs, const int* lettres, int nbTuiles,
                                  const uint32_t* permises, std::array<int16_t, 8>& bornes) const
{
    // As Borne, but a tile's value goes only where some tile worth as much may stand: each
    // square takes at most the value of the best tile whose letter it allows (a joker's 0).
    // With that, the highest values on the highest counts, each to the best square left that
    // takes it, is the most the squares can hold.
    constexpr int BonusSeptJetons = 50;
    constexpr int TuilesMax = 7;
    if (x0 < 0 || x0 > 14)
        return false;
    nbTuiles = std::min(nbTuiles, TuilesMax);
    // The ceilings of the squares the tiles may fill; where every one takes the best tile, the
    // first bound holds as it is.
    int plafond[TuilesMax]; // the most a tile may be worth on the square
    int k = 0;
    bool limite = false;
    for (int x = x0; x <= 14 && k < nbTuiles; ++x) {
        if (lettres_[x])
            continue;
        // A joker stands on any square allowing some letter. Where no tile fits, no word
        // reaches past.
        const uint32_t permis = permises[x - x0] & 0x7FFFFFEu;
        int cap = -1;
        for (int t = 0; t < nbTuiles && cap < 0; ++t)
            if (lettres[t] == 0 ? permis != 0 : (permis & (1u << lettres[t])) != 0)
                cap = valeurs[t];
        if (cap < 0)
            break;
        limite = limite || cap < valeurs[0];
        plafond[k++] = cap;
    }
    if (!limite)
        return false;
    bornes.fill(-1);
    const int nbCases = k;
    int lettresRangee = 0;
    int multiplicateur = 1;
    int croises = 0;
    int foisLettre[TuilesMax];
    int foisMotCroise[TuilesMax];
    k = 0;
    int x = x0;
    for (; x <= 14 && lettres_[x]; ++x)
        lettresRangee += valeursRangee_[x];
    while (x <= 14 && k < nbCases) {
        foisLettre[k] = foisLettre_[x];
        foisMotCroise[k] = croisee_[x] ? foisMot_[x] : 0;
        const int fois = foisMot_[x];
        multiplicateur *= fois;
        if (croisee_[x])
            croises += croisees_[x] * fois;
        ++k;
        for (++x; x <= 14 && lettres_[x]; ++x)
            lettresRangee += valeursRangee_[x];
        // The squares by count, the highest first; each value to the first free square whose
        // ceiling reaches it.
        int ordre[TuilesMax];
        int compte[TuilesMax];
        for (int i = 0; i < k; ++i) {
            const int c = foisLettre[i] * (multiplicateur + foisMotCroise[i]);
            int j = i;
            for (; j > 0 && c > compte[j - 1]; --j) {
                compte[j] = compte[j - 1];
                ordre[j] = ordre[j - 1];
            }
            compte[j] = c;
            ordre[j] = i;
        }
        int tuiles = 0;
        uint32_t prises = 0;
        for (int t = 0; t < nbTuiles && valeurs[t] > 0; ++t)
            for (int j = 0; j < k; ++j)
                if (!(prises & (1u << j)) && plafond[ordre[j]] >= valeurs[t]) {
                    prises |= 1u << j;
                    tuiles += valeurs[t] * compte[j];
                    break;
                }
        bornes[static_cast<size_t>(k)] =
            static_cast<int16_t>(lettresRangee * multiplicateur + croises + tuiles +
                                 (k == TuilesMax ? BonusSeptJetons : 0));
    }
    return true;
}
