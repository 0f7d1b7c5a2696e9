/*
 * Tests the 15 by 15 board: its squares, its premium codes, the cursor over occupied squares,
 * transposition, and the reading and writing of places such as H8. A place's letter A..O gives the
 * row and its number 1..15 gives the column; with the number first, the word runs down. Pose
 * writes tiles rightwards from (x, y), where x is the column and y the row, so (7, 7) is H8 and
 * (8, 7) is H9.
 */
#include "board/ClsPlateau.h"
#include "EngineGlobals.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsWord.h"
#include "board/LecturePlace.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

class ClsPlateauTest : public ::testing::Test
{
protected:
    // Lays tiles from square (x, y) rightwards.
    void Pose(int x, int y, const std::string& lettres) { PoseLettres(plateau, x, y, lettres); }
    // Counts non-empty squares over all 225 (x, y) pairs.
    int NbOccupees() const
    {
        int n = 0;
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                n += !plateau.SubCase(x, y).empty();
        return n;
    }

    RecordingHost host;
    ClsPlateau plateau;
};

TEST_F(ClsPlateauTest, ANewBoardIsEmptyWithThePremiumGrid)
{
    EXPECT_EQ(NbOccupees(), 0);
    EXPECT_TRUE(plateau.SubWordFirst());
    const struct
    {
        int x, y;
        char code;
    } cases[] = {{7, 7, '3'}, {0, 0, '4'}, {3, 0, '1'}, {5, 1, '2'}, {1, 1, '3'}, {0, 7, '4'}};
    // Both x, y orders are listed ({3, 0} and {0, 3} are the same code), since the loop below
    // checks that the grid is symmetric about its diagonal.
    for (const auto& c : cases)
        EXPECT_EQ(plateau.CodeBonus(c.x, c.y), c.code) << c.x << "," << c.y;
    std::map<char, int> compte;
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) {
            ++compte[plateau.CodeBonus(x, y)];
            EXPECT_EQ(plateau.CodeBonus(x, y), plateau.CodeBonus(y, x));
        }
    }
    // 164 + 24 + 12 + 17 + 8 = 225, so every square has one of these five codes.
    EXPECT_EQ(compte, (std::map<char, int>{{'0', 164}, {'1', 24}, {'2', 12}, {'3', 17}, {'4', 8}}));
}

TEST_F(ClsPlateauTest, SquaresHoldOneCharacterInsideTheBoard)
{
    plateau.SubCase(14, 0, "c");
    plateau.SubCase(0, 14, "H");
    EXPECT_EQ(plateau.SubCase(14, 0), "c");
    EXPECT_EQ(plateau.SubCase(0, 14), "H");
    plateau.SubCase(14, 0, "");
    EXPECT_EQ(plateau.SubCase(14, 0), "");
    // Only the first character of the string is kept.
    plateau.SubCase(3, 3, "Nul");
    EXPECT_EQ(plateau.SubCase(3, 3), "N");
    EXPECT_THROW(plateau.SubCase(15, 0), std::out_of_range);
    EXPECT_THROW(plateau.SubCase(0, -1, "a"), std::out_of_range);
    plateau.SubWordFirst(false);
    EXPECT_FALSE(plateau.SubWordFirst());
}

TEST_F(ClsPlateauTest, TheCursorVisitsOccupiedSquaresInRowOrder)
{
    EXPECT_EQ(plateau.SubFindLet(true), "");
    EXPECT_EQ(plateau.SubFindLet(false), "");

    Pose(7, 7, "ab"); // H8, H9
    plateau.SubFindLet(true);
    EXPECT_EQ(plateau.SubFindLet(false), "H8");
    EXPECT_EQ(plateau.SubFindLet(false), "H9");
    EXPECT_EQ(plateau.SubFindLet(false), "");
    EXPECT_EQ(plateau.SubFindLet(false), ""); // stays after the last row until a reset

    plateau.SubCase(7, 7, "");
    plateau.SubCase(8, 7, "");
    plateau.SubCase(0, 1, "b");  // B1
    plateau.SubCase(14, 0, "a"); // A15
    // A reset returns "" and places the cursor before the first row. A15 (row 0, column 15) comes
    // before B1 (row 1), so rows are visited first, then columns within a row.
    EXPECT_EQ(plateau.SubFindLet(true), "");
    EXPECT_EQ(plateau.SubFindLet(false), "A15");
    EXPECT_EQ(plateau.SubFindLet(false), "B1");
    EXPECT_EQ(plateau.SubFindLet(false), "");
}

