#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "Fenetres.h"
#include "FrmEcranResol.h"
#include "FrmPartie.h"
#include "FrmPlateau.h"
#include "PictureButton.h"
#include "ScreenMetrics.h"
#include "StepTimer.h"
#include "WindowLock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace {
// How windows open one another, and how a window loaded again lets go of its old controls.
class OuvertureFenetresTest : public EnvironnementJeu
{
protected:
    // Clicks `bouton`, whose handler loads `fenetre` again, and checks that the button survives
    // its own event and that the controls of the earlier load go once back in the event loop.
    template <class Fenetre> void RechargeDepuisUnClic(Fenetre& fenetre, PictureButton* bouton)
    {
        QPointer<QWidget> ancienBouton = bouton;
        QPointer<QWidget> ancienConteneur = bouton->parentWidget();
        bool vivantApresLeChargement = false;
        QObject::connect(bouton, &QPushButton::clicked, &fenetre, [&] {
            fenetre.Load();
            vivantApresLeChargement = !ancienBouton.isNull();
        });
        QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_TRUE(vivantApresLeChargement) << "the clicked button outlives its own event";
        ASSERT_FALSE(ancienConteneur.isNull());
        EXPECT_FALSE(ancienConteneur->isVisible()) << "the old controls are hidden at once";
        EXPECT_NE(fenetre.TimDeb->parent(), ancienConteneur.data());
        EXPECT_EQ(fenetre.TimDeb->Interval(), 100) << "the new load's start step is set";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(ancienConteneur.isNull()) << "and deleted once back in the event loop";
        EXPECT_TRUE(ancienBouton.isNull());
    }
};
} // namespace

TEST_F(OuvertureFenetresTest, AWindowHandedOverToWithoutALoaderEndsTheProgram)
{
    Services([&](ServicesProgramme& s) { s.frmPartie = {}; });
    {
        FrmPlateau plateau; // "Nouvelle partie" goes through the new-game window
        Affiche(plateau);
        plateau.CmdGame->setEnabled(true);
        QTest::mouseClick(plateau.CmdGame, Qt::LeftButton);
        EXPECT_EQ(fins_, std::vector<int>{0});
        EXPECT_TRUE(messages_.empty());
    }
    fins_.clear();
    {
        FrmPartie partie; // closing the new-game window loads the game window
        Affiche(partie);
        QTest::mouseClick(partie.CmdQ, Qt::LeftButton);
        EXPECT_EQ(fins_, std::vector<int>{0});
    }
    fins_.clear();
    {
        FrmEcranResol ecran; // a high enough screen hands over to the new-game window unseen
        Services([&](ServicesProgramme& s) { s.ecran = QSize(1024, 768); });
        ecran.Load();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fins_.empty(); }, 5000));
        EXPECT_EQ(fins_, std::vector<int>{0});
        EXPECT_FALSE(ecran.isVisible());
    }
    EXPECT_EQ(chargementsFrmPartie_, 0);
}

TEST_F(OuvertureFenetresTest, AWindowOpenedOverTheGameWindowWithoutALoaderClosesAtOnce)
{
    Services([&](ServicesProgramme& s) { s.frmBest = {}; });
    Services([&](ServicesProgramme& s) { s.frmAbout = {}; });
    FrmPlateau plateau;
    Affiche(plateau);
    QTest::mouseClick(plateau.CmdMeilleur, Qt::LeftButton);
    EXPECT_TRUE(WindowLock::IsEnabled(plateau)) << "as if the best-games list had closed at once";
    QTest::mouseClick(plateau.CmdAbout, Qt::LeftButton);
    EXPECT_TRUE(plateau.isVisible());
    EXPECT_TRUE(fins_.empty());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(OuvertureFenetresTest, AWindowLoadedAgainFromItsOwnClickLetsGoOfItsControlsLater)
{
    {
        FrmPlateau plateau;
        Affiche(plateau);
        RechargeDepuisUnClic(plateau, plateau.CmdAbout);
    }
    {
        FrmPartie partie;
        Affiche(partie);
        reponse_ = 7; // the defaults button's question, answered No
        RechargeDepuisUnClic(partie, partie.CmdDefaut);
    }
}
