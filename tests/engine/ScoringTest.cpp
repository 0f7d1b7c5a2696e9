#include "DicoDeTest.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"
#include "search/ClsExpressions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Scoring with the shipped word lists and letter values: every example word is a word. The
// lists are loaded once for the suite; scoring changes none of the engine's values.
class ScoringTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(ChargeListesReelles()); }
    static void TearDownTestSuite() { ResetEngineGlobals(); }
    void SetUp() override
    {
        ASSERT_TRUE(Dico) << "the word lists did not load";
        plateau = std::make_unique<ClsPlateau>();
        verificateur.SubDico(Dico.get());
    }

    void PoseChat() { PoseLettres(*plateau, 7, 7, "chat"); } // H8..H11
    std::string Grille() const { return TexteDuPlateau(*plateau); }

    struct Cas
    {
        const char* mot;
        const char* place;
        const char* express;
        int points;
    };
    void VerifieCas(const Cas& c)
    {
        const std::string avant = Grille();
        const ClsWord w = plateau->SubScoreH(c.mot, c.place, 0);
        EXPECT_EQ(w.Express(), c.express) << c.mot << " " << c.place;
        EXPECT_EQ(w.CountP(), c.points) << c.mot << " " << c.place;
        EXPECT_EQ(w.Place(), c.place) << c.mot;
        EXPECT_EQ(Grille(), avant) << "the board changed scoring " << c.mot;
        std::string mot = w.Express();
        EXPECT_TRUE(verificateur.SubWordIsTrue(mot, 0)) << mot;
    }

    RecordingHost host;
    std::unique_ptr<ClsPlateau> plateau;
    ClsExpressions verificateur;
};

TEST_F(ScoringTest, FirstMovesOnTheEmptyBoard)
{
    const Cas cas[] = {
        {"chat", "H8", "chat", 18},       {"chat", "H5", "chat", 18},
        {"chats", "H4", "chats", 26},     {"chats", "H5", "chats", 20},
        {"chats", "H6", "chats", 20},     {"chats", "H7", "chats", 20},
        {"chats", "H8", "chats", 22},     {"maisons", "H2", "maisons", 68},
        {"maisons", "H3", "maisons", 68}, {"maisons", "H4", "maisons", 70},
        {"maisons", "H5", "maisons", 66}, {"maisons", "H6", "maisons", 68},
        {"maisons", "H7", "maisons", 68}, {"maisons", "H8", "maisons", 68},
        {"kiwi", "H8", "kiwi", 44},       {"zoo", "H8", "zoo", 24},
    };
    for (const auto& c : cas)
        VerifieCas(c);
}

TEST_F(ScoringTest, JokersGoWhereTheyScoreMostTheLastOfEqualVariantsWinning)
{
    const Cas cas[] = {
        {"kiwi (i)", "H8", "kiwI", 42},  // kIwi and kiwI both score 42
        {"kiwi (iw)", "H8", "kiWI", 22}, // both jokers count 0
        {"kiwi (ii)", "H8", "kIwI", 40},  {"zoo (o)", "H8", "zoO", 22},
        {"chats (s)", "H4", "chatS", 24},
    };
    for (const auto& c : cas)
        VerifieCas(c);
}

TEST_F(ScoringTest, MovesAgainstLettersOnTheBoard)
{
    PoseChat();
    const Cas cas[] = {
        {"chats", "H8", "chats", 11}, // only the s is new, doubled; no cross word
        {"os", "I10", "os", 6},       // main word 2, cross words ao and ts 2 each
        {"zoo", "I9", "zoo", 50},     // main 22 (z doubled), hz 24 (z doubled), ao 2, to 2
    };
    for (const auto& c : cas)
        VerifieCas(c);
    // The main word starts at the place: letters lying before it are not counted.
    EXPECT_EQ(plateau->SubScoreH("s", "H12", 0).CountP(), 2);
}

