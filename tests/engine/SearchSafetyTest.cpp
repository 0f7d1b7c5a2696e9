// The board and its search refuse what they cannot work with, and stay usable whatever ends a
// search.
#include "DicoDeTest.h"
#include "EngineGlobals.h"
#include "Hasard.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

class SearchSafetyTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(ChargeListesReelles()); }
    static void TearDownTestSuite() { ResetEngineGlobals(); }
    void SetUp() override
    {
        SemeHasard(3);
        // Not symmetric: the board transposed does not look the same.
        PoseLettres(plateau, 7, 7, "chat");
        PoseLettres(plateau, 5, 3, "mer");
        plateau.SubWordFirst(false);
    }

    // Every move of the last search, one per line.
    static std::string Coups(const ClsPlateau& p, int32_t n)
    {
        std::string t;
        for (int32_t i = 1; i <= n; ++i)
            t += p.GetCoup(i).Express() + " " + p.GetCoup(i).Place() + " " +
                 std::to_string(p.GetCoup(i).CountP()) + "\n";
        return t;
    }
    // The moves a board never disturbed finds for the same squares and rack.
    std::string CoupsAttendus(const std::string& rack) const
    {
        ClsPlateau temoin;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x)
                temoin.SubCase(x, y, plateau.SubCase(x, y));
        temoin.SubWordFirst(plateau.SubWordFirst());
        return Coups(temoin, temoin.TrouveSolution(rack));
    }

    RecordingHost host;
    ClsPlateau plateau;
};

// A host that runs `action` at one of its event calls.
class HoteQuiAgit : public RecordingHost
{
public:
    void ProcessEvents() override
    {
        ++eventCalls;
        if (action)
            action(eventCalls);
    }
    std::function<void(int)> action;
};

TEST_F(SearchSafetyTest, SquaresAndWordsRefuseWhatIsNotALetter)
{
    const std::string avant = TexteDuPlateau(plateau);
    for (const char* contenu : {"?", "*", "-", " ", "1", "\xE9", "@", "[", "`", "{", "?a"}) {
        EXPECT_THROW(plateau.SubCase(7, 7, contenu), std::invalid_argument) << contenu;
        EXPECT_THROW(plateau.SubCase(0, 0, contenu), std::invalid_argument) << contenu;
    }
    ClsWord w;
    w.Place("A1");
    for (const char* mot : {"c?at", "ch t", "ch1t", "cha\xE9", "?"}) {
        w.Express(mot);
        EXPECT_FALSE(plateau.SubCaserWord(w));
    }
    EXPECT_EQ(TexteDuPlateau(plateau), avant);
    EXPECT_EQ(Coups(plateau, plateau.TrouveSolution("les")), CoupsAttendus("les"));
}

TEST_F(SearchSafetyTest, ABadRackIsRefusedAndLeavesTheLastSearch)
{
    const int32_t n = plateau.TrouveSolution("lesrai");
    const std::string coups = Coups(plateau, n);
    const std::string avant = TexteDuPlateau(plateau);
    ClsPlateau vide;
    for (const char* rack :
         {"abcdefgh", "eeeeeeeee", "???eais", "a???", "LES", "le s", "le1", "a\xE9", "le*", "a-"}) {
        EXPECT_THROW(plateau.TrouveSolution(rack), std::invalid_argument) << rack;
        EXPECT_FALSE(plateau.SubCherche()) << rack;
        EXPECT_TRUE(plateau.SubResult()) << rack;
        EXPECT_EQ(TexteDuPlateau(plateau), avant) << rack;
        EXPECT_EQ(Coups(plateau, n), coups) << rack;
        // The first move of an empty board is refused the same way.
        EXPECT_THROW(vide.TrouveSolution(rack), std::invalid_argument) << rack;
        EXPECT_FALSE(vide.SubCherche()) << rack;
    }
    EXPECT_GT(vide.TrouveSolution("??"), 0);
    EXPECT_FALSE(vide.SubCherche());
}

