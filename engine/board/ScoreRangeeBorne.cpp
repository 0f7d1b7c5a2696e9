// The upper bound of the scores of the words starting on one square of a row, for the search
// of the best move only.
#include "board/ScoreRangee.h"

#include <algorithm>
#include <utility>

inline ScoreRangee::Remplissage ScoreRangee::Depart(int x0) const
{
    Remplissage r;
    r.x = x0;
    for (; r.x <= 14 && lettres_[r.x]; ++r.x)
        r.lettres += valeursRangee_[r.x];
    return r;
}

inline int ScoreRangee::Pose(Remplissage& r) const
{
    const int x = r.x;
    const int fois = foisMot_[x];
    r.foisLettre[static_cast<size_t>(r.k)] = foisLettre_[x];
    r.foisMotCroise[static_cast<size_t>(r.k)] = croisee_[x] ? fois : 0;
    r.multiplicateur *= fois;
    if (croisee_[x])
        r.croises += croisees_[x] * fois;
    ++r.k;
    for (r.x = x + 1; r.x <= 14 && lettres_[r.x]; ++r.x)
        r.lettres += valeursRangee_[r.x];
    return fois;
}

int ScoreRangee::Borne(int x0, const int* valeurs, int nbTuiles, const uint32_t* permises,
                       uint32_t jouables, std::array<int16_t, 8>& bornes) const
{
    bornes.fill(-1);
    if (x0 < 0 || x0 > 14)
        return -1;
    nbTuiles = std::min(nbTuiles, Remplissage::TuilesMax);
    int meilleure = -1;
    Remplissage r = Depart(x0);
    // compte: how many times each tile's value counts, the highest first; tuiles pairs them with
    // the rack's values, the highest first.
    int compte[Remplissage::TuilesMax];
    int tuiles = 0; // the values on their counts
    while (r.x <= 14 && r.k < nbTuiles) {
        if (!(permises[r.x - x0] & jouables))
            break;
        const int fois = Pose(r);
        const int k = r.k;
        // A tile of value v on square i counts v times its letter premium in the row word and,
        // once more, in the cross word: the highest values on the highest counts. A word premium
        // changes every count; otherwise only the new square's count is placed among the others,
        // the counts after it each passing to the next value.
        if (fois == 1) {
            const int c = r.Compte(k - 1);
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
                const int c = r.Compte(i);
                int j = i;
                for (; j > 0 && c > compte[j - 1]; --j)
                    compte[j] = compte[j - 1];
                compte[j] = c;
            }
            for (int i = 0; i < k; ++i)
                tuiles += valeurs[i] * compte[i];
        }
        const int borne = r.Base() + tuiles;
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
    if (x0 < 0 || x0 > 14)
        return false;
    nbTuiles = std::min(nbTuiles, Remplissage::TuilesMax);
    // The ceilings of the squares the tiles may fill; where every one takes the best tile, the
    // first bound holds as it is.
    int plafond[Remplissage::TuilesMax]; // the most a tile may be worth on the square
    int nbCases = 0;
    bool limite = false;
    for (int x = x0; x <= 14 && nbCases < nbTuiles; ++x) {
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
        plafond[nbCases++] = cap;
    }
    if (!limite)
        return false;
    bornes.fill(-1);
    Remplissage r = Depart(x0);
    while (r.k < nbCases) {
        Pose(r);
        const int k = r.k;
        // The squares by count, the highest first; each value to the first free square whose
        // ceiling reaches it.
        int ordre[Remplissage::TuilesMax];
        int compte[Remplissage::TuilesMax];
        for (int i = 0; i < k; ++i) {
            const int c = r.Compte(i);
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
        bornes[static_cast<size_t>(k)] = static_cast<int16_t>(r.Base() + tuiles);
    }
    return true;
}
