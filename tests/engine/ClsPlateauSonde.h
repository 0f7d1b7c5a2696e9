#pragma once

#include "EngineGlobals.h"
#include "board/ClsPlateau.h"

#include <string>
#include <utility>
#include <vector>

// Test access to the private row generators of a board and to the list they fill.
class ClsPlateauSonde
{
public:
    using Marques = ClsPlateau::Marques;

    explicit ClsPlateauSonde(ClsPlateau& plateau) : p_(plateau) {}

    // Empties the list of moves, as a search does before the generators run.
    void VideListe()
    {
        p_.NbCoups = 1;
        p_.ListeCoups.assign(1, CoupTrouve{});
        NbSensCoup = 0;
    }
    void Dessus(const std::string& a, const std::string& rack) { p_.SubMotsDessus(a, rack, 0); }
    void Ligne(const std::string& a, const std::string& rack) { p_.SubMotsLigne(a, rack, 0); }
    void Dessous(const std::string& a, const std::string& rack) { p_.SubMotsDessous(a, rack, 0); }
    void Stocke(const ClsWord& w, int tourne) { p_.StockeCoup(w, tourne); }
    std::vector<ClsWord> Coups() const
    {
        std::vector<ClsWord> coups;
        for (int32_t i = 1; i < p_.NbCoups; ++i)
            coups.push_back(p_.GetCoup(i));
        return coups;
    }
    Marques Profil(int x, int y, int nbJetons, int decal) const
    {
        Marques m;
        p_.SubProfilLigne(x, y, nbJetons, decal, m);
        return m;
    }
    uint32_t LettresCroisees(int c, int r) { return p_.LettresCroisees(c, r); }
    // Every move of the full search for the rack, each with its place in the list, sorted by it.
    std::vector<std::pair<uint64_t, CoupTrouve>> CoupsParCle(const std::string& rack)
    {
        return p_.CoupsParCle(rack);
    }
    // The pass (0 the board as it lies, 1 transposed) of a place in the list.
    static int PasseDeCle(uint64_t cle) { return static_cast<int>(cle >> 32 >> 14); }
    int AncrageColonne() const { return p_.DernierAncrage.Colonne; }
    int AncrageLigne() const { return p_.DernierAncrage.Ligne; }
    bool AncrageValide() const { return p_.DernierAncrage.Valide; }

    static std::string SansJoker(const std::string& s) { return ClsPlateau::GetMotSansJoker(s); }
    static std::string Jokers(const std::string& s) { return ClsPlateau::GetJokers(s); }
    static std::string Nettoie(std::string mot, const std::string& rack, int& longueur)
    {
        ClsPlateau::SubNettoieJokers(mot, rack, longueur);
        return mot;
    }

private:
    ClsPlateau& p_;
};
