#pragma once

#include "board/ClsWord.h"
#include "board/JetonPose.h"
#include "board/ScoreRangee.h"
#include "board/VerificationPlacement.h"
#include "search/CandidatsRangee.h"
#include "search/ClsExpressions.h"
#include "search/CoupTrouve.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// One 15 x 15 board: the content of every square, the premium grid, a cursor over the
// occupied squares, the transposition, words read and written at a place, and the scoring of
// a placement. Squares are indexed (x, y): column 0..14 from the left, row 0..14 from the top.
// A square holds nothing (empty), a lower-case letter (an ordinary tile) or an upper-case
// letter (a joker playing that letter).
class ClsPlateau
{
public:
    // An empty board whose word generator is bound to the program's dictionary `Dico`.
    ClsPlateau();
    // A board's caches refer to its own word generator and letter sets: it is not copied.
    ClsPlateau(const ClsPlateau&) = delete;
    ClsPlateau& operator=(const ClsPlateau&) = delete;

    // With Raz, puts the cursor back on the first square and returns "". Otherwise returns the
    // letter-first place (H8) of the next occupied square in row order, or "" when none is left.
    std::string SubFindLet(bool Raz);
    // Transposes the board in place; a second call restores it. Lets pending events through.
    void SubPlat();

    // True while no move has been validated on this board.
    bool SubWordFirst() const { return PremierMot; }
    void SubWordFirst(bool valeur) { PremierMot = valeur; }

    // Content of square (x, y): "" or one letter. x and y outside 0..14 throw
    // std::out_of_range. A square holds one character: writing a longer string keeps its first,
    // which must be a letter A-Z or a-z (std::invalid_argument otherwise, the square unchanged).
    std::string SubCase(int x, int y) const;
    void SubCase(int x, int y, std::string_view contenu);
    // Premium code of square (x, y), '0' to '4'.
    char CodeBonus(int x, int y) const;

    // Writes the letters of w at its place (case kept; "-" empties a square). A place that is
    // no place, a word that would run past the edge, or one holding anything but letters A-Z,
    // a-z and "-", writes nothing. Always returns false.
    bool SubCaserWord(const ClsWord& w);
    // Row index of the place, -1 when P is no place.
    int SubTrouverLigne(std::string_view P) const;
    // Column index of the place, -1 when P is no place or its number lies outside 1..15.
    int SubColumn(std::string_view P) const;
    // The letters from the first square of P along its direction up to the first empty square
    // or the edge, in upper case; "" when P is no place.
    std::string GetMot(std::string_view P) const;

    // Scores the row word Mot laid from the letter-first place P ("word" or "word (j)" /
    // "word (jk)" with the letters jokers play, lower case). Jokers go where they score most;
    // among equal scores the last variant tried wins. Tourne 1 means the board is transposed:
    // the record then carries the place on the real board and direction 1 (vertical). The word
    // must fit on the row.
    ClsWord SubScoreH(std::string_view Mot, std::string_view P, int Tourne);
    // The same square on the other board, with the other direction: H3 <-> 8C.
    std::string SubTurnPlace(std::string_view P) const;
    // Points of one square's content: a lower-case letter's value, 0 for a joker or "?".
    int SubScoreLetters(char c) const;

    // Checks the tiles laid in a turn against the board as it lies: one row or column without
    // a gap, touching a letter of the board (covering the centre square with two tiles or more
    // on the first move), every word formed in the word lists. Gives the move as SubScoreH
    // scores it, or why there is none. The board is only read.
    VerificationPlacement VerifiePlacement(const std::vector<JetonPose>& poses) const;

