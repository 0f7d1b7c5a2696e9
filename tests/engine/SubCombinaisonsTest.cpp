#include "DicoDeTest.h"
#include "RecordingHost.h"
#include "search/ClsExpressions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Resultats(const ClsExpressions& e, int32_t n)
{
    std::vector<std::string> r;
    for (int32_t i = 1; i <= n; ++i)
        r.push_back(e.GetMot(i));
    return r;
}

// The first n three-letter words AAA, AAB, ... in alphabetical order.
std::vector<std::string> MotsDeTroisLettres(int n)
{
    std::vector<std::string> mots;
    for (int i = 0; i < n; ++i)
        mots.push_back({static_cast<char>('A' + i / 676), static_cast<char>('A' + i / 26 % 26),
                        static_cast<char>('A' + i % 26)});
    return mots;
}

class SubCombinaisonsTest : public ::testing::Test
{
protected:
    void Charge(const std::vector<std::string>& mots)
    {
        ASSERT_TRUE(ChargeDicoDeTest(mots));
        expressions.SubDico(Dico.get());
    }
    std::vector<std::string> Anagrammes(const std::string& rack)
    {
        return Resultats(expressions, expressions.SubCombinaisons(rack));
    }
    void TearDown() override { ResetEngineGlobals(); }

    RecordingHost host;
    ClsExpressions expressions;
};

using V = std::vector<std::string>;

TEST_F(SubCombinaisonsTest, JokersAloneGiveEveryTwoLetterWordWithItsNote)
{
    Charge({"ZU", "AH", "AA", "ABC", "HAHA"});
    EXPECT_EQ(Anagrammes("?"), V{});
    EXPECT_EQ(Anagrammes("??"), (V{"AA (AA)", "AH (AH)", "ZU (ZU)"}));
}

TEST_F(SubCombinaisonsTest, EqualTilesGiveEachWordOnce)
{
    Charge({"AA", "AB", "BA", "ABA", "AAB", "BAA", "ABBA"});
    EXPECT_EQ(Anagrammes("aab"), (V{"AA", "AAB", "AB", "ABA", "BA", "BAA"}));
}

TEST_F(SubCombinaisonsTest, AJokerIsNotedOnlyWhenTheRealTilesCannotPlayTheLetter)
{
    Charge({"AB", "ABC", "CAB", "CA", "BAC"});
    EXPECT_EQ(Anagrammes("?ab"), (V{"AB", "ABC (C)", "BAC (C)", "CA (C)", "CAB (C)"}));
}

TEST_F(SubCombinaisonsTest, ResultsAreSortedByCharacterCodeTheNoteIncluded)
{
    // Found in the order ZA, ZAB (B), AZ, AB (B), BA (B): real tiles before the joker at each
    // depth, and a letter a real tile played is not played again by the joker at that depth.
    Charge({"AB", "ABA", "BA", "ZA", "AZ", "ZAB"});
    EXPECT_EQ(Anagrammes("Z?a"), (V{"AB (B)", "AZ", "BA (B)", "ZA", "ZAB (B)"}));
}

TEST_F(SubCombinaisonsTest, ANewGenerationDiscardsThePreviousResults)
{
    Charge({"AB", "BA", "ABC", "CAB", "CA", "AC"});
    EXPECT_EQ(Anagrammes("abc").size(), 6u);
    EXPECT_EQ(Anagrammes("ab"), (V{"AB", "BA"}));
    EXPECT_THROW(expressions.GetMot(3), std::out_of_range);
    EXPECT_THROW(expressions.GetMot(0), std::out_of_range);
}

TEST_F(SubCombinaisonsTest, RacksOutsideLettersAndJokersAreRefused)
{
    Charge({"AB"});
    EXPECT_THROW(expressions.SubCombinaisons("a-b"), std::out_of_range);
}

// 6,001 three-letter words: with the rack Z??? every one of them is found, ZZZ first (the
// real Z is tried first) and YYY last.
std::vector<std::string> MotsDeLaLimite(bool avecYYY)
{
    std::vector<std::string> mots = MotsDeTroisLettres(5999);
    if (avecYYY)
        mots.push_back("YYY");
    mots.push_back("ZZZ");
    return mots;
}

