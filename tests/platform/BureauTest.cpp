#include "Bureau.h"
#include "ProgrammeDuBureau.h"

#include <QDesktopServices>

#include <gtest/gtest.h>

#include <vector>

TEST(BureauTest, AddressesGoToTheDesktopUnlessAnOpenerIsInstalled)
{
    const QString schema = QStringLiteral("mailto");
    ProgrammeDuBureau programme;
    QDesktopServices::setUrlHandler(schema, &programme, "Ouvre");
    const QUrl requete(QStringLiteral("mailto:?to=a@b.org&Subject=S%26T"));

    std::vector<QUrl> prises;
    Bureau::SetOuvreur([&prises](const QUrl& adresse) {
        prises.push_back(adresse);
        return false;
    });
    EXPECT_FALSE(Bureau::Ouvre(requete)) << "the opener's answer";
    EXPECT_EQ(prises, std::vector<QUrl>{requete});
    EXPECT_TRUE(programme.urls.empty());

    Bureau::SetOuvreur({});
    EXPECT_TRUE(Bureau::Ouvre(requete));
    EXPECT_EQ(programme.urls, std::vector<QUrl>{requete});
    EXPECT_EQ(prises.size(), 1u);
    QDesktopServices::unsetUrlHandler(schema);
}
