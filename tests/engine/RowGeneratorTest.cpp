#include "ClsPlateauSonde.h"
#include "DicoDeTest.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Row generators on a board holding c, h, a, t on H8..H11, with a small word list made for
// each case.
class RowGeneratorTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetEngineGlobals(); }

    void Prepare(const std::vector<std::string>& mots)
    {
        ASSERT_TRUE(ChargeDicoDeTest(mots));
        plateau = std::make_unique<ClsPlateau>();
        sonde = std::make_unique<ClsPlateauSonde>(*plateau);
        sonde->VideListe();
        Pose(7, 7, "chat");
    }
    void Pose(int x, int y, const std::string& lettres) { PoseLettres(*plateau, x, y, lettres); }
    std::vector<std::string> Coups() const
    {
        std::vector<std::string> v;
        for (const ClsWord& w : sonde->Coups())
            v.push_back(w.Express() + " " + w.Place() + " " + std::to_string(w.CountP()));
        return v;
    }
    std::string Grille() const { return TexteDuPlateau(*plateau); }

    RecordingHost host;
    std::unique_ptr<ClsPlateau> plateau;
    std::unique_ptr<ClsPlateauSonde> sonde;
};

TEST_F(RowGeneratorTest, ProfilesMarkTheStretchTheRackCanReach)
{
    Prepare({"CHAT"});
    // Row G above chat, three tiles: two empty squares left of the anchor column, three from it.
    ClsPlateauSonde::Marques m = sonde->Profil(7, 6, 3, 0);
    const std::vector<std::string> dessus = {"",  "",  "", "", "", "L", "L", "B",
                                             "B", "B", "", "", "", "",  "",  ""};
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.end()), dessus);
    // The anchor's own row as the same-row generator profiles it: H5..H7, chat, H12..H14.
    m = sonde->Profil(6, 7, 4, 1);
    const std::vector<std::string> ligne = {"",  "",  "",  "",  "L", "L", "L", "F",
                                            "F", "F", "F", "L", "L", "L", "",  ""};
    EXPECT_EQ(std::vector<std::string>(m.begin(), m.end()), ligne);
    // A square between two letters of its column carries both marks.
    Pose(5, 5, "o");
    Pose(5, 7, "s");
    m = sonde->Profil(7, 6, 3, 0);
    EXPECT_EQ(m[5], "HB");
}

TEST_F(RowGeneratorTest, RowsAtTheEdgeOrBlockedGiveNothing)
{
    Prepare({"CHAT", "EC", "CE", "AE", "EA"});
    Pose(3, 0, "c");
    Pose(3, 14, "a");
    Pose(7, 6, "e"); // above the c of chat
    const std::string avant = Grille();
    sonde->Dessus("A4", "ae");
    sonde->Dessous("O4", "ae");
    sonde->Dessus("H8", "ae");
    EXPECT_TRUE(Coups().empty());
    // The same anchors on their open side: the cross words ce and ea decide.
    sonde->Dessous("A4", "ae");
    sonde->Dessus("O4", "ae");
    EXPECT_EQ(Coups(), (std::vector<std::string>{"ae B3 6", "ea B4 6", "ae N3 4", "ea N4 4"}));
    EXPECT_EQ(Grille(), avant);
}

TEST_F(RowGeneratorTest, CrossWordsDecideWhichCandidatesAreKept)
{
    // Row G above chat, rack "oe": the cross words oc, eh (not words) and ec (word) decide.
    Prepare({"CHAT", "OE", "EO", "EC", "OH"});
    sonde->Dessus("H8", "oe");
    // From G7 only oe (ec below its e); from G8 only eo (ec and oh).
    EXPECT_EQ(Coups(), (std::vector<std::string>{"oe G7 7", "eo G8 13"}));
}

TEST_F(RowGeneratorTest, ALetterLaidBetweenTwoCallsChangesWhatTheSamePatternAllows)
{
    Prepare({"CHAT", "OE", "EO", "EC", "OH"});
    sonde->Dessus("H8", "oe");
    EXPECT_EQ(Coups(), (std::vector<std::string>{"oe G7 7", "eo G8 13"}));
    // A z above G7: the pattern from G7 has the same squares, but no cross word zX is a word.
    Pose(6, 5, "z");
    sonde->VideListe();
    sonde->Dessus("H8", "oe");
    EXPECT_EQ(Coups(), (std::vector<std::string>{"eo G8 13"}));
}

TEST_F(RowGeneratorTest, AWordEndingBeforeBoardLettersIsScoredWithThem)
{
    Prepare({"CHAT", "ABC", "ABCCHAT"});
    sonde->Ligne("H8", "abc");
    // abc on H5..H7 is tested and scored as the row word abcchat, placed on its own first square.
    EXPECT_EQ(Coups(), (std::vector<std::string>{"abcchat H5 16"}));
}

TEST_F(RowGeneratorTest, OneTileLeftOfTheAnchorMeetsTheAnchorLetter)
{
    // The pattern is one free square and the anchor's c: oc is found, then ochat is tested.
    Prepare({"CHAT", "OC", "OCHAT", "CHATS"});
    sonde->Ligne("H8", "o");
    EXPECT_EQ(Coups(), (std::vector<std::string>{"ochat H7 10"}));
}

TEST_F(RowGeneratorTest, TheSameRowRunsOncePerRunOfLetters)
{
    Prepare({"CHAT", "CHATS"});
    sonde->Ligne("H8", "s");
    EXPECT_EQ(Coups(), (std::vector<std::string>{"chats H8 11"}));
    for (const char* a : {"H9", "H10", "H11"})
        sonde->Ligne(a, "s");
    EXPECT_EQ(Coups().size(), 1u);
    EXPECT_TRUE(sonde->AncrageValide());
    EXPECT_EQ(sonde->AncrageColonne(), 10);
    EXPECT_EQ(sonde->AncrageLigne(), 7);
    // An anchor that does not follow the last one runs again.
    sonde->Ligne("H8", "s");
    EXPECT_EQ(Coups().size(), 2u);
}

TEST(JokerStringsTest, SplitAndCleanJokerNotes)
{
    EXPECT_EQ(ClsPlateauSonde::SansJoker("WORD (XY)"), "WORD");
    EXPECT_EQ(ClsPlateauSonde::Jokers("WORD (XY)"), " (XY)");
    EXPECT_EQ(ClsPlateauSonde::SansJoker("WORD"), "WORD");
    EXPECT_EQ(ClsPlateauSonde::Jokers("WORD"), "");

    const struct
    {
        const char* mot;
        const char* rack;
        const char* nettoye;
        int longueur;
    } cas[] = {
        {"aa (a)", "a?", "aa (a)", 2},         // two a in the word, one on the rack
        {"aa (a)", "aa", "aa", 2},             // the rack holds both
        {"chats (s)", "chat?s", "chats", 5},   // the rack's own s suffices
        {"kiwi (iw)", "ki??", "kiwi (iw)", 4}, // two i in the word, one on the rack
        {"kiwi (iw)", "kii??", "kiwi (w)", 4},
        {"kiwi (ii)", "kiw??", "kiwi (ii)", 4},
    };
    for (const auto& c : cas) {
        int longueur = 0;
        EXPECT_EQ(ClsPlateauSonde::Nettoie(c.mot, c.rack, longueur), c.nettoye) << c.mot;
        EXPECT_EQ(longueur, c.longueur) << c.mot;
    }
}

} // namespace