    // Finds every placement of the rack (lower-case letters, "?" per joker) on the board as it
    // is, scores it and stores it with its direction; returns the number of moves stored. An
    // empty first-move board gets the rack's words across the centre, each placement drawn
    // horizontal or vertical at random; a placement whose joker letter finds no empty square
    // (the first-move flag left set on a board holding tiles) is no move and is not stored, its
    // direction drawn all the same. The board is the same afterwards. The direction list
    // starts afresh: entry i - 1 of `SensCoup` is the direction of move i, `NbSensCoup` their
    // count. A rack of more than seven characters, of more than two jokers (the pool holds two)
    // or holding anything but a-z and "?" throws std::invalid_argument, and a call while a
    // search runs on this board (from an event let through) throws std::logic_error; both
    // leave the board, its flags and its last moves as they were. Whatever ends the search, an
    // exception included, the board comes back untransposed and `SubCherche` false.
    int32_t TrouveSolution(const std::string& Rack);
    // The window's search: the move SubSortie(5) gives after TrouveSolution, with its direction,
    // found without listing every move. Returns 1 when a move exists, 0 otherwise; the list then
    // holds that move alone. A first move lists every placement as TrouveSolution does. Starts
    // the direction list afresh (`NbSensCoup` 0); the rest as for TrouveSolution.
    int32_t TrouveMeilleur(const std::string& Rack);
    // Level 5: the first of the moves with the highest score, after setting `SensMeilleur` to
    // its direction; nothing when the last search stored no move. Any other level only sets
    // `SensMeilleur`.
    std::optional<ClsWord> SubSortie(int Niveau);
    // Move i (1..count) of the last search, in the order found; std::out_of_range outside.
    ClsWord GetCoup(int32_t i) const;
    // True once a search has ended (also after a stop).
    bool SubResult() const { return RechercheFinie; }
    // True asks a running search to stop at its next check between two row generators.
    void SubLaisseBTon(bool arret) { DemandeArret = arret; }
    // True while a search runs.
    bool SubCherche() const { return RechercheEnCours; }

private:
    friend class ClsPlateauSonde; // test access to the row generators

    // Marks of the squares of a profiled row, indexes 0..15: "F" occupied, "L" empty without
    // neighbours above or below, "H" letter above, "B" letter below, "HB" both, "" outside.
    using Marques = std::array<std::string, 16>;
    // The same marks as codes, for the row generators.
    enum CodeProfil : uint8_t
    {
        HorsProfil,
        Occupee,
        Libre,
        Dessus,
        Dessous,
        DessusDessous
    };
    using Profil = std::array<uint8_t, 16>;
    using Cases = std::array<std::array<char, 15>, 15>; // [x][y], '\0' for an empty square

    // Memory of the last anchor the same-row generator searched.
    struct Ancrage
    {
        int Colonne = 0;
        int Ligne = 0;
        bool Valide = false;
    };

    static void VerifieCase(int x, int y);
    // The check of the laid tiles (ClsPlateauVerification.cpp): a letter of the board beside
    // square (x, y); the direction of the tiles; the rest of the check on a working board where
    // the move lies along row y from column x0, the laid letters in `nouvelles`.
    bool VoisinOccupe(int x, int y) const;
    RefusPlacement SensDesJetons(const std::vector<JetonPose>& poses, int& Sens) const;
    VerificationPlacement VerifieLigne(const Cases& nouvelles, int x0, int y, int nbPoses,
                                       int Sens);
    // SubFindLet(false) as a square: false when no occupied square is left.
    bool CaseOccupeeSuivante(int& x, int& y);
    // SubPlat without letting events through, for putting the board back when a search fails.
    void Transpose() noexcept;
    void SubCalculScore(std::string& Mot, std::string_view P, int& Score);
    void VarianteJoker(const std::string& essai, std::string_view P, int Tourne, ClsWord& w);
    void PlaceJokers(std::string& essai, std::string_view jokers, int x0, int y, std::string_view P,
                     int Tourne, ClsWord& w);
    std::string PlaceDuCoup(std::string_view P, int Tourne) const;
    int ValeurCase(char c, int x, int y, int& multiplicateur) const;
    int MotsCroises(const std::string& Mot, int x0, int y) const;
    // Top and bottom rows of the run of occupied squares of column x that passes through row y,
    // square (x, y) counted as occupied.
    void ColonneAutour(int x, int y, int& haut, int& bas) const;

