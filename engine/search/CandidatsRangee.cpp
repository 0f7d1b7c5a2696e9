#include "search/CandidatsRangee.h"

#include "Casse.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

void CandidatsRangee::Oublie()
{
    OublieListes();
    marche_.Jokers().Oublie();
}

void CandidatsRangee::OublieListes()
{
    ++tour_;
    enUsage_ = 0;
    cles_.clear();
    plages_.clear();
    candidats_.clear();
    tailleTexte_ = 0;
    rack_.clear();
    marche_.Oublie();
    ++generation_;
}

CandidatsRangee::Liste CandidatsRangee::De(std::string_view motif, const std::string& rack,
                                           const uint32_t* permises, int longMin, int lieu,
                                           uint32_t longs)
{
    // The generator's answer depends only on the pattern, the letters each square allows and
    // the rack; a longer shortest length only drops the shorter results. A list kept serves
    // every length from its own on; a shorter one walks the pattern again.
    if (rack != rack_) {
        OublieListes();
        rack_ = rack;
    }
    if (raccourcis_.empty()) {
        // The first search of a board starts with the room a search of the best move needs;
        // a search of every move makes it grow once.
        raccourcis_.resize(NbLieux);
        table_.resize(512);
        plages_.reserve(256);
        candidats_.reserve(1024);
        GrandirTexte(4096);
    }
    Raccourci& raccourci = raccourcis_.at(static_cast<size_t>(lieu));
    if (raccourci.generation == generation_ && raccourci.longueur == motif.size() &&
        longMin >= plages_[raccourci.plage].longMin &&
        (longs & ~plages_[raccourci.plage].longs) == 0)
        return Vue(plages_[raccourci.plage]);
    cle_.clear();
    MarcheMotif::AjouteCle(cle_, motif, permises);
    uint32_t numero = 0;
    Plage& p = PlageDe(numero);
    if (p.tour == tour_ && longMin >= p.longMin && (longs & ~p.longs) == 0) {
        raccourci = {generation_, motif.size(), numero};
        return Vue(p);
    }
    // A walk left half done by an exception is not kept.
    struct Garde
    {
        CandidatsRangee& c;
        Plage& p;
        bool fini = false;
        ~Garde()
        {
            if (!fini) {
                p.tour = 0;
                ++c.generation_; // no place may lead to it
            }
        }
    } garde{*this, p};
    p.tour = tour_;
    p.premier = static_cast<uint32_t>(candidats_.size());
    p.longMin = longMin;
    p.longs = longs;
    Remplissage remplissage(*this);
    marche_.ChercheOuvertures(motif, rack, longMin, permises, remplissage);
    AjouteMotsLongs(motif, rack, permises, longMin, longs, p.premier);
    p.fin = static_cast<uint32_t>(candidats_.size());
    garde.fini = true;
    raccourci = {generation_, motif.size(), numero};
    return Vue(p);
}

CandidatsRangee::Plage& CandidatsRangee::PlageDe(uint32_t& numero)
{
    const size_t h = std::hash<std::string_view>{}(cle_);
    const auto empreinte = static_cast<uint32_t>(h >> 32);
    const size_t masque = table_.size() - 1;
    for (size_t i = h & masque;; i = (i + 1) & masque) {
        Entree& e = table_[i];
        if (e.tour != tour_) {
            // A key the rack never asked: a new entry with empty lists.
            e = {tour_, empreinte, static_cast<uint32_t>(cles_.size()),
                 static_cast<uint32_t>(cle_.size()), static_cast<uint32_t>(plages_.size())};
            cles_ += cle_;
            plages_.emplace_back();
            numero = e.plage;
            if (2 * ++enUsage_ > table_.size())
                Agrandit();
            return plages_[numero];
        }
        if (e.empreinte == empreinte &&
            std::string_view(cles_).substr(e.debutCle, e.longueurCle) == cle_) {
            numero = e.plage;
            return plages_[numero];
        }
    }
}

void CandidatsRangee::Agrandit()
{
    // Twice the room, every entry in use placed again.
    std::vector<Entree> ancienne(2 * table_.size());
    ancienne.swap(table_);
    const size_t masque = table_.size() - 1;
    for (const Entree& e : ancienne) {
        if (e.tour != tour_)
            continue;
        const size_t h = std::hash<std::string_view>{}(
            std::string_view(cles_).substr(e.debutCle, e.longueurCle));
        size_t i = h & masque;
        while (table_[i].tour == tour_)
            i = (i + 1) & masque;
        table_[i] = e;
    }
}

