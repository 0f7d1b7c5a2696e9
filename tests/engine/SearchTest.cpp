#include "ClsPlateauSonde.h"
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "Hasard.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The move search with the shipped word lists.
class SearchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(ChargeListesReelles()); }
    static void TearDownTestSuite() { ResetEngineGlobals(); }
    void SetUp() override { SemeHasard(7); }

    void Pose(int x, int y, const std::string& lettres)
    {
        PoseLettres(plateau, x, y, lettres);
        plateau.SubWordFirst(false);
    }
    std::string Grille() const { return TexteDuPlateau(plateau); }
    static bool Vertical(const std::string& place) { return place[0] < 'A' || place[0] > 'O'; }
    // The stored placements of one word: place -> points, and the count of its entries.
    std::map<std::string, int> Placements(int32_t n, const std::string& mot) const
    {
        std::map<std::string, int> m;
        for (int32_t i = 1; i <= n; ++i)
            if (plateau.GetCoup(i).Express() == mot)
                m[plateau.GetCoup(i).Place()] = plateau.GetCoup(i).CountP();
        return m;
    }
    // Every stored move carries the direction its place is written in, and so does its entry
    // of the direction list, which each search starts afresh.
    void VerifieDirections(int32_t n) const
    {
        ASSERT_EQ(NbSensCoup, n);
        for (int32_t i = 1; i <= n; ++i) {
            const int sens = Vertical(plateau.GetCoup(i).Place()) ? 1 : 0;
            EXPECT_EQ(plateau.GetCoup(i).Sens(), sens) << i;
            EXPECT_EQ(SensCoup[i - 1], sens) << i;
        }
    }

    RecordingHost host;
    ClsPlateau plateau;
};

TEST_F(SearchTest, FirstMovePlacesEachWordAcrossTheCentre)
{
    const struct
    {
        const char* rack;
        const char* mot;
        std::vector<int> points; // from the leftmost placement on row H
        const char* meilleur;    // the chosen placement, written horizontally
        int meilleurPoints;
    } cas[] = {
        {"chats", "chats", {26, 20, 20, 20, 22}, "H4", 26},
        {"maisons", "maisons", {68, 68, 70, 66, 68, 68, 68}, "H4", 70},
        {"chat", "chat", {18, 18, 18, 18}, "H5", 18},
    };
    for (const auto& c : cas) {
        const int32_t n = plateau.TrouveSolution(c.rack);
        EXPECT_TRUE(plateau.SubResult());
        EXPECT_FALSE(plateau.SubCherche());
        VerifieDirections(n);
        const std::map<std::string, int> placements = Placements(n, c.mot);
        ASSERT_EQ(placements.size(), c.points.size()) << c.mot;
        const int debut = 9 - static_cast<int>(c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            const std::string h = "H" + std::to_string(debut + static_cast<int>(i));
            const std::string v = std::to_string(debut + static_cast<int>(i)) + "H";
            // A placement drawn vertical goes through the same centre square: H4 is 8D.
            const std::string v2 = std::string("8") + static_cast<char>('A' + debut - 1 + i);
            const auto it = placements.count(h) ? placements.find(h) : placements.find(v2);
            ASSERT_NE(it, placements.end()) << c.mot << " " << h << " " << v;
            EXPECT_EQ(it->second, c.points[i]) << c.mot << " " << it->first;
        }
        const auto w = plateau.SubSortie(5);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Express(), c.mot);
        EXPECT_EQ(w->CountP(), c.meilleurPoints);
        const std::string attendu = c.meilleur;
        const std::string vertical = std::string("8") + static_cast<char>('A' + attendu[1] - '1');
        EXPECT_EQ(w->Place(), SensMeilleur ? vertical : attendu);
    }
}

TEST_F(SearchTest, AFirstMoveWithAJokerIsScoredWithTheJokerOnTheBoard)
{
    // kiwi needs the joker as its second i: each placement keeps the later of the two equal
    // variants, kiwI, with the i's point lost and the centre's word premium.
    const int32_t n = plateau.TrouveSolution("kiw?");
    VerifieDirections(n);
    const std::map<std::string, int> placements = Placements(n, "kiwI");
    EXPECT_EQ(placements.size(), 4u);
    for (const auto& [place, points] : placements)
        EXPECT_EQ(points, 42) << place;
    EXPECT_TRUE(Placements(n, "kiwi").empty());
    EXPECT_TRUE(Placements(n, "kIwi").empty());
}