    // Row generators: every word the rack lays in the row above the anchor, in its row, or in
    // the row below, touching it; Ancre is a letter-first place of an occupied square.
    void SubMotsDessus(const std::string& Ancre, const std::string& Rack, int Tourne);
    void SubMotsLigne(const std::string& Ancre, const std::string& Rack, int Tourne);
    void SubMotsDessous(const std::string& Ancre, const std::string& Rack, int Tourne);
    // The same generators for the anchor on square (x, y).
    void MotsDessus(int x, int y, const std::string& Rack, int Tourne);
    void MotsLigne(int x, int y, const std::string& Rack, int Tourne);
    void MotsDessous(int x, int y, const std::string& Rack, int Tourne);
    void SubProfilLigne(int x, int y, int NbJetons, int Decal, Marques& marques) const;
    void ProfilRangee(int x, int y, int NbJetons, int Decal, Profil& profil) const;
    struct Rangee;
    void GenereRangee(int x, int r, const std::string& Rack, int Tourne, bool memeRangee);
    // A start column's pattern: "*" a free square, a letter a board letter.
    struct MotifConnu
    {
        int8_t longueur = -1; // -1 until made
        int8_t etoiles = 0;   // free squares
        std::array<char, 15> carres{};
    };
    void MotifDepuis(const Rangee& g, int s, MotifConnu& motif) const;
    // The letters each square of the row allows, and the row's scoring.
    void PrepareRangee(Rangee& g, const Profil& profil);
    // The shortest word from s that touches the anchor; false when none can be laid from s.
    bool LongueurMinimale(const Rangee& g, int s, const MotifConnu& motif, int& longMin) const;
    // Stores the moves of the pattern from s of at least longMin letters; the pattern is walked
    // for words of longMinMarche letters or more, which other anchors of the round ask for.
    void EssaieCandidats(const Rangee& g, int s, std::string_view motif, int longMin,
                         int longMinMarche, const std::string& Rack, int Tourne);
    // Letters (bit L for letter L) that make a word with the column's letters touching (c, r).
    uint32_t LettresCroisees(int c, int r);
    // "WORD (XY)" -> "WORD" and " (XY)"; a string without blank -> itself and "".
    static std::string GetMotSansJoker(std::string_view s);
    static std::string GetJokers(std::string_view s);
    // Keeps in Mot's joker note only the letters the rack's own tiles cannot supply; LongMot
    // receives the word's length.
    static void SubNettoieJokers(std::string& Mot, std::string_view Rack, int& LongMot);
    int32_t SubPremierMot(const std::string& Rack);
    int32_t Recherche(const std::string& Rack, bool meilleurSeul);

    // The search of the best move alone. A unit is a row and start column of one pass: the
    // moves whose row word starts there, all from one pattern.
    struct Unite
    {
        int borne = 0;      // the most a move of the unit can score
        uint64_t cleMin{};  // no move of the unit comes before it in the list's order
        uint8_t passe = 0;  // 0 the board as it lies, 1 transposed
        uint8_t r = 0;      // row
        uint8_t s = 0;      // start column
        int8_t longMin = 0; // the shortest word an anchor asks from s
        // By the number of tiles laid: the most a move can score, and the shortest result
        // laying them (up to its last tile).
        std::array<int16_t, 8> bornes{};
        std::array<int8_t, 8> longueurs{};
        // The tiles a result of `longueur` letters lays: the free squares it covers.
        int Tuiles(int longueur) const
        {
            int t = 0;
            while (t < 7 && longueurs[static_cast<size_t>(t + 1)] != 0 &&
                   longueurs[static_cast<size_t>(t + 1)] <= longueur)
                ++t;
            return t;
        }
        uint8_t longueurMotif = 0;
    };
    // The board's rows as masks of occupied squares, and per row the first letters of runs for
    // which the same-row generator runs, for one pass.
    struct Rangs
    {
        std::array<uint16_t, 15> occupees{};
        std::array<uint16_t, 15> lignes{};
        // Per row: its letters with "*" on the free squares, and the letters each square allows
        // (every letter on a square with a letter or without one above or below), then every
        // letter past the row's end, so that a unit's pattern and letter sets start at its column.
        std::array<std::array<char, 15>, 15> motifs{};
        std::array<std::array<uint32_t, 31>, 15> permises{};
    };
    // False when, by the lists' filters, no word laying seven tiles fits unit u: none is made of
    // the fixed letters of its pattern, the tiles whose values add up to `sommeRack` and
    // `jokers` letters more (when more than two, true).
    bool SeptTuilesPossibles(const Unite& u, uint64_t sommeRack, int jokers);
    // The values of the rack's letters, jokers aside, added up as the anagram filters do.
    static uint64_t SommeDesTuiles(const std::string& Rack);
    // The rack's tiles from the highest value: their values and letters (A = 1, 0 a joker).
    void TuilesParValeur(const std::string& Rack);
    // Lowers the bounds of unit u to what the letters its squares allow leave (its bound by
    // seven tiles stays -1 when so).
    void ResserreLaBorne(Unite& u) const;
    // The pattern of unit u and the letters its squares allow, every letter past the pattern.
    void MotifDeLUnite(const Unite& u, char* motif, uint32_t* permises) const;
    // Where the full search would store a move: its pass, anchor row and column, generator
    // (0 above, 1 same row, 2 below), start column and index in its pattern's results, one
    // number ordered as the list is.
    static uint64_t Cle(int passe, int ligne, int colonne, int generateur, int s, uint32_t index);
    // Calls f(cle) for every place of the full search's list at which the result of `longueur`
    // letters and index `index` of unit u is stored; returns how many.
    template <typename F> int Emetteurs(const Unite& u, int longueur, uint32_t index, F&& f) const;
    // `septTuiles`: units where seven tiles fit are checked at once for a word laying them.
    void PrepareUnites(const std::string& Rack, bool septTuiles = true);
    void UnitesDeLaPasse(int passe, const std::string& Rack, bool septTuiles);
    // The move of a pattern's result as EssaieCandidats stores it; true when its place was
    // written too (the board's own scoring), false when only its word and points were.
    bool ScoreCandidat(const Unite& u, std::string_view mot, std::string_view jokers,
                       CoupTrouve& coup);
    // The place of the unit's moves, written into coup.
    void PlaceUnite(const Unite& u, CoupTrouve& coup) const;
    int32_t MeilleurCoup(const std::string& Rack);
    // Every move the full search would store, with its place in that list, in that order.
    std::vector<std::pair<uint64_t, CoupTrouve>> CoupsParCle(const std::string& Rack);
    // Puts the letter sets, scores and patterns kept for the board as it lies in etat_, emptied
    // when the board changed since they were made.
    void EtatDeLaGrille();
    // Stores the scored move w with its direction; an empty record is no move and is left out.
    void StockeCoup(const ClsWord& w, int Tourne);
    // A new move at the end of the list, its direction recorded.
    CoupTrouve& NouveauCoup(int Tourne);
    void Passe(const std::string& Rack, int Tourne);
    void PrevoitLongueurs();

