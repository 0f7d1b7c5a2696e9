#include "DicoDeTest.h"
#include "PlateauDeTest.h"
#include "RecordingHost.h"
#include "board/ClsPlateau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using R = RefusPlacement;

// The check of the tiles laid in a turn, with a few words.
class VerificationPlacementTest : public RemiseAZeroMoteur
{
protected:
    void SetUp() override
    {
        FixeValeursDuJeu(0);
        ASSERT_TRUE(ChargeDicoDeTest(
            {"CHAT", "CHATS", "AH", "HA", "TA", "AS", "BAC", "HAS", "HAT", "KWXYZ"}));
    }

    // Writes the word at its place and counts the first move made.
    static void Joue(ClsPlateau& plateau, const std::string& mot, const std::string& place)
    {
        ClsWord w;
        w.Express(mot);
        w.Place(place);
        plateau.SubCaserWord(w);
        plateau.SubWordFirst(false);
    }

    RecordingHost host;
};

struct Cas
{
    const char* nom;
    std::vector<JetonPose> poses;
    R refus;
    const char* coup; // word, place and points of the record; "" when refused
};

// The record as "word place points", "" for an empty record.
std::string Texte(const ClsWord& w)
{
    if (w.Express().empty() && w.Place().empty() && w.CountP() == 0)
        return "";
    return w.Express() + " " + w.Place() + " " + std::to_string(w.CountP());
}

void Verifie(const ClsPlateau& plateau, const Cas& c)
{
    const std::string avant = TexteDuPlateau(plateau);
    const VerificationPlacement v = plateau.VerifiePlacement(c.poses);
    EXPECT_EQ(v.Refus, c.refus) << c.nom;
    EXPECT_EQ(v.Accepte(), c.refus == R::Aucun) << c.nom;
    EXPECT_EQ(Texte(v.Coup), c.coup) << c.nom;
    EXPECT_EQ(TexteDuPlateau(plateau), avant) << c.nom << ": the board is left as it was";
}

TEST_F(VerificationPlacementTest, LaterMovesFollowTheLineTouchTheBoardAndMakeWords)
{
    // CHAT on row H from column 7 (squares 6..9 of row 7).
    const Cas cas[] = {
        {"one tile after CHAT", {{10, 7, 's'}}, R::Aucun, "chats H7 10"},
        {"the board's A fills the gap of BAC", {{8, 6, 'b'}, {8, 8, 'c'}}, R::Aucun, "bac 9G 13"},
        {"a gap", {{6, 8, 'a'}, {6, 10, 's'}}, R::Trou, ""},
        {"touching nothing", {{0, 0, 'a'}, {1, 0, 'h'}}, R::NonAncre, ""},
        {"one tile touching nothing", {{0, 0, 'a'}}, R::SansVoisin, ""},
        {"cross words AH and TA", {{8, 8, 'h'}, {9, 8, 'a'}}, R::Aucun, "ha I9 20"},
        {"cross word AA", {{8, 8, 'a'}, {9, 8, 'h'}}, R::MotCroiseInconnu, ""},
        {"the third tile leaves the row",
         {{8, 8, 'h'}, {9, 8, 'a'}, {10, 9, 's'}},
         R::HorsLigne,
         ""},
        {"neither row nor column", {{8, 8, 'h'}, {9, 9, 'a'}}, R::HorsLigne, ""},
        {"on a letter of the board", {{7, 8, 'a'}, {7, 7, 'h'}}, R::CaseOccupee, ""},
        {"two tiles on one square", {{8, 8, 'h'}, {8, 8, 'a'}}, R::CaseOccupee, ""},
        {"off the squares", {{15, 7, 's'}}, R::HorsPlateau, ""},
        {"a joker without its letter", {{10, 7, '?'}}, R::PasUneLettre, ""},
        {"nothing laid", {}, R::AucunJeton, ""},
    };
    for (const Cas& c : cas) {
        ClsPlateau plateau;
        Joue(plateau, "chat", "H7");
        Verifie(plateau, c);
        EXPECT_FALSE(plateau.SubWordFirst()) << c.nom;
    }
}

TEST_F(VerificationPlacementTest, OneTileWithNeighboursBothWaysIsVertical)
{
    // CHAT on row H from column 7, HA down column 11 from row F: a tile after CHAT lies under
    // HA, its column word is the main word and CHAT + the tile a cross word.
    const Cas cas[] = {
        {"both words are words", {{10, 7, 's'}}, R::Aucun, "has 11F 16"},
        {"the row word through it is no word", {{10, 7, 't'}}, R::MotCroiseInconnu, ""},
        {"the column word through it is no word", {{10, 7, 'e'}}, R::MotInconnu, ""},
    };
    for (const Cas& c : cas) {
        ClsPlateau plateau;
        Joue(plateau, "chat", "H7");
        Joue(plateau, "ha", "11F");
        Verifie(plateau, c);
    }
}

TEST_F(VerificationPlacementTest, TheFirstMoveCoversTheCentreWithTwoTilesOrMore)
{
    const Cas cas[] = {
        {"one tile on H8", {{7, 7, 'a'}}, R::PremierCoupSeul, ""},
        {"beside the centre", {{8, 7, 'a'}, {9, 7, 'h'}}, R::CentreLibre, ""},
        {"across the centre", {{6, 7, 'a'}, {7, 7, 'h'}}, R::Aucun, "ah H7 10"},
        {"down through the centre", {{7, 6, 'a'}, {7, 7, 'h'}}, R::Aucun, "ah 8G 10"},
        {"a joker plays A and scores nothing", {{6, 7, 'A'}, {7, 7, 'h'}}, R::Aucun, "Ah H7 8"},
    };
    for (const Cas& c : cas) {
        ClsPlateau plateau;
        Verifie(plateau, c);
        EXPECT_TRUE(plateau.SubWordFirst()) << c.nom;
    }
}

TEST_F(VerificationPlacementTest, LongMainWordsAreLookedUpInTheirListEitherWay)
{
    const struct
    {
        const char* place; // of the board's CHAT
        bool horizontal;
        const char* liste;
    } cas[] = {
        {"H1", true, "CHATIMENTS"},
        {"H1", true, "CHATIMENTE"},
        {"8A", false, "CHATIMENTS"},
        {"8A", false, "CHATIMENTE"},
    };
    for (const auto& c : cas) {
        ChargeListeLongueDeTest({c.liste});
        ClsPlateau plateau;
        Joue(plateau, "chat", c.place);
        std::vector<JetonPose> poses;
        for (int i = 0; i < 6; ++i) {
            const char lettre = "iments"[i];
            poses.push_back(c.horizontal ? JetonPose{4 + i, 7, lettre}
                                         : JetonPose{7, 4 + i, lettre});
        }
        // c h a t i m e n t s = 16, doubled by the centre square.
        const std::string coup = std::string("chatiments ") + c.place + " 32";
        const bool mot = std::string(c.liste) == "CHATIMENTS";
        Verifie(plateau, {c.liste, poses, mot ? R::Aucun : R::MotInconnu, mot ? coup.c_str() : ""});
    }
}

} // namespace
