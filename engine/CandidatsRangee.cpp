#include "CandidatsRangee.h"

#include <algorithm>

void CandidatsRangee::Oublie()
{
    if (plages_.size() > PlagesGardees)
        plages_.clear();
    ++tour_;
    candidats_.clear();
    tailleTexte_ = 0;
    rack_.clear();
    marche_.Oublie();
    ++generation_;
}

CandidatsRangee::Liste CandidatsRangee::De(std::string_view motif, const std::string& rack,
                                           const uint32_t* permises, int longMin, int lieu)
{
    // The generator's answer depends only on the pattern, the letters each square allows and
    // the rack; a longer shortest length only drops the shorter results. A list kept serves
    // every length from its own on; a shorter one walks the pattern again.
    if (rack != rack_) {
        Oublie();
        rack_ = rack;
    }
    if (raccourcis_.empty()) {
        // The first search of a board starts with the room a usual search needs.
        raccourcis_.resize(NbLieux);
        plages_.reserve(1024);
        candidats_.reserve(4096);
        texte_.resize(16384);
    }
    Raccourci& raccourci = raccourcis_.at(static_cast<size_t>(lieu));
    if (raccourci.generation == generation_ && raccourci.longueur == motif.size() &&
        longMin >= raccourci.plage->longMin)
        return Vue(*raccourci.plage);
    cle_.clear();
    MarcheMotif::AjouteCle(cle_, motif, permises);
    auto [it, nouvelle] = plages_.try_emplace(cle_);
    Plage& p = it->second;
    if (!nouvelle && p.tour == tour_ && longMin >= p.longMin) {
        raccourci = {generation_, motif.size(), &p};
        return Vue(p);
    }
    // A walk left half done by an exception is not kept.
    struct Garde
    {
        CandidatsRangee& c;
        bool fini = false;
        ~Garde()
        {
            if (!fini) {
                c.plages_.erase(c.cle_);
                ++c.generation_; // no place may lead to it
            }
        }
    } garde{*this};
    p.tour = tour_;
    p.premier = static_cast<uint32_t>(candidats_.size());
    p.longMin = longMin;
    Remplissage remplissage(*this);
    marche_.ChercheOuvertures(motif, rack, longMin, permises, remplissage);
    p.fin = static_cast<uint32_t>(candidats_.size());
    garde.fini = true;
    raccourci = {generation_, motif.size(), &p};
    return Vue(p);
}

void CandidatsRangee::Remplissage::Resultat(std::string_view mot, std::string_view jokers)
{
    // The walk checked the result with the fixed letters after it.
    // The text grows by whole blocks; only its first tailleTexte_ characters are in use.
    const size_t n = mot.size() + jokers.size();
    if (c_.tailleTexte_ + n > c_.texte_.size())
        c_.texte_.resize(std::max<size_t>(2 * c_.texte_.size(), 4096));
    c_.candidats_.push_back({static_cast<uint32_t>(c_.tailleTexte_),
                             static_cast<uint8_t>(mot.size()),
                             static_cast<uint8_t>(jokers.size())});
    char* t = c_.texte_.data() + c_.tailleTexte_;
    for (char c : mot)
        *t++ = static_cast<char>(c + ('a' - 'A'));
    for (char c : jokers)
        *t++ = static_cast<char>(c + ('a' - 'A'));
    c_.tailleTexte_ += n;
}