const char* const QuestionAuDela6000 =
    "Attention ! \r\nLe nombre de solutions est sup\xE9rieur \xE0 6000.\r\n"
    "Le syst\xE8me risque d'\xEAtre fortement ralenti.\r\n\r\nContinuer la recherche ?      ";

TEST_F(SubCombinaisonsTest, ExactlySixThousandResultsAskNothing)
{
    Charge(MotsDeLaLimite(false));
    const V r = Anagrammes("z???");
    EXPECT_TRUE(host.boxes.empty());
    ASSERT_EQ(r.size(), 6000u);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(r.front(), "AAA (AAA)");
    EXPECT_EQ(r.back(), "ZZZ (ZZ)");
}

TEST_F(SubCombinaisonsTest, OneMoreAsksAndNoKeepsTheFirstSixThousandFoundSorted)
{
    Charge(MotsDeLaLimite(true));
    host.answers = {EngineHost::RepNo};
    const V r = Anagrammes("z???");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, QuestionAuDela6000);
    EXPECT_EQ(host.boxes[0].buttons, EngineHost::Buttons::YesNo);
    EXPECT_EQ(host.boxes[0].icon, EngineHost::Icon::None);
    EXPECT_EQ(host.boxes[0].defaultButton, 2);
    ASSERT_EQ(r.size(), 6000u);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(r.back(), "ZZZ (ZZ)");
    EXPECT_EQ(std::count(r.begin(), r.end(), "YYY (YYY)"), 0);
}

TEST_F(SubCombinaisonsTest, OneMoreAndYesKeepsEveryResultSorted)
{
    Charge(MotsDeLaLimite(true));
    host.answers = {EngineHost::RepYes};
    const V r = Anagrammes("z???");
    EXPECT_EQ(host.boxes.size(), 1u);
    ASSERT_EQ(r.size(), 6001u);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(r[6001 - 2], "YYY (YYY)");
}

TEST_F(SubCombinaisonsTest, AboveTenThousandBothSortsRefuseAndTheOrderFoundStays)
{
    std::vector<std::string> mots = MotsDeTroisLettres(10000);
    mots.push_back("ZZZ");
    Charge(mots);
    host.answers = {EngineHost::RepYes};
    const V r = Anagrammes("z???");
    ASSERT_EQ(r.size(), 10001u);
    EXPECT_EQ(r.front(), "ZZZ (ZZ)");
    const std::string refus = "R\xE9sultat de la recherche: 10001 mots\r\n\r\n"
                              "Le nombre de possibilit\xE9s est trop important.\r\n"
                              "Veuillez affiner votre recherche.";
    ASSERT_EQ(host.boxes.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(host.boxes[i].text, refus);
        EXPECT_EQ(host.boxes[i].buttons, EngineHost::Buttons::Ok);
        EXPECT_EQ(host.boxes[i].icon, EngineHost::Icon::None);
    }
}

class SubCombinaisonsRealListsTest : public RemiseAZeroMoteur
{
};

TEST_F(SubCombinaisonsRealListsTest, RackOfTheExamplesFormsTheirWordsOnceEach)
{
    RecordingHost host;
    ASSERT_TRUE(ChargeListesReelles());
    ClsExpressions expressions;
    expressions.SubDico(Dico.get());
    host.eventCalls = 0;
    const V r = Resultats(expressions, expressions.SubCombinaisons("stach"));
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(std::adjacent_find(r.begin(), r.end()), r.end());
    for (const char* mot : {"CHAT", "CHATS", "TAS"})
        EXPECT_EQ(std::count(r.begin(), r.end(), mot), 1) << mot;
    for (const auto& mot : r)
        EXPECT_TRUE(expressions.SubWordIsTrue(mot, 0)) << mot;
    // The anagram search lets no events through.
    EXPECT_EQ(host.eventCalls, 0);
}

} // namespace
