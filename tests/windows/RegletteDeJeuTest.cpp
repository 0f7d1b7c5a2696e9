#include "partie/RegletteDeJeu.h"

#include <gtest/gtest.h>

TEST(RegletteDeJeuTest, TheSearchGetsTheTilesInPictureOrderWithEveryJokerAsAQuestionMark)
{
    const struct
    {
        std::array<const char*, 7> tags;
        std::string tirage;
        bool unJeton;
    } cas[] = {
        {{"c", "h", "a", "t", "", "", ""}, "chat", true},
        {{"", "e", "?", "", "s", "", "t"}, "e?st", true},
        {{"E", "Nul", "?", "r", "", "", ""}, "???r", true}, // jokers given a letter, or not
        {{"", "", "", "", "", "", ""}, "", false},
    };
    for (const auto& c : cas) {
        RegletteDeJeu reglette;
        for (size_t k = 0; k < 7; ++k)
            reglette.Tags[k] = QString::fromLatin1(c.tags[k]);
        EXPECT_EQ(reglette.Tirage(), c.tirage);
        EXPECT_EQ(reglette.AUnJeton(), c.unJeton) << c.tirage;
    }
}

TEST(RegletteDeJeuTest, SlotsFillFromTheLeftAndAFreedSlotIsTheNextOneFilled)
{
    RegletteDeJeu reglette;
    reglette.Vide();
    for (int pion = 0; pion < 7; ++pion) {
        const int s = reglette.PremiereCaseLibre();
        ASSERT_EQ(s, pion);
        reglette.Range(s, QStringLiteral("a"), pion);
    }
    EXPECT_EQ(reglette.PremiereCaseLibre(), -1) << "a full rack";
    reglette.Libere(4);
    reglette.Libere(2);
    EXPECT_EQ(reglette.PremiereCaseLibre(), 2);
    EXPECT_EQ(reglette[2].Pion, -1);
    reglette.Vide();
    EXPECT_EQ(reglette.PremiereCaseLibre(), 0);
    EXPECT_FALSE(reglette.AUnJeton());
}
