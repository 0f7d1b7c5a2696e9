#include "CandidatsRangee.h"

void CandidatsRangee::Oublie()
{
    plages_.clear();
    candidats_.clear();
    texte_.clear();
    rack_.clear();
    marche_.Oublie();
}

CandidatsRangee::Liste CandidatsRangee::De(const std::string& motif, const std::string& rack,
                                           const uint32_t* permises)
{
    // The generator's answer depends only on the pattern, the letters each square allows and
    // the rack; the shortest length asked only drops the shorter results.
    if (rack != rack_) {
        Oublie();
        rack_ = rack;
    }
    cle_.clear();
    MarcheMotif::AjouteCle(cle_, motif, permises);
    auto [it, nouvelle] = plages_.try_emplace(cle_);
    Plage& p = it->second;
    if (!nouvelle)
        return Vue(p);
    // A walk left half done by an exception is not kept.
    struct Garde
    {
        CandidatsRangee& c;
        bool fini = false;
        ~Garde()
        {
            if (!fini)
                c.plages_.erase(c.cle_);
        }
    } garde{*this};
    p.premier = static_cast<uint32_t>(candidats_.size());
    Remplissage remplissage(*this);
    marche_.ChercheOuvertures(motif, rack, 1, permises, remplissage);
    p.fin = static_cast<uint32_t>(candidats_.size());
    garde.fini = true;
    return Vue(p);
}

void CandidatsRangee::Remplissage::Resultat(std::string_view mot, std::string_view jokers)
{
    std::string& texte = c_.texte_;
    c_.candidats_.push_back({static_cast<uint32_t>(texte.size()), static_cast<uint8_t>(mot.size()),
                             static_cast<uint8_t>(jokers.size())});
    char lettres[64];
    size_t n = 0;
    for (char c : mot)
        lettres[n++] = static_cast<char>(c + ('a' - 'A'));
    for (char c : jokers)
        lettres[n++] = static_cast<char>(c + ('a' - 'A'));
    texte.append(lettres, n);
}