TEST_F(SearchTest, FirstMoveDirectionsAreDrawnAndFollowTheSeed)
{
    const int32_t n = plateau.TrouveSolution("maisons");
    VerifieDirections(n);
    std::vector<int32_t> premiers(SensCoup.begin(), SensCoup.begin() + n);
    const long verticaux = std::count(premiers.begin(), premiers.end(), 1);
    EXPECT_GT(verticaux, n / 3);
    EXPECT_LT(verticaux, 2 * n / 3);
    SemeHasard(7);
    NbSensCoup = 5; // whatever a caller left there, the search starts its own list
    ASSERT_EQ(plateau.TrouveSolution("maisons"), n);
    VerifieDirections(n);
    EXPECT_EQ(std::vector<int32_t>(SensCoup.begin(), SensCoup.begin() + n), premiers);
}

TEST_F(SearchTest, TwoJokersAloneGiveZeroPointMovesAndTheFirstIsChosen)
{
    const int32_t n = plateau.TrouveSolution("??");
    ASSERT_GT(n, 0);
    for (int32_t i = 1; i <= n; ++i)
        ASSERT_EQ(plateau.GetCoup(i).CountP(), 0);
    const auto w = plateau.SubSortie(5);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Express(), "AA");
    EXPECT_EQ(w->Place(), SensCoup[0] ? "7H" : "H7");
    EXPECT_EQ(SensMeilleur, SensCoup[0]);
    // A two-letter word: two placements, H7 and H8.
    EXPECT_EQ(plateau.GetCoup(2).Express(), "AA");
    EXPECT_EQ(plateau.GetCoup(2).Place(), SensCoup[1] ? "8H" : "H8");
}

TEST_F(SearchTest, OneTileGivesHorizontalWordsThenVerticalOnes)
{
    Pose(7, 7, "a");
    const std::string avant = Grille();
    const int32_t n = plateau.TrouveSolution("les");
    ASSERT_GT(n, 0);
    EXPECT_EQ(Grille(), avant);
    VerifieDirections(n);
    int32_t premierVertical = n + 1;
    for (int32_t i = 1; i <= n; ++i)
        if (Vertical(plateau.GetCoup(i).Place()) && premierVertical > n)
            premierVertical = i;
    ASSERT_LE(premierVertical, n);
    for (int32_t i = premierVertical; i <= n; ++i)
        EXPECT_TRUE(Vertical(plateau.GetCoup(i).Place())) << i;
    // The board is symmetric about its diagonal: each word is found both ways, same points.
    EXPECT_EQ(premierVertical - 1, n - premierVertical + 1);
    for (int32_t i = 1; i < premierVertical; ++i) {
        const ClsWord& h = plateau.GetCoup(i);
        const ClsWord& v = plateau.GetCoup(premierVertical + i - 1);
        EXPECT_EQ(h.Express(), v.Express());
        EXPECT_EQ(h.CountP(), v.CountP());
        EXPECT_EQ(plateau.SubTurnPlace(h.Place()), v.Place());
    }
}

TEST_F(SearchTest, TheBestMoveIsTheFirstOfTheHighestScore)
{
    Pose(7, 7, "chat");
    const int32_t n = plateau.TrouveSolution("sel");
    VerifieDirections(n);
    int meilleur = 0;
    int32_t premier = 0;
    for (int32_t i = 1; i <= n; ++i)
        if (plateau.GetCoup(i).CountP() > meilleur) {
            meilleur = plateau.GetCoup(i).CountP();
            premier = i;
        }
    const auto w = plateau.SubSortie(5);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Express(), plateau.GetCoup(premier).Express());
    EXPECT_EQ(w->Place(), plateau.GetCoup(premier).Place());
    EXPECT_EQ(SensMeilleur, SensCoup[premier - 1]);
    EXPECT_EQ(w->Sens(), SensMeilleur);
}