void CandidatsRangee::Longs::Resultat(std::string_view mot, std::string_view jokers)
{
    std::string m(mot);
    m += jokers;
    mots.push_back(std::move(m));
    longueurs.push_back(static_cast<uint8_t>(mot.size()));
}

void CandidatsRangee::AjouteMotsLongs(std::string_view motif, const std::string& rack,
                                      const uint32_t* permises, int longMin, uint32_t longs,
                                      uint32_t premier)
{
    trouvesLongs_.mots.clear();
    trouvesLongs_.longueurs.clear();
    if (longs == 0 || longs_.Cherche(motif, rack, longMin, permises, longs, trouvesLongs_) == 0)
        return;
    Remplissage remplissage(*this);
    for (size_t i = 0; i < trouvesLongs_.mots.size(); ++i) {
        const std::string_view m = trouvesLongs_.mots[i];
        const std::string_view mot = m.substr(0, trouvesLongs_.longueurs[i]);
        const std::string_view jokers = m.substr(mot.size());
        if (!DejaTrouve(motif, premier, mot, jokers))
            remplissage.Resultat(mot, jokers);
    }
}

const std::vector<std::string>& CandidatsRangee::MotsLongsDe(std::string_view motif,
                                                             const std::string& rack,
                                                             const uint32_t* permises, int longMin,
                                                             uint32_t longs,
                                                             std::vector<uint8_t>& longueurs)
{
    trouvesLongs_.mots.clear();
    trouvesLongs_.longueurs.clear();
    if (longs != 0)
        longs_.Cherche(motif, rack, longMin, permises, longs, trouvesLongs_);
    for (std::string& m : trouvesLongs_.mots)
        for (char& c : m)
            c = Minuscule(c);
    longueurs = trouvesLongs_.longueurs;
    return trouvesLongs_.mots;
}

bool CandidatsRangee::DejaTrouve(std::string_view motif, uint32_t premier, std::string_view mot,
                                 std::string_view jokers) const
{
    const size_t fin = candidats_.size();
    for (size_t i = premier; i < fin; ++i) {
        const Candidat& c = candidats_[i];
        if (c.jokers != jokers.size() || c.longueur > mot.size())
            continue;
        // The row word of a result runs on over the fixed letters after it.
        size_t n = c.longueur;
        while (n < motif.size() && motif[n] != '*')
            ++n;
        if (n != mot.size())
            continue;
        // The results are kept in lower case, the long words come in upper case.
        const char* t = texte_.get() + c.debut;
        bool pareil = true;
        for (size_t j = 0; j < n && pareil; ++j)
            pareil = Minuscule(j < c.longueur ? t[j] : motif[j]) == Minuscule(mot[j]);
        for (size_t j = 0; j < c.jokers && pareil; ++j)
            pareil = t[c.longueur + j] == Minuscule(jokers[j]);
        if (pareil)
            return true;
    }
    return false;
}

void CandidatsRangee::GrandirTexte(size_t capacite)
{
    // Left uninitialised: only the characters in use are copied.
    std::unique_ptr<char[]> texte(new char[capacite]);
    if (tailleTexte_ > 0)
        std::memcpy(texte.get(), texte_.get(), tailleTexte_);
    texte_ = std::move(texte);
    capaciteTexte_ = capacite;
}

void CandidatsRangee::Remplissage::Resultat(std::string_view mot, std::string_view jokers)
{
    // The walk checked the result with the fixed letters after it.
    // The text grows by whole blocks; only its first tailleTexte_ characters are in use.
    const size_t n = mot.size() + jokers.size();
    if (c_.tailleTexte_ + n > c_.capaciteTexte_)
        c_.GrandirTexte(std::max<size_t>(2 * c_.capaciteTexte_, 4096));
    c_.candidats_.push_back({static_cast<uint32_t>(c_.tailleTexte_),
                             static_cast<uint8_t>(mot.size()),
                             static_cast<uint8_t>(jokers.size())});
    char* t = c_.texte_.get() + c_.tailleTexte_;
    for (char c : mot)
        *t++ = static_cast<char>(c + ('a' - 'A'));
    for (char c : jokers)
        *t++ = static_cast<char>(c + ('a' - 'A'));
    c_.tailleTexte_ += n;
}
