#include "partie/TextePioche.h"

#include "EngineGlobals.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Puts the engine's values (the tile distribution) back after each test.
class TextePiocheTest : public ::testing::Test
{
protected:
    void TearDown() override { ResetEngineGlobals(); }
};
} // namespace

TEST_F(TextePiocheTest, TheFullPoolFollowsTheDistribution)
{
    FixeValeursDuJeu(0);
    const QString pioche = TextePioche::Construit(DistribJetons);
    EXPECT_EQ(pioche.size(), 102);
    EXPECT_EQ(pioche, QStringLiteral("AAAAAAAAABBCCDDDEEEEEEEEEEEEEEEFFGGHHIIIIIIIIJKLLLLLMMMNNNNNN"
                                     "OOOOOOPPQRRRRRRSSSSSSTTTTTTUUUUUUVVWXYZ??"));
}

TEST_F(TextePiocheTest, ThreeLinesFromThirtyFourTiles)
{
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const struct
    {
        int n;
        int premiere, deuxieme, troisieme; // lengths of the three lines
    } cas[] = {{34, 11, 11, 12}, {35, 12, 12, 11}, {40, 13, 13, 14}, {102, 34, 34, 34}};
    for (const auto& c : cas) {
        const QString pioche = alphabet.repeated(2).left(c.n);
        const QStringList lignes = TextePioche::Affichage(pioche).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lignes.size(), 3) << c.n;
        EXPECT_EQ(lignes[0].size(), c.premiere) << c.n;
        EXPECT_EQ(lignes[1].size(), c.deuxieme) << c.n;
        EXPECT_EQ(lignes[2].size(), c.troisieme) << c.n;
        EXPECT_EQ(lignes.join(QString()), pioche) << "every tile once, in order: " << c.n;
    }
}

TEST_F(TextePiocheTest, UpToThirtyThreeTilesOnTheSecondLine)
{
    for (const QString& pioche : {QString(), QStringLiteral("?"), QString(33, u'E')})
        EXPECT_EQ(TextePioche::Affichage(pioche), QStringLiteral("\r\n") + pioche);
}

TEST_F(TextePiocheTest, TheStartPoolShowsThreeLinesOfThirtyFour)
{
    FixeValeursDuJeu(0);
    EXPECT_EQ(TextePioche::Affichage(TextePioche::Construit(DistribJetons)),
              QStringLiteral("AAAAAAAAABBCCDDDEEEEEEEEEEEEEEEFFG\r\n"
                             "GHHIIIIIIIIJKLLLLLMMMNNNNNNOOOOOOP\r\n"
                             "PQRRRRRRSSSSSSTTTTTTUUUUUUVVWXYZ??"));
}
