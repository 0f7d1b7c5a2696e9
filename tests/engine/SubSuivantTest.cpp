#include "DicoDeTest.h"
#include "RecordingHost.h"
#include "search/ClsExpressions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

class SubSuivantTest : public ::testing::Test
{
protected:
    void Charge(const V& mots)
    {
        ASSERT_TRUE(ChargeDicoDeTest(mots));
        expressions.SubDico(Dico.get());
    }
    V Mots(const std::string& motif, const std::string& rack, int longMin)
    {
        V r;
        const int32_t n = expressions.SubSuivant(motif, rack, longMin);
        for (int32_t i = 1; i <= n; ++i)
            r.push_back(expressions.GetMot(i));
        return r;
    }
    void TearDown() override { ResetEngineGlobals(); }

    RecordingHost host;
    ClsExpressions expressions;
};

TEST_F(SubSuivantTest, FreeSquaresTakeRealTilesBeforeJokersInTheOrderFound)
{
    Charge({"AA", "AB", "BA", "BB", "ZA", "ZZ", "ABBA"});
    EXPECT_EQ(Mots("*", "?ba", 1), V{});
    EXPECT_EQ(Mots("**", "?ba", 2), (V{"BA", "BB (B)", "AB", "AA (A)", "ZA (Z)"}));
    EXPECT_EQ(Mots("**", "?ba", 3), V{});
    EXPECT_TRUE(host.boxes.empty()); // no question and no sort, whatever the count
}

TEST_F(SubSuivantTest, FixedLettersAfterTheLastTileCompleteTheWord)
{
    Charge({"XAB", "XY"});
    // The one tile is reported alone: the caller reads the letters that follow it.
    EXPECT_EQ(Mots("*ab", "x", 1), V{"X"});
    EXPECT_EQ(Mots("*AB", "x", 2), V{});
    // With a tile left over, the fixed letters are walked and stored with the word.
    EXPECT_EQ(Mots("*AB", "xy", 1), V{"XAB"});
}

TEST_F(SubSuivantTest, APatternStartingWithFixedLettersCanReportThemAlone)
{
    Charge({"AA", "AAB", "AAC"});
    EXPECT_EQ(Mots("AA*", "cb", 2), (V{"AA", "AAC", "AAB"}));
}

TEST_F(SubSuivantTest, FixedLettersAreWalkedOnceByTheFirstTileThatReachesThem)
{
    Charge({"BCA", "BCAD", "BCAE"});
    EXPECT_EQ(Mots("**A*", "bcde", 2), (V{"BCA", "BCAD", "BCAE"}));
}

TEST_F(SubSuivantTest, TheSortsOrderThePatternResultsOnRequest)
{
    Charge({"BA", "BAC", "BACS", "BE", "BEC", "BECS"});
    // Found in rack order: E is tried before A after the B.
    EXPECT_EQ(Mots("****", "sceab", 2), (V{"BE", "BEC", "BECS", "BA", "BAC", "BACS"}));
    expressions.SubRangeLong();
    EXPECT_EQ(expressions.GetMot(1).size(), 4u);
    EXPECT_EQ(expressions.GetMot(2).size(), 4u);
    EXPECT_EQ(expressions.GetMot(5).size(), 2u);
    EXPECT_EQ(expressions.GetMot(6).size(), 2u);
    expressions.SubRange();
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(expressions.GetMot(i), (V{"BA", "BAC", "BACS", "BE", "BEC", "BECS"}[i - 1]));
}

TEST_F(SubSuivantTest, AWalkThatLeavesTheTreeAbandonsTheTile)
{
    Charge({"CA", "CAB", "BO"});
    // No word starts with BA: after B, the tile C cannot reach the square after the A.
    EXPECT_EQ(Mots("*A*", "bc", 2), (V{"CA", "CAB"}));
    EXPECT_EQ(Mots("*A*", "zb", 2), V{});
}

TEST_F(SubSuivantTest, FixedLettersWalkedBeforeAFailureStayForTheNextTiles)
{
    Charge({"XA", "XAC"});
    // After X, the tile Y walks A (storing XA) and fails on B; Z starts again at B, so XA is
    // stored once, and the stack of nodes comes back balanced.
    EXPECT_EQ(Mots("*AB*", "xyz", 2), V{"XA"});
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SubSuivantTest, WordsLongerThanTheTreeComeFromTheLongLists)
{
    Charge({"AB"});
    ChargeListeLongueDeTest({"ABCDEFGHIJ", "ABCDEFGHIK"});
    EXPECT_EQ(Mots("*BCDEFGHIJ", "a", 1), V{"A"});
    EXPECT_EQ(Mots("*BCDEFGHIZ", "a", 1), V{});
}

TEST_F(SubSuivantTest, EventsPassBeforeEachLetterAJokerTries)
{
    Charge({"AB", "BA"});
    host.eventCalls = 0;
    Mots("**", "ab", 1);
    EXPECT_EQ(host.eventCalls, 0);
    Mots("**", "?", 1);
    // 26 letters on the first square; the deeper calls have no tile left.
    EXPECT_EQ(host.eventCalls, 26);
}

} // namespace