TEST_F(ClsPlateauTest, TranspositionSwapsColumnsAndRowsAndLetsEventsThrough)
{
    plateau.SubCase(3, 7, "c"); // H4
    plateau.SubCase(0, 14, "Z");
    host.eventCalls = 0;
    plateau.SubPlat();
    // Swaps x and y of every square. The host sees three events during one transposition.
    EXPECT_EQ(host.eventCalls, 3);
    EXPECT_EQ(plateau.SubCase(7, 3), "c"); // D8
    EXPECT_EQ(plateau.SubCase(14, 0), "Z");
    EXPECT_EQ(plateau.SubCase(3, 7), "");
    EXPECT_EQ(NbOccupees(), 2);
    plateau.SubPlat();
    EXPECT_EQ(plateau.SubCase(3, 7), "c");
    EXPECT_EQ(plateau.SubCase(0, 14), "Z");
    EXPECT_EQ(NbOccupees(), 2);
    // The grid is symmetric, so this alone cannot tell whether premiums moved. It checks that they
    // still answer as on a new board.
    EXPECT_EQ(plateau.CodeBonus(0, 3), '1'); // premiums stay where they are
}

TEST_F(ClsPlateauTest, PlacesGiveRowAndColumn)
{
    const struct
    {
        const char* place;
        int ligne, colonne;
    } cas[] = {
        {"H8", 7, 7},   {"8H", 7, 7},  {"A15", 0, 14}, {"15O", 14, 14},
        {"H16", 7, -1}, {"H0", 7, -1}, {"Z5", -1, -1}, {"8P", -1, -1},
        {"h8", -1, -1}, {"", -1, -1},  {"H", 7, -1},   {"O1", 14, 0},
        {"1A", 0, 0},   {"H08", 7, 7}, {"H8x", 7, 7},  {"99999999999H", 7, -1},
    };
    // A column outside 1..15 gives -1 while the row is still read ("H16", "H0", "H"). A lowercase
    // letter or a letter past O gives -1 for both. Leading zeros ("H08") and trailing text ("H8x")
    // are accepted.
    for (const auto& c : cas) {
        EXPECT_EQ(plateau.SubTrouverLigne(c.place), c.ligne) << c.place;
        EXPECT_EQ(plateau.SubColumn(c.place), c.colonne) << c.place;
    }
}

TEST_F(ClsPlateauTest, EveryPlaceIsReadAsItWasWritten)
{
    EXPECT_EQ(LecturePlace::Ecrit(true, 7, 7), "H8");
    EXPECT_EQ(LecturePlace::Ecrit(false, 7, 7), "8H");
    EXPECT_EQ(LecturePlace::Ecrit(true, 0, 14), "A15");
    EXPECT_EQ(LecturePlace::Ecrit(false, 14, 14), "15O");
    // Writing and reading back all 450 places, both directions, must give the same row, column and
    // direction.
    for (const bool horizontal : {true, false})
        for (int ligne = 0; ligne < 15; ++ligne)
            for (int colonne = 0; colonne < 15; ++colonne) {
                const std::string place = LecturePlace::Ecrit(horizontal, ligne, colonne);
                const LecturePlace lu = LecturePlace::Lit(place);
                ASSERT_TRUE(lu.valide) << place;
                EXPECT_EQ(lu.horizontal, horizontal) << place;
                EXPECT_EQ(lu.ligne, ligne) << place;
                EXPECT_EQ(lu.Colonne(), colonne) << place;
                // The same square on the transposed board, with the other direction.
                EXPECT_EQ(plateau.SubTurnPlace(place),
                          LecturePlace::Ecrit(!horizontal, colonne, ligne));
            }
}

