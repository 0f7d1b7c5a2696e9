#include "CandidatsRangee.h"

void CandidatsRangee::Oublie()
{
    listes_.clear();
    rack_.clear();
}

const CandidatsRangee::Liste& CandidatsRangee::De(ClsExpressions& generateur,
                                                  const std::string& motif, const std::string& rack,
                                                  const uint32_t* permises)
{
    // The generator's answer depends only on the pattern, the letters each square allows and
    // the rack; the shortest length asked only drops the shorter results.
    if (rack != rack_) {
        listes_.clear();
        rack_ = rack;
    }
    cle_ = motif;
    cle_.append(reinterpret_cast<const char*>(permises), motif.size() * sizeof(uint32_t));
    auto [it, nouvelle] = listes_.try_emplace(cle_);
    Liste& l = it->second;
    if (!nouvelle)
        return l;
    const int32_t n = generateur.SubSuivantPartage(motif, rack, 1, permises);
    size_t taille = 0;
    for (int32_t k = 1; k <= n; ++k)
        taille += generateur.GetMot(k).size();
    l.texte.resize(taille);
    l.candidats.reserve(static_cast<size_t>(n));
    char* texte = l.texte.data();
    uint32_t debut = 0;
    for (int32_t k = 1; k <= n; ++k) {
        // "WORD" or "WORD (XY)", in upper case.
        const std::string& resultat = generateur.GetMot(k);
        const size_t blanc = resultat.find(' ');
        const size_t longueur = blanc == std::string::npos ? resultat.size() : blanc;
        const size_t jokers = blanc == std::string::npos ? 0 : resultat.size() - blanc - 3;
        l.candidats.push_back(
            {debut, static_cast<uint8_t>(longueur), static_cast<uint8_t>(jokers)});
        for (size_t i = 0; i < longueur; ++i)
            texte[debut++] = static_cast<char>(resultat[i] + ('a' - 'A'));
        for (size_t i = 0; i < jokers; ++i)
            texte[debut++] = static_cast<char>(resultat[blanc + 2 + i] + ('a' - 'A'));
    }
    return l;
}
