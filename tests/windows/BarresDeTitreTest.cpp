#include "EnvironnementJeu.h"
#include "FrmAbout.h"
#include "FrmBest.h"
#include "FrmBoiteD.h"
#include "FrmBoiteI.h"
#include "FrmEcranResol.h"
#include "FrmFini.h"
#include "FrmMail.h"
#include "FrmPartie.h"
#include "FrmPlateau.h"

#include <functional>
#include <memory>

namespace {
class BarresDeTitreTest : public EnvironnementJeu
{
};
} // namespace

// What each window asks the window manager for: the buttons of its design, never a minimise or
// maximise box (a minimised modal box takes the whole program off the screen with it).
TEST_F(BarresDeTitreTest, EachWindowAsksForTheButtonsOfItsDesignOnly)
{
    FrmPlateau plateau;
    const struct
    {
        const char* nom;
        std::function<std::unique_ptr<QWidget>()> cree;
        bool titre, caseFermeture;
    } cas[] = {
        {"result box", [&] { return std::make_unique<FrmBoiteD>(plateau); }, true, true},
        {"information box", [&] { return std::make_unique<FrmBoiteI>(&plateau); }, true, true},
        {"Fin de la partie", [&] { return std::make_unique<FrmFini>(&plateau); }, true, false},
        {"best games", [&] { return std::make_unique<FrmBest>(&plateau); }, true, true},
        {"display check", [] { return std::make_unique<FrmEcranResol>(); }, true, true},
        {"e-mail form", [] { return std::make_unique<FrmMail>(); }, true, false},
        {"about box", [&] { return std::make_unique<FrmAbout>(plateau); }, false, false},
        {"new game", [] { return std::make_unique<FrmPartie>(); }, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Qt::WindowFlags drapeaux = c.cree()->windowFlags();
        EXPECT_EQ(drapeaux & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_EQ(drapeaux.testFlag(Qt::WindowTitleHint), c.titre);
        EXPECT_EQ(drapeaux.testFlag(Qt::FramelessWindowHint), !c.titre);
        // Without it Qt would add the platform's usual buttons to those asked for.
        EXPECT_EQ(drapeaux.testFlag(Qt::CustomizeWindowHint), c.titre);
        EXPECT_EQ(drapeaux.testFlag(Qt::WindowCloseButtonHint), c.caseFermeture);
        EXPECT_FALSE(drapeaux.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(drapeaux.testFlag(Qt::WindowMaximizeButtonHint));
    }
}
