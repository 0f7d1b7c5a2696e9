#include "ClsDico.h"

#include "EngineGlobals.h"
#include "EngineHost.h"
#include "WordListFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

bool ClsDico::DictionaryOrg(std::string_view listeMots)
{
    EngineHost& host = Host();
    host.ProcessEvents();

    Vide();
    const std::vector<std::string_view> mots = DecoupeLignes(listeMots);
    if (!VerifieListeMots(mots, 2, LongMaxDicoFixe, false, erreur_))
        return false;

    // A word of n letters adds at most n - 1 nodes: the tables never need to grow.
    size_t capacite = PremierNouveauNoeud;
    for (size_t i = 0; i + 1 < mots.size(); ++i)
        capacite += mots[i].size() - 1;
    noeuds_.Allocate(capacite);
    fin_.Allocate(capacite);
    FixeValeursDuJeu(static_cast<int32_t>(mots.size() - 1));

    host.LoadingStatus("Chargement des mots du dictionnaire...");

    nbNoeuds_ = PremierNouveauNoeud - 1;
    host.ProcessEvents();
    for (int l = 1; l <= 26; ++l)
        noeuds_[0][l] = l;

    // The element after the last line break is not a word.
    const float u = static_cast<float>(mots.size() - 1);
    std::string_view precedent;
    for (size_t i = 0; i + 1 < mots.size(); ++i) {
        if (i != 0 && i % 10000 == 0) {
            host.ProcessEvents();
            char texte[16];
            std::snprintf(texte, sizeof texte, "%02ld %%",
                          std::lround(static_cast<float>(i) * 100.0f / u - 6.0f));
            host.LoadingProgress(texte);
        }
        const std::string_view mot = mots[i];
        NoteProfondeur(fin_[0], mot.size());
        fin_[0].suites |= 1u << (mot[0] - 64);
        // The first letters the word shares with the one before lie on nodes walked for it: the
        // insertion starts below them, after noting the word on each.
        const size_t borne = std::min(mot.size() - 1, precedent.size());
        size_t commun = 0;
        while (commun < borne && mot[commun] == precedent[commun])
            ++commun;
        const size_t k = std::max<size_t>(commun, 1);
        chemin_[1] = mot[0] - 64;
        for (size_t j = 1; j < k; ++j) {
            Drapeaux& d = fin_[chemin_[j]];
            NoteProfondeur(d, mot.size() - j);
            d.suites |= 1u << (mot[j] - 64);
        }
        niveau_ = k;
        SubInsereMot(chemin_[k], mot.substr(k));
        precedent = mot;
    }
    host.ProcessEvents();
    return true;
}

void ClsDico::Vide()
{
    noeuds_.Free();
    fin_.Free();
    nbNoeuds_ = 0;
    erreur_.clear();
}

void ClsDico::NoteProfondeur(Drapeaux& d, size_t niveaux)
{
    const uint32_t profondeur = static_cast<uint32_t>(niveaux) << DecalageProfondeur;
    if ((d.suites & ~MasqueLettres) < profondeur)
        d.suites = (d.suites & MasqueLettres) | profondeur;
}

void ClsDico::SubInsereMot(int32_t numNoeud, std::string_view reste)
{
    // One node per letter, the last letter's node created childless and the end flag set on the
    // node before it. Every node on the way notes how deep the word goes below it, and the link
    // to a node that has a child or ends a word is marked as leading on.
    for (;;) {
        const int l = reste[0] - 64;
        int32_t c = noeuds_[numNoeud][l];
        if (c == 0) {
            c = ++nbNoeuds_;
            noeuds_[numNoeud][l] = c;
        }
        if (niveau_ + 1 < chemin_.size())
            chemin_[++niveau_] = c;
        Drapeaux& d = fin_[numNoeud];
        NoteProfondeur(d, reste.size());
        reste.remove_prefix(1);
        if (reste.empty()) {
            d.fins |= 1u << l;
            return;
        }
        d.suites |= 1u << l;
        numNoeud = c;
    }
}
