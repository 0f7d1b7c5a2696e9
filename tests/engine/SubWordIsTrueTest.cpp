#include "DicoDeTest.h"
#include "RecordingHost.h"
#include "search/ClsExpressions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SubWordIsTrueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargeDicoDeTest({"AA", "ZU", "ABC", "ABCDEFGHI"}));
        ChargeListeLongueDeTest({"ABCDEFGHIJ", "BBBBBBBBBB"});
        ChargeListeLongueDeTest({"ABCDEFGHIJK"});
        expressions.SubDico(Dico.get());
    }
    void TearDown() override { ResetEngineGlobals(); }

    RecordingHost host;
    ClsExpressions expressions;
};

TEST_F(SubWordIsTrueTest, AnswersForEveryLengthAndCase)
{
    const struct
    {
        const char* mot;
        bool existe;
    } cas[] = {
        {"AA", true},
        {"aa", true},
        {"aA", true},
        {"A", false},
        {"ABC", true},
        {"AB", false}, // prefix with nodes
        {"ABX", false},
        {"ABCDEFGHI", true},
        {"abcdefghi", true},
        {"ABCDEFGH", false},
        {"ZUT", false},
        {"ABCDEFGHIJ", true},
        {"abcdeFGHIJ", true},
        {"BBBBBBBBBB", true},
        {"ABCDEFGHIK", false},
        {"ABCDEFGHIJK", true},
        {"ZZZZZZZZZZZ", false},
        {"ABCDEFGHIJKLMNOP", false},
        {"CCCCCCCCCCCC", false}, // a length whose list is empty
    };
    for (const auto& c : cas)
        EXPECT_EQ(expressions.SubWordIsTrue(c.mot, 0), c.existe) << c.mot;
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(SubWordIsTrueTest, AStartNodeStandsForTheFirstLetter)
{
    // Node 1 is the node of A: the walk starts there with the second letter.
    EXPECT_TRUE(expressions.SubWordIsTrue("ABC", 1));
    EXPECT_TRUE(expressions.SubWordIsTrue("XBC", 1));
    EXPECT_FALSE(expressions.SubWordIsTrue("ABC", 26));
}

TEST_F(SubWordIsTrueTest, TextsOutsideTheLettersAreNoWords)
{
    for (const char* texte : {"", "A1", "A A", "\xC9T\xC9", "-A"})
        EXPECT_FALSE(expressions.SubWordIsTrue(texte, 0)) << texte;
}

class SubWordIsTrueRealListsTest : public RemiseAZeroMoteur
{
};

TEST_F(SubWordIsTrueRealListsTest, FindsWordsOfEveryLengthInTheShippedLists)
{
    RecordingHost host;
    ASSERT_TRUE(ChargeListesReelles());
    ClsExpressions expressions;
    expressions.SubDico(Dico.get());
    for (const char* mot : {"AA", "chat", "CHATS", "MAISONS", "KIWI", "ZOO", "OS"})
        EXPECT_TRUE(expressions.SubWordIsTrue(mot, 0)) << mot;
    EXPECT_FALSE(expressions.SubWordIsTrue("CHATX", 0));
    for (int n = 10; n <= 15; ++n) {
        const ListeLongue& liste = *ListeDeLongueur(n);
        ASSERT_GE(liste.size(), 3u);
        for (size_t i : {size_t{0}, liste.size() / 2, liste.size() - 2}) {
            std::string mot(liste[i]);
            EXPECT_TRUE(expressions.SubWordIsTrue(mot, 0)) << mot;
            mot[n / 2] = static_cast<char>(mot[n / 2] + 32); // one letter in lower case
            EXPECT_TRUE(expressions.SubWordIsTrue(mot, 0)) << mot;
        }
    }
}

} // namespace
