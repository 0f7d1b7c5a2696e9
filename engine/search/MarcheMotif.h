#pragma once

#include "lexicon/ClsDico.h"
#include "search/ClsExpressions.h"
#include "search/LettresDesJokers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pattern search of the word generator as a walk over fixed arrays: the same results in the
// same order as ClsExpressions::SubSuivant with letters allowed per square, each handed to the
// caller as its letters and the letters its jokers play (upper case), without building strings.
class MarcheMotif
{
public:
    // Receives each result: the word's letters, then the letters its jokers play.
    class Recepteur
    {
    public:
        virtual void Resultat(std::string_view mot, std::string_view jokers) = 0;

    protected:
        ~Recepteur() = default;
    };

    // `verificateur` checks the words a pattern's closing letters complete; its dictionary is
    // the one walked.
    explicit MarcheMotif(const ClsExpressions& verificateur) : verif_(verificateur) {}

    // The words that start on the first square of `motif` ("*" a free square, a letter a fixed
    // one, any case) and fit it with the tiles of `rack` (letters and "?", any case, at most 32),
    // of at least longMin letters, square i taking only the letters of bit mask permises[i].
    // Pending events are let through once per joker tried. A character outside A-Z, "*" and
    // "?" throws std::out_of_range.
    void Cherche(std::string_view motif, std::string_view rack, int longMin,
                 const uint32_t* permises, Recepteur& recepteur);
    // The same results. The walk over the free squares that open the pattern is kept (per rack,
    // number of squares and letters allowed on them) and replayed for every pattern that opens
    // the same way, whatever follows; Oublie drops what is kept.
    void ChercheOuvertures(std::string_view motif, std::string_view rack, int longMin,
                           const uint32_t* permises, Recepteur& recepteur);
    void Oublie();
    // The letters jokers may play in words of known letters; what is kept there stays until
    // its own Oublie.
    LettresDesJokers& Jokers() { return jokersPossibles_; }
    // True: a result followed in the pattern by fixed letters is reported only when it makes a
    // word with them, as the row the pattern lies on reads it. False (the default): every
    // result, as the word generator gives them.
    void VerifieSuite(bool verifie) { verifieSuite_ = verifie; }

    // Appends to `cle` what the walk of `motif` depends on besides the rack: its squares, and the
    // letters a free square allows when they are not all the letters.
    static void AjouteCle(std::string& cle, std::string_view motif, const uint32_t* permises);

private:
    static constexpr int Largeur = 15; // longest pattern walked
    static constexpr uint32_t ToutesLettres = 0x7FFFFFEu;

    // The walk's state on reaching the last square of an opening, in walk order.
    struct Frontiere
    {
        int32_t noeud;         // node below the letters laid
        uint32_t avant;        // results of the opening found before it
        uint32_t utilises;     // tiles laid
        uint32_t suivantes;    // letters that may follow: they end a word or lead on (a superset)
        uint16_t placesJokers; // the squares of the jokers laid, bit i for square i
        uint8_t restants;      // tiles left
        uint8_t nbJokers;
        uint8_t profondeur; // levels of nodes below `noeud`
        char mot[Largeur];
    };
    // A result of an opening: where its letters, then its jokers' letters, lie in the text.
    struct Trouve
    {
        uint32_t debut;
        int32_t noeud; // below its letters, 0 when there is none
        uint8_t longueur;
        uint8_t jokers;
    };
    // The walk over the k free squares that open a pattern.
    struct Ouverture
    {
        uint32_t tour = 0; // walked for the rack of tour_ when equal to it
        int k = 0;
        std::vector<Trouve> trouves;
        std::vector<Frontiere> frontieres;
        // Over the states with a tile left and nodes below: the letters that may follow one of
        // them, those a tile left can lay, and the most levels below one.
        uint32_t suivantes = 0;
        uint32_t jouables = 0;
        int profondeur = 0;
        bool sansTuiles = false; // a state has no tile left
    };

    void Prepare(std::string_view motif, std::string_view rack, int longMin,
                 const uint32_t* permises, Recepteur& recepteur);
    // When every result asked for lays every tile, the row word it makes holds the rack's
    // letters and the pattern's fixed letters up to the first free square left: some word of
    // the lists must be made of them, the jokers' letters included. Sets the letters each joker
    // may play (every letter when that does not hold) and sansResultat_ when no word can be.
    void PrepareJokers();
    // Sets longMax_, and sansResultat_ when no result can be reported.
    void PrepareSuites();
    // The letters the next joker laid may play.
    uint32_t LettresDuJoker() const
    {
        return nbJokers_ == 0   ? premierJoker_
               : nbJokers_ == 1 ? secondJoker_[static_cast<size_t>(jokers_[0] - '@')]
                                : ToutesLettres;
    }
    // True when the jokers laid, `jokers` in order, may still be part of a result.
    bool JokersPossibles(const char* jokers, int nbJokers) const;
    const Ouverture& OuvertureDe(int k);
    void Prolonge(const Ouverture& base, Ouverture& o);
    void Prolonge(Ouverture& o, const Frontiere& f, int tuile, int lettre, bool joker);
    void Rejoue(const Ouverture& o);
    void Rend(const Trouve& t);

