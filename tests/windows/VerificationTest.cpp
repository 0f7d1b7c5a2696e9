#include "PartieDeTest.h"

#include "PictureBox.h"
#include "PictureButton.h"
#include "board/ClsPlateau.h"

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
    // CHAT on row H from column 7 (squares 6..9 of row 7), HA down column 11 from row F. The
    // rules themselves are the board's (its own tests); here the drops reach them.
    const Cas cas[] = {
        {"one tile after CHAT", "s", {{10, 7}}, 10},
        {"one tile: left and above, the column word counts", "s", {{10, 7}}, 16, true},
        {"the board's A fills the gap of BAC", "bc", {{8, 6}, {8, 8}}, 13},
        {"a gap", "as", {{6, 8}, {6, 10}}, 0},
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

TEST_F(VerificationTest, AJokerWithoutItsOneLetterMakesNoMove)
{
    for (const QString& tag : {QStringLiteral("Nul"), QStringLiteral("?"), QStringLiteral("A")}) {
        NouvellePartie();
        PoseReglette("?h");
        fenetre_.DonneTag(0, tag); // as the joker dialog may leave it
        fenetre_.PicGamer[0]->move(Case(6, 7));
        fenetre_.PicGamer[1]->move(Case(7, 7));
        const ClsWord w = fenetre_.GetProposition();
        const bool lettre = tag == u"A";
        EXPECT_EQ(w.Express(), lettre ? "Ah" : "") << tag.toStdString();
        EXPECT_EQ(w.CountP(), lettre ? 8 : 0) << "a joker scores nothing";
        EXPECT_EQ(fenetre_.CmdValider->isEnabled(), lettre);
    }
}