    Cases Grille{};
    uint64_t version_ = 0;    // counts the writes to the squares
    bool transposee_ = false; // the board lies transposed (SubPlat called an odd number of times)
    Cases Bonus{};
    int CurX = 0;
    int CurY = 0;
    ClsExpressions MesExpressions;
    bool PremierMot = true;

    // State of the move search.
    bool RechercheFinie = false;
    bool DemandeArret = false;
    bool RechercheEnCours = false;
    int32_t NbCoups = 0;
    std::vector<CoupTrouve> ListeCoups; // the moves as fixed records, ClsWord on request
    Ancrage DernierAncrage;

    // Letter sets of the squares met by the row generators and the scoring of each row, kept
    // while the board is unchanged, one set for the board as it lies and one for it transposed.
    struct EtatGrille
    {
        uint64_t version = UINT64_MAX; // the board's version they were made on
        std::array<uint32_t, 225> croisees{};
        std::array<uint8_t, 225> croiseesConnues{};
        std::array<ScoreRangee, 15> scores{};
        std::array<bool, 15> scoresPrets{};
        // The pattern of each row and start column for racks of tuilesMotifs tiles.
        int tuilesMotifs = -1;
        std::array<MotifConnu, 225> motifs{};
        // No word asked from a row and start column in the round under way is shorter.
        std::array<int8_t, 225> longMinPrevue{};
    };
    std::array<EtatGrille, 2> etats_{};
    std::array<int, 8> valeursTriees_{}; // TuilesParValeur
    std::array<int, 8> lettresTriees_{};
    int nbTuilesTriees_ = 0;
    EtatGrille* etat_ = &etats_[0]; // the set of the board as it lies now
    // Results of the word generator for the rack of the running search, by pattern and letters.
    CandidatsRangee candidats_{MesExpressions};
    std::vector<Unite> unites_;
    std::vector<uint64_t> ordre_; // the order the units are walked in
    std::vector<uint64_t> sept_;  // the units where seven tiles fit, in the order walked
    std::vector<bool> septVues_;  // by unit: walked for the moves laying seven tiles
    std::array<Rangs, 2> rangs_{};
    std::string motRangee_; // the row word with its joker note, for the board's own scoring
};
