#include "MotsLongs.h"

#include "Casse.h"
#include "EngineGlobals.h"

#include <algorithm>
#include <bit>

int MotsLongs::Cherche(std::string_view motif, std::string_view rack, int longMin,
                       const uint32_t* permises, MarcheMotif::Recepteur& recepteur)
{
    const int n = std::min(static_cast<int>(motif.size()), Largeur);
    if (n < 10)
        return 0;
    recepteur_ = &recepteur;
    permises_ = permises;
    trouves_ = 0;
    for (int i = 0; i < n; ++i)
        motif_[i] = Majuscule(motif[static_cast<size_t>(i)]);
    tuiles_.fill(0);
    restants_ = 0;
    for (char c : rack) {
        const char m = Majuscule(c);
        if (m == '?')
            ++tuiles_[0];
        else if (EstMajuscule(m))
            ++tuiles_[static_cast<size_t>(m - '@')];
        else
            continue;
        ++restants_;
    }
    for (int l = std::max(10, longMin); l <= n; ++l) {
        // The row word would run on over a fixed letter after the word.
        if (l < n && motif_[l] != '*')
            continue;
        etoilesApres_[l] = 0;
        for (int i = l - 1; i >= 0; --i)
            etoilesApres_[i] = static_cast<int8_t>(etoilesApres_[i + 1] + (motif_[i] == '*'));
        if (etoilesApres_[0] == 0 || etoilesApres_[0] > restants_)
            continue;
        liste_ = ListeDeLongueur(l);
        // The list's last element is what followed its last line break, never a word.
        if (!liste_ || liste_->size() < 2)
            continue;
        longueur_ = l;
        nbJokers_ = 0;
        Descend(0, 0, liste_->size() - 1);
    }
    return trouves_;
}

void MotsLongs::Resserre(int k, char lettre, size_t& bas, size_t& haut) const
{
    const auto lettreK = [k](const std::string& mot, char l) {
        return static_cast<unsigned char>(mot[static_cast<size_t>(k)]) <
               static_cast<unsigned char>(l);
    };
    const auto debut = liste_->begin();
    const auto premier = std::lower_bound(debut + static_cast<std::ptrdiff_t>(bas),
                                          debut + static_cast<std::ptrdiff_t>(haut), lettre, lettreK);
    const auto fin = std::lower_bound(premier, debut + static_cast<std::ptrdiff_t>(haut),
                                      static_cast<char>(lettre + 1), lettreK);
    bas = static_cast<size_t>(premier - debut);
    haut = static_cast<size_t>(fin - debut);
}

void MotsLongs::Descend(int k, size_t bas, size_t haut)
{
    if (k == longueur_) {
        // Each word once, should the list hold it twice.
        const std::string& mot = (*liste_)[bas];
        recepteur_->Resultat(std::string_view(mot).substr(0, static_cast<size_t>(longueur_)),
                             std::string_view(jokers_, static_cast<size_t>(nbJokers_)));
        ++trouves_;
        return;
    }
    if (etoilesApres_[k] > restants_)
        return;
    if (motif_[k] != '*') {
        Resserre(k, motif_[k], bas, haut);
        if (bas < haut)
            Descend(k + 1, bas, haut);
        return;
    }
    uint32_t lettres = 0;
    if (tuiles_[0] > 0) {
        lettres = 0x7FFFFFEu;
    } else {
        for (int l = 1; l <= 26; ++l)
            if (tuiles_[static_cast<size_t>(l)] > 0)
                lettres |= 1u << l;
    }
    lettres &= permises_[k];
    for (; lettres && bas < haut; lettres &= lettres - 1) {
        const int l = std::countr_zero(lettres);
        size_t b = bas;
        size_t h = haut;
        Resserre(k, static_cast<char>('@' + l), b, h);
        if (b == h)
            continue;
        bas = h; // the next letters come after this one's stretch
        // A tile of the letter when one is left, otherwise a joker.
        const size_t t = tuiles_[static_cast<size_t>(l)] > 0 ? static_cast<size_t>(l) : 0;
        --tuiles_[t];
        --restants_;
        if (t == 0)
            jokers_[nbJokers_++] = static_cast<char>('@' + l);
        Descend(k + 1, b, h);
        if (t == 0)
            --nbJokers_;
        ++restants_;
        ++tuiles_[t];
    }
}
