// The first-game guide over the games of a run, through the game window, the tile-entry dialog
// and the search.
#include "CheckBox.h"
#include "CommonGlobals.h"
#include "EnvironnementPartie.h"
#include "FrmBoiteI.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
class GuideTest : public EnvironnementPartie
{
protected:
    std::vector<int> Pages() const
    {
        std::vector<int> numeros;
        for (const PageInfo& page : pages_)
            numeros.push_back(page.numInfo);
        return numeros;
    }
    // Starts the window's game with `lettres` as its first rack.
    void Debute(const QString& lettres)
    {
        ReponseFrmJetons::Repond(lettres);
        Cherche({}, [this] { QTest::mouseClick(fenetre_.CmdNew, Qt::LeftButton); });
    }
    // Leaves the game for a new one: the window is loaded again.
    void NouvellePartie()
    {
        fenetre_.CmdGame->setEnabled(true);
        fenetre_.CmdGame->show();
        QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
        Affiche(fenetre_);
    }
    void Tirage(const QString& lettres)
    {
        fenetre_.CmdRAZ_Click();
        ReponseFrmJetons::Repond(lettres);
        fenetre_.SubNouveauTirage();
    }
};
} // namespace

TEST_F(GuideTest, TheFirstGameIsGuidedAndLaterGamesShowTheBestWordAgain)
{
    EXPECT_EQ(Pages(), std::vector<int>{1}) << "the window opened with its introduction";
    EtapeInfo = 1; // as start-up leaves it

    Debute(QStringLiteral("GUIDAGE"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(EtapeInfo, 3);
    EXPECT_EQ(pages_.back().mot, fenetre_.LblSolution->text()) << "page 4 names the best word";
    EXPECT_FALSE(pages_.back().mot.isEmpty());
    Tirage(QStringLiteral("ENCORES"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 4})) << "pages 2 and 3 come once a run";

    NouvellePartie();
    Debute(QStringLiteral("SECONDE"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 4, 1, 4}));
    EXPECT_EQ(EtapeInfo, 3);

    // Help switched off from page 4: no page in the next game.
    NouvellePartie();
    repondeurInfo_ = [](FrmBoiteI& boite) {
        if (boite.ChkInfo->isVisible())
            QTest::mouseClick(boite.ChkInfo, Qt::LeftButton);
        QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
    };
    Debute(QStringLiteral("TROISIE"));
    EXPECT_EQ(OptMessages, QStringLiteral("Non"));
    NouvellePartie();
    Debute(QStringLiteral("DERNIER"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 4, 1, 4, 1, 4}));
    for (const PageInfo& page : pages_)
        EXPECT_TRUE(page.active) << "page " << page.numInfo << " can be closed";
}

TEST_F(GuideTest, WithHelpOffTheGuideWaitsAtItsStep)
{
    EtapeInfo = 1;
    OptMessages = QStringLiteral("Non");
    Debute(QStringLiteral("ATTENTE"));
    EXPECT_EQ(Pages(), std::vector<int>{1}) << "only the introduction, shown before";
    EXPECT_EQ(EtapeInfo, 1);
    // Switched on again, it resumes where it stood.
    OptMessages = QStringLiteral("Oui");
    Tirage(QStringLiteral("REPRISE"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(EtapeInfo, 3);
}