TEST_F(ScoringTest, BoardLettersKeepTheirCaseAndCountNoPremium)
{
    ClsWord joue;
    joue.Express("cHat");
    joue.Place("H8");
    plateau->SubCaserWord(joue);
    // The word passes over the board's letters in any case; a board joker counts 0.
    const ClsWord w = plateau->SubScoreH("chats", "H8", 0);
    EXPECT_EQ(w.Express(), "cHats");
    EXPECT_EQ(w.CountP(), 3 + 0 + 1 + 1 + 2);
    // Letters lying right after the word belong to the main word.
    const ClsWord avant = plateau->SubScoreH("e", "H7", 0);
    EXPECT_EQ(avant.Express(), "e");
    EXPECT_EQ(avant.CountP(), 1 + 3 + 0 + 1 + 1);
}

TEST_F(ScoringTest, AnUnlettedJokerCountsNothingAndFormsNoCrossWord)
{
    plateau->SubCase(8, 6, "x"); // G9, above the second letter
    EXPECT_EQ(plateau->SubScoreH("c?at", "H8", 0).CountP(), (3 + 0 + 1 + 1) * 2);
    EXPECT_EQ(plateau->SubScoreH("chat", "H8", 0).CountP(), 18 + 10 + 4);
}

TEST_F(ScoringTest, AJokerNoteThatNoEmptySquareTakesGivesAnEmptyRecord)
{
    PoseChat();
    const ClsWord w = plateau->SubScoreH("chats (c)", "H8", 0);
    EXPECT_EQ(w.Express(), "");
    EXPECT_EQ(w.Place(), "");
    EXPECT_EQ(w.CountP(), 0);
    // Only the new square can take the joker.
    const ClsWord s = plateau->SubScoreH("chats (s)", "H8", 0);
    EXPECT_EQ(s.Express(), "chatS");
    EXPECT_EQ(s.CountP(), 9);
}

TEST_F(ScoringTest, ATransposedBoardGivesThePlaceOnTheRealBoard)
{
    EXPECT_EQ(plateau->SubScoreH("chat", "H3", 1).Place(), "8C");
    EXPECT_EQ(plateau->SubScoreH("chat", "H3", 1).Sens(), 1);
    EXPECT_EQ(plateau->SubScoreH("chat", "H3", 0).Place(), "H3");
    EXPECT_EQ(plateau->SubScoreH("chat", "H3", 0).Sens(), 0);
    EXPECT_EQ(plateau->SubScoreH("kiwi (i)", "H5", 1).Place(), "8E");
    EXPECT_EQ(plateau->SubScoreH("chat", "H3", 1).CountP(),
              plateau->SubScoreH("chat", "H3", 0).CountP());
}

TEST_F(ScoringTest, EachScoringLetsEventsThroughOnce)
{
    host.eventCalls = 0;
    plateau->SubScoreH("kiwi", "H8", 0);
    EXPECT_EQ(host.eventCalls, 1);
    plateau->SubScoreH("kiwi (ii)", "H8", 0); // two variants: kIwI from either joker first
    EXPECT_EQ(host.eventCalls, 3);
}

TEST_F(ScoringTest, AWordThatDoesNotFitTheRowIsRefused)
{
    EXPECT_THROW(plateau->SubScoreH("chat", "H13", 0), std::out_of_range);
    EXPECT_THROW(plateau->SubScoreH("chat (a)", "H13", 0), std::out_of_range);
}

TEST(SubTurnPlaceTest, ThePlaceOnTheOtherBoardHasTheOtherDirection)
{
    ClsPlateau plateau;
    const std::pair<const char*, const char*> cas[] = {{"H8", "8H"}, {"A15", "1O"}, {"15A", "O1"},
                                                       {"H3", "8C"}, {"8C", "H3"},  {"O15", "15O"}};
    for (const auto& [place, tournee] : cas)
        EXPECT_EQ(plateau.SubTurnPlace(place), tournee) << place;
}

class SubScoreLettersTest : public RemiseAZeroMoteur
{
};

TEST_F(SubScoreLettersTest, OrdinaryTilesScoreTheirValueJokersNothing)
{
    FixeValeursDuJeu(0);
    ClsPlateau plateau;
    EXPECT_EQ(plateau.SubScoreLetters('a'), 1);
    EXPECT_EQ(plateau.SubScoreLetters('z'), 10);
    EXPECT_EQ(plateau.SubScoreLetters('k'), 10);
    EXPECT_EQ(plateau.SubScoreLetters('A'), 0);
    EXPECT_EQ(plateau.SubScoreLetters('?'), 0);
}

} // namespace
