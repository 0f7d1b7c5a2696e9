// Shared opening walks of the pattern search. Patterns that open with the same k free squares
// (same rack, same letters allowed) and go on after them are walked identically over them: the
// results stored inside those squares and the states reached on the k-th square come out in
// the same order whatever follows. That walk is recorded once; each pattern then replays it,
// running the ordinary walk on from every recorded state in turn, so its results keep the
// order of a walk of its own.
#include "ClsExpressions.h"

#include "EngineGlobals.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

void ClsExpressions::EnregistreFrontiere(int32_t noeud)
{
    uint32_t utilises = 0;
    for (size_t i = 0; i < utilise_.size(); ++i)
        utilises |= static_cast<uint32_t>(utilise_[i] != 0) << i;
    prefixe_->frontieres.push_back(
        {noeud, NbResultats - 1, utilises, static_cast<uint32_t>(restants_), mot_, JokersEnCours});
}

ClsExpressions::Prefixe& ClsExpressions::ParcoursPrefixe(std::string_view rack, int k,
                                                         const uint32_t* permises)
{
    clePrefixe_.assign(rack);
    clePrefixe_ += '\0';
    clePrefixe_ += static_cast<char>(k);
    clePrefixe_.append(reinterpret_cast<const char*>(permises), k * sizeof(uint32_t));
    auto [it, nouveau] = prefixes_.try_emplace(clePrefixe_);
    Prefixe& prefixe = it->second;
    if (!nouveau)
        return prefixe;
    // Whatever leaves the walk, the next walk starts plain, and a walk left half done is not
    // kept.
    struct Garde
    {
        ClsExpressions& e;
        std::string cle;
        bool fini = false;
        ~Garde()
        {
            e.frontiere_ = -1;
            e.prefixe_ = nullptr;
            e.permises_ = nullptr;
            e.compte_ = 0;
            if (!fini)
                e.prefixes_.erase(cle);
        }
    } garde{*this, clePrefixe_};

    // The walk over k squares is the walk over k - 1 squares carried one square further.
    const Prefixe* base = k > 2 ? &ParcoursPrefixe(rack, k - 1, permises) : nullptr;
    // The k free squares and one fixed square: the walk stops on reaching that square.
    std::string motif(static_cast<size_t>(k), '*');
    motif += 'A';
    DebutGeneration(rack, motif);
    longMin_ = 1;
    permises_ = permises;
    frontiere_ = k;
    prefixe_ = &prefixe;
    if (base) {
        Prolonge(*base, prefixe, k);
    } else {
        int32_t noeud = 0;
        int p = 0;
        SubMotif(noeud, p);
        for (int32_t i = 1; i < NbResultats; ++i) {
            const int longueur =
                static_cast<int>(std::min(Resultats[i].find(' '), Resultats[i].size()));
            GardeResultat(prefixe, std::move(Resultats[i]), longueur);
        }
    }
    garde.fini = true;
    return prefixe;
}

void ClsExpressions::OubliePrefixes()
{
    prefixes_.clear();
    resultatsOuvertures_.clear();
    longueursOuvertures_.clear();
}

void ClsExpressions::GardeResultat(Prefixe& prefixe, std::string&& resultat, int longueur)
{
    prefixe.resultats.push_back(static_cast<int32_t>(resultatsOuvertures_.size()));
    resultatsOuvertures_.push_back(std::move(resultat));
    longueursOuvertures_.push_back(longueur);
}

void ClsExpressions::Prolonge(const Prefixe& base, Prefixe& prefixe, int k)
{
    // The walk over k - 1 squares carried onto square k: from each of its frontiers, every tile
    // left, in rack order, lays each letter not tried yet that ends a word or leads on there
    // (a joker each such letter in turn), storing the word, then recording the frontier below.
    const ClsDico& dico = *MonDico;
    size_t r = 0;
    for (const Frontiere& f : base.frontieres) {
        for (; r < static_cast<size_t>(f.avant); ++r)
            prefixe.resultats.push_back(base.resultats[r]);
        // Letters that end a word or lead on below the frontier, among those the square
        // allows; the whole set is read only when a joker is left.
        const uint32_t permis = permises_[k - 1] & 0x7FFFFFEu;
        const uint32_t fins = dico.FinsDuNoeud(f.noeud);
        uint32_t essayees = 0;
        uint32_t utiles = 0;
        for (size_t i = 0; i < rack_.size(); ++i) {
            if ((f.utilises >> i) & 1u)
                continue;
            if (rack_[i] == '?') {
                if (utiles == 0) // bit 0, no letter, marks the set as read
                    utiles = ((fins | dico.FilsDuNoeud(f.noeud)) & permis) | 1u;
                for (uint32_t m = utiles & ~essayees & ~1u; m; m &= m - 1) {
                    essayees |= m & (~m + 1);
                    Prolonge(prefixe, f, i, std::countr_zero(m), true);
                }
                continue;
            }
            const int x = rack_[i] - '@';
            const uint32_t bit = 1u << x;
            if ((permis & ~essayees & bit) && ((fins & bit) || dico.FindNode(f.noeud, x) != 0)) {
                essayees |= bit;
                Prolonge(prefixe, f, i, x, false);
            }
        }
    }
    for (; r < base.resultats.size(); ++r)
        prefixe.resultats.push_back(base.resultats[r]);
}

