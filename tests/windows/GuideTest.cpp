// The first-game guide over two games of a run, through the game window and the tile-entry
// dialog.
#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "FrmPlateau.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"

#include <QTest>

namespace {
class GuideTest : public EnvironnementJeu
{
protected:
    std::vector<int> Pages() const
    {
        std::vector<int> numeros;
        for (const PageInfo& page : pages_)
            numeros.push_back(page.numInfo);
        return numeros;
    }
    void Tirage(FrmPlateau& jeu, const QString& lettres)
    {
        jeu.CmdRAZ_Click();
        ReponseFrmJetons::Repond(lettres);
        jeu.SubNouveauTirage();
    }
};
} // namespace

TEST_F(GuideTest, PagesOneToThreeOnceARunThenOnlyTheIntroduction)
{
    EtapeInfo = 1; // as start-up leaves it
    FrmPlateau jeu;
    Affiche(jeu);
    EXPECT_EQ(Pages(), std::vector<int>{1});
    Tirage(jeu, QStringLiteral("GUIDAGE"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(EtapeInfo, 3);
    Tirage(jeu, QStringLiteral("ENCORES"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3})) << "pages 2 and 3 come once";

    // The next game of the run: the window is loaded again through "Nouvelle partie".
    jeu.CmdGame->setEnabled(true);
    QTest::mouseClick(jeu.CmdGame, Qt::LeftButton);
    Affiche(jeu);
    Tirage(jeu, QStringLiteral("SECONDE"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(EtapeInfo, 3);

    // Help off: no page at all, and the guide stays where it stands.
    OptMessages = QStringLiteral("Non");
    EtapeInfo = 2;
    jeu.CmdGame->setEnabled(true);
    QTest::mouseClick(jeu.CmdGame, Qt::LeftButton);
    Affiche(jeu);
    Tirage(jeu, QStringLiteral("ARRETEE"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(EtapeInfo, 2);
    // Switched on again, it resumes there.
    OptMessages = QStringLiteral("Oui");
    Tirage(jeu, QStringLiteral("REPRISE"));
    EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3, 1, 3}));
    EXPECT_EQ(EtapeInfo, 3);
}