TEST_F(ClsPlateauTest, GetMotReadsAlongThePlaceUpToAnEmptySquareOrTheEdge)
{
    Pose(7, 7, "chat"); // H8..H11
    const struct
    {
        const char* place;
        const char* mot;
    } cas[] = {
        {"H8", "CHAT"},   {"H10", "AT"}, {"8H", "C"}, {"H12", ""}, {"h8", "CHAT"},
        {" H8 ", "CHAT"}, {"H008", ""},  {"H7", ""},  {"H16", ""}, {"Z8", ""},
    };
    // Letters are read in uppercase, and this reader accepts lowercase and surrounding spaces,
    // unlike SubTrouverLigne. "H10" starts inside the word and gives AT. "8H" reads down column 8,
    // where only C lies. An empty starting square ("H12", "H7") gives "".
    for (const auto& c : cas)
        EXPECT_EQ(plateau.GetMot(c.place), c.mot) << c.place;

    // An uppercase letter on a square is a joker. GetMot reads it as the same letter.
    plateau.SubCase(9, 7, "A"); // a joker playing A
    EXPECT_EQ(plateau.GetMot("H8"), "CHAT");
    // XYZ ends on column 15, so reading stops at the edge rather than at an empty square.
    Pose(12, 7, "xyz"); // H13..H15
    EXPECT_EQ(plateau.GetMot("H13"), "XYZ");
    Pose(4, 14, "o"); // O5, read down column 5 from M5
    plateau.SubCase(4, 12, "m");
    plateau.SubCase(4, 13, "n");
    EXPECT_EQ(plateau.GetMot("5M"), "MNO");
}

TEST_F(ClsPlateauTest, ASearchOnABoardMadeWithoutDictionaryIsRefused)
{
    ResetEngineGlobals();
    ClsPlateau sansDico;
    // The board was built after the globals were reset, so it has no dictionary to search with.
    EXPECT_THROW(sansDico.TrouveSolution("ab"), std::logic_error);
    // Letters above and below the rows searched: the cross-word sets need the dictionary too.
    sansDico.SubCase(7, 7, "c");
    sansDico.SubWordFirst(false);
    EXPECT_THROW(sansDico.TrouveSolution("ab"), std::logic_error);
}

TEST_F(ClsPlateauTest, SubCaserWordWritesTheRecordAtItsPlace)
{
    ClsWord w;
    w.Express("cHat");
    w.Place("H8");
    plateau.SubCaserWord(w);
    EXPECT_EQ(plateau.GetMot("H8"), "CHAT");
    // Letters are written with the case they have in the record, so the joker H stays uppercase.
    EXPECT_EQ(plateau.SubCase(8, 7), "H");
    EXPECT_EQ(plateau.SubCase(7, 7), "c");

    ClsPlateau vertical;
    w.Place("8H");
    vertical.SubCaserWord(w);
    // "8H" writes down column 8 (x = 7) from row H, one row per letter.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(vertical.SubCase(7, 7 + i), std::string(1, "cHat"[i]));

    ClsPlateau minuscule;
    w.Place(" h8 ");
    minuscule.SubCaserWord(w);
    EXPECT_EQ(minuscule.GetMot("H8"), "CHAT");

    ClsPlateau bords;
    // H13 and 8M would run four letters past column or row 15, and the other places cannot be
    // read.
    for (const char* place : {"H13", "8M", "H16", "Z8", "H8xx", ""}) {
        w.Place(place);
        bords.SubCaserWord(w);
    }
    // A word that would run past the edge, or has no place, writes none of its letters.
    EXPECT_EQ(TexteDuPlateau(bords), std::string(225, '.'));
    w.Place("8L"); // rows L..O: fits exactly
    bords.SubCaserWord(w);
    EXPECT_EQ(bords.GetMot("8L"), "CHAT");

    // A '-' in the record empties its square (H9 becomes empty). Squares past the record's three
    // letters keep theirs, so H11 still holds the t of cHat.
    w.Express("c-t");
    w.Place("H8");
    plateau.SubCaserWord(w);
    EXPECT_EQ(plateau.SubCase(7, 7), "c");
    EXPECT_EQ(plateau.SubCase(8, 7), "");
    EXPECT_EQ(plateau.SubCase(9, 7), "t");
    EXPECT_EQ(plateau.SubCase(10, 7), "t");
}

} // namespace