void ClsExpressions::Prolonge(Prefixe& prefixe, const Frontiere& f, size_t position, int lettre,
                              bool joker)
{
    const char c = static_cast<char>('@' + lettre);
    mot_.assign(f.mot);
    mot_ += c;
    JokersEnCours.assign(f.jokers);
    if (joker)
        JokersEnCours += c;
    if (MonDico->IsWordInNode(f.noeud, lettre)) {
        std::string resultat = mot_;
        if (!JokersEnCours.empty()) {
            resultat += " (";
            resultat += JokersEnCours;
            resultat += ')';
        }
        GardeResultat(prefixe, std::move(resultat), static_cast<int>(mot_.size()));
    }
    const int32_t fils = MonDico->FindNode(f.noeud, lettre);
    if (fils != 0)
        prefixe.frontieres.push_back({fils, static_cast<int32_t>(prefixe.resultats.size()),
                                      f.utilises | (1u << position), f.restants - 1, mot_,
                                      JokersEnCours});
}

void ClsExpressions::AjouteResultat(const std::string& resultat)
{
    if (NbResultats > NbMotsDico)
        throw std::out_of_range("ClsExpressions: result list full");
    if (static_cast<size_t>(NbResultats) == Resultats.size())
        Resultats.emplace_back();
    Resultats[NbResultats++] = resultat;
}

void ClsExpressions::Rejoue(const Prefixe& prefixe, int k)
{
    // The opening's results, and the walk on from each of its frontiers, in walk order.
    const bool fixe = motif_[k] != '*';
    size_t r = 0;
    const auto ajoutePrefixe = [&](size_t jusque) {
        for (; r < jusque; ++r) {
            const auto n = static_cast<size_t>(prefixe.resultats[r]);
            if (longueursOuvertures_[n] >= longMin_)
                AjouteResultat(resultatsOuvertures_[n]);
        }
    };
    for (const Frontiere& f : prefixe.frontieres) {
        ajoutePrefixe(static_cast<size_t>(f.avant));
        // With tiles left and no word going on through the fixed letter, the walk on from
        // here stores nothing.
        if (fixe && f.restants > 0 && MonDico->FindNode(f.noeud, motif_[k] - '@') == 0)
            continue;
        for (size_t i = 0; i < rack_.size(); ++i)
            utilise_[i] = static_cast<char>((f.utilises >> i) & 1u);
        restants_ = f.restants;
        mot_ = f.mot;
        JokersEnCours = f.jokers;
        int32_t noeud = f.noeud;
        int p = k;
        SubMotif(noeud, p);
    }
    ajoutePrefixe(prefixe.resultats.size());
}

int32_t ClsExpressions::SubSuivantPartage(std::string_view motif, std::string_view rack,
                                          int longMin, const uint32_t* permises)
{
    // Back to events per letter however the search ends.
    struct Reduits
    {
        bool& drapeau;
        ~Reduits() { drapeau = false; }
    } reduits{evenementsReduits_};
    evenementsReduits_ = true;
    return SuivantPartage(motif, rack, longMin, permises);
}

int32_t ClsExpressions::SuivantPartage(std::string_view motif, std::string_view rack, int longMin,
                                       const uint32_t* permises)
{
    // The opening: the free squares before the first fixed letter, or all the free squares but
    // the last when there is no fixed letter (the walk there does not depend on what the next
    // square holds, only on whether there is one).
    size_t k = std::min(motif.find_first_not_of('*'), motif.size());
    if (k == motif.size() && k > 0)
        --k;
    // Rack positions are kept as bits: a longer rack, or a short opening, is walked on its own.
    if (k < 2 || rack.size() > 32 || !permises)
        return SubSuivant(motif, rack, longMin, permises);

    const Prefixe& prefixe = ParcoursPrefixe(rack, static_cast<int>(k), permises);
    DebutGeneration(rack, motif);
    longMin_ = longMin;
    permises_ = permises;
    Rejoue(prefixe, static_cast<int>(k));
    permises_ = nullptr;
    compte_ = NbResultats - 1;
    return compte_;
}
