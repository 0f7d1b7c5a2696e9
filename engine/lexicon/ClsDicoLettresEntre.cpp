// The letters that fit between given letters of a word, asked square by square of a board's
// columns, with the answers kept.
#include "lexicon/ClsDico.h"

#include <bit>

uint32_t ClsDico::LettresEntre(const char* mot, int longueur, int j) const
{
    if (longueur < 2 || longueur > 9 || j < 0 || j >= longueur || nbNoeuds_ == 0)
        return 0;
    uint64_t debut = 0;
    uint64_t fin = 0;
    for (int i = 0; i < 8; ++i) {
        const char c = i >= longueur ? '\0' : i == j ? '?' : mot[i];
        debut = debut << 8 | static_cast<uint8_t>(c);
    }
    if (longueur == 9)
        fin = j == 8 ? '?' : static_cast<uint8_t>(mot[8]);
    if (reponses_.empty())
        reponses_.resize(TailleMemoire);
    const uint64_t h = (debut ^ (fin << 7)) * 0x9E3779B97F4A7C15ull;
    Reponse& r = reponses_[static_cast<size_t>(h >> 52) & (TailleMemoire - 1)];
    if (r.debut == debut && r.fin == fin)
        return r.lettres;
    r = {debut, fin, CalculeLettresEntre(mot, longueur, j)};
    return r.lettres;
}

uint32_t ClsDico::CalculeLettresEntre(const char* mot, int longueur, int j) const
{
    // The letters before j walked once, those after j for each X.
    int32_t noeud = j > 0 ? mot[0] - '@' : 0;
    for (int i = 1; i < j && noeud != 0; ++i)
        noeud = Enfant(noeud, mot[i] - '@');
    if (j > 0 && noeud == 0)
        return 0;
    // Below the column's letters, the letters ending a word there; elsewhere only the letters
    // with a node below the letters before can lead on.
    if (j > 0 && j == longueur - 1)
        return FinsDeLaPlace(noeud) & MasqueLettres;
    // A word's last letter always has a node of its own: the end flag below the letters before
    // it is enough, without reading that node.
    uint32_t lettres = 0;
    const int derniere = mot[longueur - 1] - '@';
    const uint32_t essais = j > 0 ? FilsDeLaPlace(noeud) : MasqueLettres;
    for (uint32_t m = essais; m; m &= m - 1) {
        const int x = std::countr_zero(m);
        int32_t n = j > 0 ? Enfant(noeud, x) : x;
        for (int i = j + 1; i + 1 < longueur && n != 0; ++i)
            n = Enfant(n, mot[i] - '@');
        if (n != 0 && FinitUnMot(n, derniere))
            lettres |= 1u << x;
    }
    return lettres;
}
