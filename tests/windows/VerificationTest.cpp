#include "PartieDeTest.h"

#include "ClsPlateau.h"
#include "PictureBox.h"
#include "PictureButton.h"

#include <QLabel>

namespace {
using VerificationTest = PartieDeTest;

struct Pose
{
    int colonne, ligne;
};

struct Cas
{
    const char* nom;
    const char* rack; // tile i goes to square i of `poses`
    std::vector<Pose> poses;
    int points;      // 0 when refused
    bool ha = false; // HA lies down column 11 from row F
};
} // namespace

TEST_F(VerificationTest, EveryDropChecksTheLaidTilesAndLeavesTheBoardAsItWas)
{
    // CHAT on row H from column 7 (squares 6..9 of row 7), HA down column 11 from row F.
    const Cas cas[] = {
        {"one tile after CHAT", "s", {{10, 7}}, 10},
        {"one tile: left and above, the column word counts", "s", {{10, 7}}, 16, true},
        {"one tile: the row word through it is no word", "t", {{10, 7}}, 0, true},
        {"the board's A fills the gap of BAC", "bc", {{8, 6}, {8, 8}}, 13},
        {"a gap", "as", {{6, 8}, {6, 10}}, 0},
        {"touching nothing", "ah", {{0, 0}, {1, 0}}, 0},
        {"cross words AH and TA", "ha", {{8, 8}, {9, 8}}, 20},
        {"cross word AA", "ah", {{8, 8}, {9, 8}}, 0},
        {"the third tile leaves the row", "has", {{8, 8}, {9, 8}, {10, 9}}, 0},
        {"neither row nor column", "ha", {{8, 8}, {9, 9}}, 0},
    };
    for (const Cas& c : cas) {
        NouvellePartie();
        Valide("chat", "H7");
        if (c.ha)
            Valide("ha", "11F");
        PoseReglette(c.rack);
        const std::string avant = Carres();
        for (size_t i = 0; i < c.poses.size(); ++i)
            Glisse(static_cast<int>(i), Case(c.poses[i].colonne, c.poses[i].ligne));
        EXPECT_EQ(fenetre_.LblPts->text(), QString::number(c.points)) << c.nom;
        EXPECT_EQ(fenetre_.LblPtsBis->text(), QStringLiteral("pts")) << c.nom;
        EXPECT_EQ(fenetre_.CmdValider->isEnabled(), c.points > 0) << c.nom;
        EXPECT_EQ(Carres(), avant) << c.nom;
        EXPECT_FALSE(fenetre_.MonPlateau->SubWordFirst()) << c.nom;
    }
}

TEST_F(VerificationTest, TheFirstMoveCoversTheCentreWithTwoTilesOrMore)
{
    const Cas cas[] = {
        {"one tile on H8", "a", {{7, 7}}, 0},
        {"beside the centre", "ah", {{8, 7}, {9, 7}}, 0},
        {"across the centre", "ah", {{6, 7}, {7, 7}}, 10},
        {"down through the centre", "ah", {{7, 6}, {7, 7}}, 10},
    };
    for (const Cas& c : cas) {
        NouvellePartie();
        PoseReglette(c.rack);
        for (size_t i = 0; i < c.poses.size(); ++i)
            Glisse(static_cast<int>(i), Case(c.poses[i].colonne, c.poses[i].ligne));
        EXPECT_EQ(fenetre_.LblPts->text(), QString::number(c.points)) << c.nom;
        EXPECT_EQ(fenetre_.CmdValider->isEnabled(), c.points > 0) << c.nom;
        EXPECT_EQ(Carres(), std::string(225, '.')) << c.nom;
        EXPECT_TRUE(fenetre_.MonPlateau->SubWordFirst()) << c.nom;
    }
}

TEST_F(VerificationTest, LongMainWordsAreLookedUpInTheirListEitherWay)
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
        ChargeListeLongue({c.liste});
        NouvellePartie();
        Valide("chat", c.place);
        PoseReglette("iments");
        for (int i = 0; i < 6; ++i)
            Glisse(i, c.horizontal ? Case(4 + i, 7) : Case(7, 4 + i));
        const bool mot = std::string(c.liste) == "CHATIMENTS";
        // c h a t i m e n t s = 16, doubled by the centre square.
        EXPECT_EQ(fenetre_.LblPts->text(), mot ? QStringLiteral("32") : QStringLiteral("0"))
            << c.place << " " << c.liste;
        EXPECT_EQ(fenetre_.CmdValider->isEnabled(), mot);
        ClsPlateau attendu;
        ClsWord w;
        w.Express("chat");
        w.Place(c.place);
        attendu.SubCaserWord(w);
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                ASSERT_EQ(fenetre_.MonPlateau->SubCase(x, y), attendu.SubCase(x, y))
                    << "the board is not left turned: " << c.place << " " << c.liste;
    }
}

TEST_F(VerificationTest, AJokerWithoutItsOneLetterMakesNoMove)
{
    for (const QString& tag : {QStringLiteral("Nul"), QStringLiteral("?"), QStringLiteral("A")}) {
        NouvellePartie();
        PoseReglette("?h");
        fenetre_.PicGamer[0]->Tag = tag; // as the joker dialog may leave it
        fenetre_.PicGamer[0]->move(Case(6, 7));
        fenetre_.PicGamer[1]->move(Case(7, 7));
        const ClsWord w = fenetre_.GetProposition();
        const bool lettre = tag == u"A";
        EXPECT_EQ(w.Express(), lettre ? "Ah" : "") << tag.toStdString();
        EXPECT_EQ(w.CountP(), lettre ? 8 : 0) << "a joker scores nothing";
        EXPECT_EQ(fenetre_.CmdValider->isEnabled(), lettre);
    }
}