TEST_F(SearchSafetyTest, ASearchEndedByAnExceptionLeavesTheBoardUsable)
{
    const std::string rack = "lesra?";
    const std::string attendu = CoupsAttendus(rack);
    const std::string avant = TexteDuPlateau(plateau);
    HoteQuiAgit hote;
    plateau.TrouveSolution(rack);
    const int total = hote.eventCalls;
    ASSERT_GT(total, 100);

    // Thrown at points spread over both passes, and at the first event that meets the board
    // transposed.
    std::vector<int> moments;
    for (int k = 1; k < total; k += total / 40)
        moments.push_back(k);
    moments.push_back(0);
    for (int moment : moments) {
        hote.eventCalls = 0;
        hote.action = [&](int appel) {
            const bool transpose = !plateau.SubCase(3, 7).empty();
            if (moment ? appel == moment : transpose)
                throw std::runtime_error("event handler failed");
        };
        EXPECT_THROW(plateau.TrouveSolution(rack), std::runtime_error) << moment;
        hote.action = nullptr;
        EXPECT_FALSE(plateau.SubCherche()) << moment;
        EXPECT_EQ(TexteDuPlateau(plateau), avant) << moment;
        EXPECT_EQ(Coups(plateau, plateau.TrouveSolution(rack)), attendu) << moment;
    }
}

TEST_F(SearchSafetyTest, ASearchStartedDuringASearchIsRefused)
{
    const std::string attendu = CoupsAttendus("lesrai");
    HoteQuiAgit hote;
    int refus = 0;
    hote.action = [&](int appel) {
        if (appel % 500 != 1)
            return;
        EXPECT_TRUE(plateau.SubCherche());
        try {
            plateau.TrouveSolution("ab");
        } catch (const std::logic_error&) {
            ++refus;
        }
    };
    EXPECT_EQ(Coups(plateau, plateau.TrouveSolution("lesrai")), attendu);
    EXPECT_GT(refus, 1);
    EXPECT_FALSE(plateau.SubCherche());
}

TEST_F(SearchSafetyTest, AFirstMoveAskedOnABoardHoldingTilesStoresNoEmptyMove)
{
    // The first-move flag left set by a caller while the centre holds a tile: a joker letter
    // whose only square is taken gives no move, whichever search is asked. With two jokers
    // every two-letter word needs the centre for one of them.
    const struct
    {
        const char* rack;
        bool resteDesCoups;
    } cas[] = {{"ab?", true}, {"e?", true}, {"??", false}};
    for (const auto& c : cas) {
        for (const bool meilleur : {false, true}) {
            ClsPlateau premier;
            premier.SubCase(7, 7, "e");
            ASSERT_TRUE(premier.SubWordFirst());
            SemeHasard(5);
            const int32_t n =
                meilleur ? premier.TrouveMeilleur(c.rack) : premier.TrouveSolution(c.rack);
            EXPECT_EQ(n > 0, c.resteDesCoups) << c.rack << " " << meilleur;
            EXPECT_EQ(NbSensCoup, n) << c.rack;
            for (int32_t i = 1; i <= n; ++i) {
                const ClsWord w = premier.GetCoup(i);
                ASSERT_FALSE(w.Express().empty()) << c.rack << " " << meilleur << " move " << i;
                ASSERT_FALSE(w.Place().empty()) << c.rack << " move " << i;
                EXPECT_EQ(SensCoup[i - 1], w.Sens()) << c.rack << " move " << i;
            }
            const auto choisi = premier.SubSortie(5);
            EXPECT_EQ(choisi.has_value(), c.resteDesCoups) << c.rack;
            EXPECT_FALSE(choisi && choisi->Express().empty()) << c.rack;
            // The directions are drawn as on an empty board: later draws are not shifted.
            const double tirageSuivant = TireHasard();
            ClsPlateau vide;
            SemeHasard(5);
            EXPECT_LT(n, vide.TrouveSolution(c.rack)) << c.rack << " " << meilleur;
            EXPECT_EQ(TireHasard(), tirageSuivant) << c.rack;
        }
    }
}

} // namespace
