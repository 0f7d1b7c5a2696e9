#include "partie/OperationsPioche.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

TEST(OperationsPiocheTest, ATakeRemovesTheFirstCopyAndGivesItsPlace)
{
    const struct
    {
        QString pioche, lettre, reste;
        int position;
    } cas[] = {
        {QStringLiteral("AABC"), QStringLiteral("A"), QStringLiteral("ABC"), 1},
        {QStringLiteral("??EST"), QStringLiteral("S"), QStringLiteral("??ET"), 4},
        {QStringLiteral("??EST"), QStringLiteral("?"), QStringLiteral("?EST"), 1},
        {QStringLiteral("ABC"), QStringLiteral("Z"), QStringLiteral("ABC"), 0},
        {QString(), QStringLiteral("E"), QString(), 0},
        {QStringLiteral("ABC"), QString(), QStringLiteral("ABC"), 0},
    };
    for (const auto& c : cas) {
        QString pioche = c.pioche;
        EXPECT_EQ(OperationsPioche::Retire(pioche, c.lettre), c.position) << c.pioche.toStdString();
        EXPECT_EQ(pioche, c.reste) << c.pioche.toStdString();
    }
}

TEST(OperationsPiocheTest, TakesUndoneInReverseOrderGiveBackThePool)
{
    const QString depart = QStringLiteral("??AEEIRSTZ");
    QString pioche = depart;
    const std::vector<QString> tirage = {QStringLiteral("E"), QStringLiteral("Z"),
                                         QStringLiteral("?"), QStringLiteral("E"),
                                         QStringLiteral("?")};
    std::vector<int> positions;
    for (const QString& lettre : tirage)
        positions.push_back(OperationsPioche::Retire(pioche, lettre));
    EXPECT_EQ(pioche, QStringLiteral("AIRST"));
    for (size_t i = tirage.size(); i-- > 0;)
        OperationsPioche::Remet(pioche, positions[i], tirage[i]);
    EXPECT_EQ(pioche, depart);
}