    void Motif(int32_t noeud, int p);
    void MotifSurCaseLibre(int32_t noeud, int p, uint32_t libres, uint32_t utiles);
    void PoseSurCaseLibre(int position, int lettre, bool joker, int32_t noeud, int p);
    void PoseLettre(int position, int lettre, bool joker, uint32_t& essayees, int32_t& noeud,
                    int& p);
    bool MarcheFixes(int32_t& noeud, int& p);
    // True when the walk stands on a fixed square or past the pattern: the fixed letters could not
    // be walked on, and no tile left can be laid in this call.
    bool Bloque(int p) const { return p >= longueur_ || motif_[p] != '*'; }
    // With every tile down on p squares: a word ending on the fixed letters closing the pattern.
    void FinDeMotif(int p);
    // Reports the word of the first `longueur` squares covered. `noeud` is the node below all its
    // letters (0 when there is none), or SuiteVue when the word was already checked with the
    // fixed letters after it.
    void Stocke(int longueur, int32_t noeud);
    static constexpr int32_t SuiteVue = -1;
    // True when the word `mot` of `longueur` letters, below `noeud` as for Stocke, makes a word
    // with the fixed letters that follow it in the pattern (or none follows).
    bool SuiteValide(const char* mot, int longueur, int32_t noeud);
    uint32_t Utiles(int32_t noeud, int p) const;
    // The letters the tiles of bit mask `tuiles` can play (every letter for a joker).
    uint32_t LettresDesTuiles(uint32_t tuiles) const;
    // The letters the tiles not in `utilises` can play.
    uint32_t LettresLibres(uint32_t utilises) const
    {
        return tuiles_ <= TuilesEnTable ? lettresLibres_[utilises]
                                        : LettresDesTuiles(~utilises & toutesTuiles_);
    }
    // True when the walk on from node `fils`, p squares covered, may still report a word.
    bool Descend(int32_t fils, int p) const;
    // True when the squares from q on are the fixed letters closing the pattern and a word
    // ending before them is long enough to be reported.
    bool FermeApres(int q) const { return q < longueur_ && q > derniereEtoile_ && q >= longMin_; }

    const ClsExpressions& verif_;
    const ClsDico* dico_ = nullptr;
    Recepteur* recepteur_ = nullptr;
    const uint32_t* permises_ = nullptr;
    int longMin_ = 0;
    int longueur_ = 0;                  // squares of the pattern
    char motif_[Largeur] = {};          // letter of a fixed square, '*' for a free one
    int derniereEtoile_ = -1;           // the pattern's last free square
    int8_t finFixes_[Largeur + 1] = {}; // the first free square from i on, or longueur_
    int longMax_ = Largeur;             // the longest result that may be reported
    bool verifieSuite_ = false;
    int rack_[32] = {}; // letter of each tile (A = 1), 0 for a joker; jokers last
    int tuiles_ = 0;
    std::string rackTuiles_;    // the rack rack_ holds
    uint32_t toutesTuiles_ = 0; // bit i for tile i
    static constexpr int TuilesEnTable = 8;
    uint32_t lettresLibres_[1u << TuilesEnTable] = {}; // LettresLibres of racks of 8 tiles or fewer
    uint32_t utilises_ = 0;                            // tiles laid, bit i for tile i
    int restants_ = 0;
    char mot_[Largeur] = {};    // the letters of the squares covered
    char jokers_[Largeur] = {}; // the letters played by the jokers laid, in order
    int nbJokers_ = 0;
    char candidat_[Largeur] = {};
    bool sansResultat_ = false;
    uint32_t premierJoker_ = ToutesLettres;     // letters the first joker laid may play
    std::array<uint32_t, 27> secondJoker_ = {}; // by the first joker's letter, the second's
    bool secondRestreint_ = true;               // secondJoker_ may hold fewer than every letter
    LettresDesJokers jokersPossibles_;

    // The openings by number of squares: every square of an opening takes every letter, so the
    // number names it. They outlive their rack, their lists keeping their room.
    std::array<Ouverture, Largeur> ouvertures_;
    uint32_t tour_ = 1;
    std::string rackOuvertures_;
    std::string texte_; // the letters of the openings' results
};