TEST_F(SearchTest, AWordUsingEveryTileMayEndOnTheLettersAfterTheLastOne)
{
    // The word is not a word without the board's letters after it, nor are the tiles before
    // them; it must be stored, and here it is the best move.
    const struct
    {
        int x, y;
        const char* lettres; // on the board from (x, y)
        bool vertical;       // laid down the column rather than along the row
        const char* rack;
        const char* coup; // the move expected: word, place, points
        const char* meilleur;
    } cas[] = {
        // Seven tiles before one letter, along the row and down the column.
        {7, 7, "e", false, "eilrssu", "ruissele H1 77", "ruissele H1 77"},
        {7, 7, "e", false, "eilrssu", "ruissele 8A 77", "ruissele H1 77"},
        // Before two letters.
        {7, 7, "es", false, "chanter", "rechantes H1 104", "rechantes H1 104"},
        // Ending on the board's edge.
        {14, 7, "s", false, "turinoi", "turinois H8 68", "turinois 15A 77"},
        // With a joker.
        {7, 7, "e", false, "glnoru?", "Surlonge H1 77", "Surlonge H1 77"},
        // Two tiles, one tile, before a run of two letters, along the row and down the column.
        {7, 7, "at", false, "ch", "chat H6 9", "chat H6 9"},
        {7, 7, "os", false, "n", "nos H7 3", "nos H7 3"},
        {7, 7, "os", true, "n", "nos 8G 3", "nos 8G 3"},
    };
    for (const auto& c : cas) {
        ClsPlateau p;
        for (int i = 0; c.lettres[i]; ++i)
            p.SubCase(c.vertical ? c.x : c.x + i, c.vertical ? c.y + i : c.y,
                      std::string(1, c.lettres[i]));
        p.SubWordFirst(false);
        const int32_t n = p.TrouveSolution(c.rack);
        std::vector<std::string> coups;
        for (int32_t i = 1; i <= n; ++i) {
            const ClsWord& w = p.GetCoup(i);
            coups.push_back(w.Express() + " " + w.Place() + " " + std::to_string(w.CountP()));
        }
        EXPECT_EQ(std::count(coups.begin(), coups.end(), c.coup), 1) << c.rack << ": " << c.coup;
        const auto w = p.SubSortie(5);
        ASSERT_TRUE(w) << c.rack;
        EXPECT_EQ(w->Express() + " " + w->Place() + " " + std::to_string(w->CountP()), c.meilleur)
            << c.rack;
    }
}

TEST_F(SearchTest, NothingFoundGivesNoRecord)
{
    Pose(7, 7, "chat");
    SensMeilleur = 1;
    EXPECT_EQ(plateau.TrouveSolution("q"), 0);
    EXPECT_FALSE(plateau.SubSortie(5));
    EXPECT_EQ(SensMeilleur, 1);
}

TEST_F(SearchTest, AnEmptyRackFindsNothingOnEitherBoard)
{
    // The generators then ask for empty patterns: nothing is laid, nothing is stored.
    EXPECT_EQ(plateau.TrouveSolution(""), 0);
    Pose(7, 7, "chat");
    Pose(7, 3, "mer");
    const std::string avant = Grille();
    EXPECT_EQ(plateau.TrouveSolution(""), 0);
    EXPECT_EQ(NbSensCoup, 0);
    EXPECT_TRUE(plateau.SubResult());
    EXPECT_FALSE(plateau.SubCherche());
    EXPECT_EQ(Grille(), avant);
}

// A host that asks the board to stop after a number of event calls.
class HoteQuiArrete : public RecordingHost
{
public:
    void ProcessEvents() override
    {
        if (plateau && ++eventCalls == limite)
            plateau->SubLaisseBTon(true);
    }
    ClsPlateau* plateau = nullptr;
    int limite = 0;
};

TEST_F(SearchTest, AStopRequestEndsTheSearchWithTheBoardRestored)
{
    Pose(7, 7, "chat");
    Pose(7, 3, "mer");
    const int32_t complet = plateau.TrouveSolution("lesrai");
    const int evenements = host.eventCalls;
    const std::string avant = Grille();
    {
        // Stopped a quarter of the way: inside the first pass.
        HoteQuiArrete arret;
        arret.plateau = &plateau;
        arret.limite = evenements / 4;
        const int32_t n = plateau.TrouveSolution("lesrai");
        EXPECT_GT(n, 0);
        EXPECT_LT(n, complet);
        EXPECT_EQ(NbSensCoup, n);
        for (int32_t i = 1; i <= n; ++i)
            EXPECT_EQ(SensCoup[i - 1], 0) << "the second pass stored " << i;
        EXPECT_TRUE(plateau.SubResult());
        EXPECT_FALSE(plateau.SubCherche());
        EXPECT_EQ(Grille(), avant);
    }
    // The next search starts without the request.
    EXPECT_EQ(plateau.TrouveSolution("lesrai"), complet);
}

