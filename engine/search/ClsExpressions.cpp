/*
 * Checks and generates words with one dictionary, which SubDico must bind before any lookup. Words
 * of 2 to 9 letters are walked through the dictionary's tree by place; words of 10 to 15 letters
 * go to the long lists behind an anagram filter. Each generation begins with DebutGeneration,
 * which resets the walk's state, and its walk stores each word through SubAjoute from slot 1 up.
 * SubCombinaisons then caps and sorts that list, while SubSuivant keeps the order found.
 */
#include "search/ClsExpressions.h"

#include "Casse.h"
#include "EngineGlobals.h"
#include "EngineHost.h"
#include "lexicon/RepereListe.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {
constexpr int32_t SeuilQuestion = 6000;
constexpr int32_t SeuilTri = 10000;
// Room of the node stack the walks use.
constexpr int TaillePile = 50;
} // namespace

// Slot 0 stays unused, so result i sits at index i.
ClsExpressions::ClsExpressions() : Resultats(1)
{
    Pile.RazEtager(TaillePile);
    mot_.reserve(32);
    candidat_.reserve(32);
    JokersEnCours.reserve(8);
}

const ClsDico& ClsExpressions::Dictionnaire() const
{
    if (!MonDico)
        throw std::logic_error("ClsExpressions: no dictionary bound");
    return *MonDico;
}

bool ClsExpressions::SubWordIsTrue(std::string_view Mot, int32_t NumNoeud) const
{
    const size_t n = Mot.size();
    // The buffer below holds at most 15 letters, and an empty string is never a word.
    if (n == 0 || n > 15)
        return false;
    char mot[16];
    for (size_t i = 0; i < n; ++i) {
        mot[i] = Majuscule(Mot[i]);
        if (!EstMajuscule(mot[i]))
            return false;
    }
    if (n >= 10)
        return DansListeLongue(std::string_view(mot, n));

    const ClsDico& dico = Dictionnaire();
    // Valid node numbers run from 0 to NbNoeuds inclusive.
    if (NumNoeud < 0 || NumNoeud > dico.NbNoeuds())
        throw std::out_of_range("SubWordIsTrue: node out of range");
    // The walk goes by places in the table; node numbers and places agree on the letters' nodes.
    int32_t s = NumNoeud != 0 ? dico.PlaceDuNoeud(NumNoeud) : mot[0] - 64;
    int32_t parent = 0;
    // The last letter must also be a child; FinitUnMot then asks it of its parent. For "ZA",
    // parent ends as Z's place 26 and the check is FinitUnMot(26, 1).
    for (size_t i = 1; i < n; ++i) {
        const int32_t c = dico.Enfant(s, mot[i] - 64);
        if (c == 0)
            return false;
        parent = s;
        s = c;
    }
    return dico.FinitUnMot(parent, mot[n - 1] - 64);
}

bool ClsExpressions::DansListeLongue(std::string_view mot) const
{
    // One finder per list, shared by every word checker.
    static std::array<RepereListe, 6> reperes;
    const int longueur = static_cast<int>(mot.size());
    const ListeLongue* liste = ListeDeLongueur(longueur);
    // No list loaded for that length means no word.
    if (!liste)
        return false;
    // Most letters asked of a list are no word's: its anagram filter says so before a search.
    uint64_t somme = 0;
    for (const char c : mot)
        somme += FiltreAnagrammes::Valeur(c);
    if (!liste->Anagrammes().PeutContenir(somme))
        return false;
    // Lengths 10 to 15 map to finders 0 to 5.
    return reperes.at(static_cast<size_t>(longueur - 10)).Contient(*liste, mot);
}

const std::string& ClsExpressions::GetMot(int32_t i) const
{
    if (i < 1 || i > compte_)
        throw std::out_of_range("GetMot: no such result");
    return Resultats[i];
}