TEST_F(SearchTest, AStopRequestDoesNotCutAFirstMove)
{
    const int32_t complet = plateau.TrouveSolution("lesrai");
    HoteQuiArrete arret;
    arret.plateau = &plateau;
    arret.limite = 1;
    EXPECT_EQ(plateau.TrouveSolution("lesrai"), complet);
    EXPECT_GT(arret.eventCalls, 1);
    EXPECT_TRUE(plateau.SubResult());
}

TEST_F(SearchTest, CrossWordLetterSetsMatchTheWordCheck)
{
    // Column runs above and below an empty square, of every shape up to 14 letters: the letter
    // set of the square holds exactly the letters that the word check accepts there.
    ClsExpressions verificateur;
    verificateur.SubDico(Dico.get());
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"", "a"},   {"b", ""},     {"m", "ts"},      {"", "tes"},         {"ch", "t"},
        {"ch", ""},  {"mais", "n"}, {"rech", "rche"}, {"", "nticonstitu"}, {"anticonstitu", ""},
        {"e", "eR"}, {"Z", "o"},    {"qu", "lqu"},
    };
    for (const auto& [dessus, dessous] : cas) {
        ClsPlateau p;
        ClsPlateauSonde sonde(p);
        const int r = static_cast<int>(dessus.size());
        for (int i = 0; i < r; ++i)
            p.SubCase(4, i, std::string(1, dessus[i]));
        for (size_t i = 0; i < dessous.size(); ++i)
            p.SubCase(4, r + 1 + static_cast<int>(i), std::string(1, dessous[i]));
        uint32_t attendu = 0;
        for (char x = 'A'; x <= 'Z'; ++x)
            if (verificateur.SubWordIsTrue(dessus + x + dessous, 0))
                attendu |= 1u << (x - '@');
        EXPECT_EQ(sonde.LettresCroisees(4, r), attendu) << dessus << "?" << dessous;
    }
}

TEST_F(SearchTest, TheListGrowsPastOneHundredThousandMoves)
{
    ClsPlateauSonde sonde(plateau);
    sonde.VideListe();
    ClsWord w;
    w.Express("chat");
    for (int i = 0; i < 100005; ++i) {
        w.CountP(i);
        sonde.Stocke(w, i % 2);
    }
    EXPECT_EQ(plateau.GetCoup(100005).CountP(), 100004);
    EXPECT_EQ(NbSensCoup, 100005);
    EXPECT_EQ(SensCoup[100004], 0);
    EXPECT_EQ(plateau.SubSortie(5)->CountP(), 100004);
}

TEST_F(SearchTest, AStoredMoveComesBackAsItWasGiven)
{
    // Moves are kept as fixed records: a word of a whole row, a joker, a place of three
    // characters and any points come back unchanged; a word longer than a row is refused, and
    // an empty record (a joker letter that found no empty square) is no move.
    struct Cas
    {
        std::string express;
        std::string place;
        int points;
    };
    const std::vector<Cas> cas = {
        {"anticonstitUtio", "A1", 0},
        {"chat", "15O", 1234567},
        {"Z", "H8", -1},
    };
    ClsPlateauSonde sonde(plateau);
    sonde.VideListe();
    for (size_t i = 0; i < cas.size(); ++i) {
        ClsWord w;
        w.Express(cas[i].express);
        w.Place(cas[i].place);
        w.CountP(cas[i].points);
        sonde.Stocke(w, static_cast<int>(i % 2));
        const ClsWord lu = plateau.GetCoup(static_cast<int32_t>(i + 1));
        EXPECT_EQ(lu.Express(), cas[i].express);
        EXPECT_EQ(lu.Place(), cas[i].place);
        EXPECT_EQ(lu.CountP(), cas[i].points);
    }
    ClsWord trop;
    trop.Express("anticonstitutions");
    EXPECT_THROW(sonde.Stocke(trop, 0), std::length_error);
    sonde.Stocke(ClsWord(), 1);
    EXPECT_EQ(sonde.Coups().size(), cas.size());
    EXPECT_EQ(NbSensCoup, static_cast<int32_t>(cas.size()));
}

} // namespace