std::string ClsExpressions::RackEnOrdre(std::string_view rack)
{
    // For "a?b" the result is "AB?".
    std::string r;
    size_t jokers = 0;
    for (char c : rack) {
        c = Majuscule(c);
        if (c == '?')
            ++jokers;
        else if (EstMajuscule(c))
            r += c;
        else
            throw std::out_of_range("rack: character outside A-Z and ?");
    }
    r.append(jokers, '?');
    return r;
}

void ClsExpressions::DebutGeneration(std::string_view rack, std::string_view motif)
{
    // Called only for its throw, before any state is reset.
    Dictionnaire();
    NbResultats = 1;
    compte_ = 0;
    JokersEnCours.clear();
    mot_.clear();
    rack_ = RackEnOrdre(rack);
    utilise_.assign(rack_.size(), 0);
    restants_ = rack_.size();
    motif_.clear();
    for (char c : motif) {
        c = Majuscule(c);
        if (c != '*' && !EstMajuscule(c))
            throw std::out_of_range("pattern: character outside A-Z and *");
        motif_ += c;
    }
}

void ClsExpressions::SubAjoute()
{
    // The list holds as many results as the dictionary has words.
    if (NbResultats > NbMotsDico)
        throw std::out_of_range("ClsExpressions: result list full");
    // Slots are added one at a time; strings left from earlier generations are overwritten.
    if (static_cast<size_t>(NbResultats) == Resultats.size())
        Resultats.emplace_back();
    std::string& r = Resultats[NbResultats];
    // With mot_ "RAT" and JokersEnCours "T", the stored result is "RAT (T)".
    r.assign(mot_);
    if (!JokersEnCours.empty()) {
        r += " (";
        r += JokersEnCours;
        r += ')';
    }
    ++NbResultats;
}

int32_t ClsExpressions::SubCombinaisons(std::string_view rack)
{
    DebutGeneration(rack, {});
    SubAnagramme(0);
    int32_t compte = NbResultats - 1;
    if (compte > SeuilQuestion) {
        const int rep =
            Host().Message("Attention ! \r\nLe nombre de solutions est sup\xE9rieur \xE0 " +
                               std::to_string(SeuilQuestion) +
                               ".\r\nLe syst\xE8me risque d'\xEAtre fortement ralenti.\r\n\r\n"
                               "Continuer la recherche ?      ",
                           EngineHost::Buttons::YesNo, EngineHost::Icon::None, 2);
        // Any answer but Yes caps the count; the results past 6,000 stay stored, but GetMot
        // refuses them.
        if (rep != EngineHost::RepYes)
            compte = SeuilQuestion;
    }
    compte_ = compte;
    // The stable length sort runs first, then the sort by character code.
    SubRangeLong();
    SubRange();
    return compte;
}

int32_t ClsExpressions::SubSuivant(std::string_view motif, std::string_view rack, int longMin)
{
    DebutGeneration(rack, motif);
    longMin_ = longMin;
    // The walk starts at the root and the first square; SubMotif advances both through the
    // references.
    int32_t noeud = 0;
    int p = 0;
    SubMotif(noeud, p);
    compte_ = NbResultats - 1;
    return compte_;
}

bool ClsExpressions::TriAccepte()
{
    // Above 10,000, the host is told and the list keeps the order found.
    if (compte_ <= SeuilTri)
        return true;
    Host().Message("R\xE9sultat de la recherche: " + std::to_string(compte_) +
                       " mots\r\n\r\nLe nombre de possibilit\xE9s est trop important.\r\n"
                       "Veuillez affiner votre recherche.",
                   EngineHost::Buttons::Ok, EngineHost::Icon::None, 1);
    return false;
}

void ClsExpressions::SubRange()
{
    if (compte_ == 0 || !TriAccepte())
        return;
    // Only slots 1 to compte_ are sorted, so a capped list leaves its extra results unsorted.
    std::sort(Resultats.begin() + 1, Resultats.begin() + 1 + compte_);
}

void ClsExpressions::SubRangeLong()
{
    if (compte_ == 0 || !TriAccepte())
        return;
    // Stable, so results of equal length keep their earlier order.
    std::stable_sort(
        Resultats.begin() + 1, Resultats.begin() + 1 + compte_,
        [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}
