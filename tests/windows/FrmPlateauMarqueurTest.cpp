#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "EnvironnementJeu.h"
#include "FrmPlateau.h"
#include "Ligne.h"
#include "StepTimer.h"

#include <QLabel>
#include <QTest>

#include <vector>

namespace {
// Row index of a row letter.
int IndexLigne(const QString& lettre)
{
    return lettre.at(0).unicode() - 'A';
}

class FrmPlateauMarqueurTest : public EnvironnementJeu
{
protected:
    void SetUp() override
    {
        EnvironnementJeu::SetUp();
        Affiche(fenetre_);
    }

    // The marker's visibility after each tick of a blink started as a search starts it; `apres`
    // acts after the tick of the given number (1 for the first).
    std::vector<bool> Clignote(const std::function<void(int)>& apres = {})
    {
        std::vector<bool> vus;
        const auto connexion = QObject::connect(fenetre_.TimCligno, &StepTimer::Timer, [&] {
            vus.push_back(fenetre_.ImgXY->isVisible());
            if (apres)
                apres(static_cast<int>(vus.size()));
        });
        fenetre_.Cligno = 0;
        fenetre_.TimCligno->SetInterval(400);
        // Longer than any blink: four ticks of 400 ms; a tick after the last would be recorded.
        temps_.Avance(3);
        EXPECT_EQ(fenetre_.TimCligno->Interval(), 0);
        QObject::disconnect(connexion);
        return vus;
    }

    FrmPlateau fenetre_;
};
} // namespace

TEST_F(FrmPlateauMarqueurTest, TheMarkerStandsOnTheSquareAndTheGuideLinesStopAtItsCell)
{
    fenetre_.Tour.NumTour = 3;
    const struct
    {
        QString colonne, ligne;
        QPoint marqueur;
        bool verticale, horizontale; // LinVx, LinVy shown
    } cas[] = {
        // left 36 (c - 1) - 1.5 and top 36 r - 0.5, halves to the even pixel
        {QStringLiteral("8"), QStringLiteral("H"), {250, 252}, true, true},
        {QStringLiteral("1"), QStringLiteral("A"), {-2, 0}, false, false},
        {QStringLiteral("15"), QStringLiteral("O"), {502, 504}, true, true},
        {QStringLiteral("1"), QStringLiteral("F"), {-2, 180}, true, false},
        {QStringLiteral("12"), QStringLiteral("A"), {394, 0}, false, true},
        {QStringLiteral("2"), QStringLiteral("B"), {34, 36}, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE((c.colonne + c.ligne).toStdString());
        fenetre_.SubPositionSolution(c.colonne.toInt(), IndexLigne(c.ligne));
        EXPECT_TRUE(fenetre_.ImgXY->isVisible());
        EXPECT_EQ(fenetre_.ImgXY->pos(), c.marqueur);
        EXPECT_EQ(fenetre_.LinVx->isVisible(), c.verticale);
        EXPECT_EQ(fenetre_.LinVy->isVisible(), c.horizontale);
        const int x = 36 * (c.colonne.toInt() - 1), y = 36 * (c.ligne.at(0).unicode() - 'A');
        if (c.verticale) {
            EXPECT_EQ(fenetre_.LinVx->Points(), QLine(x + 19, 5, x + 19, y));
        }
        if (c.horizontale) {
            EXPECT_EQ(fenetre_.LinVy->Points(), QLine(5, y + 19, x, y + 19));
        }
    }
}

TEST_F(FrmPlateauMarqueurTest, OnTheFirstMoveTheStartSquareTellsTheDirection)
{
    const struct
    {
        int numTour;
        QString colonne, ligne;
        uint8_t avant, apres;
    } cas[] = {
        {0, QStringLiteral("8"), QStringLiteral("B"), 0, 1},
        {0, QStringLiteral("4"), QStringLiteral("H"), 1, 0},
        {0, QStringLiteral("8"), QStringLiteral("H"), 0, 0},
        {0, QStringLiteral("8"), QStringLiteral("H"), 1, 1},
        {1, QStringLiteral("8"), QStringLiteral("B"), 0, 0},
        {1, QStringLiteral("4"), QStringLiteral("H"), 1, 1},
    };
    for (const auto& c : cas) {
        fenetre_.Tour.NumTour = c.numTour;
        SensMeilleur = c.avant;
        fenetre_.SubPositionSolution(c.colonne.toInt(), IndexLigne(c.ligne));
        EXPECT_EQ(SensMeilleur, c.apres) << c.numTour << (c.colonne + c.ligne).toStdString();
    }
}

TEST_F(FrmPlateauMarqueurTest, WithoutFramingNothingIsPlaced)
{
    OptEncadrement = 0;
    fenetre_.Tour.NumTour = 0;
    SensMeilleur = 0;
    fenetre_.SubPositionSolution(8, IndexLigne(QStringLiteral("B")));
    EXPECT_FALSE(fenetre_.ImgXY->isVisible());
    EXPECT_FALSE(fenetre_.LinVx->isVisible());
    EXPECT_EQ(fenetre_.ImgXY->pos(), QPoint(288, 104)) << "its design place";
    EXPECT_EQ(SensMeilleur, 0);

    // The blink that follows a search keeps it hidden rather than showing an earlier place.
    EXPECT_EQ(Clignote(), std::vector<bool>{false});
    EXPECT_FALSE(fenetre_.ImgXY->isVisible());
}

TEST_F(FrmPlateauMarqueurTest, TheBlinkChangesFourTimesAndEndsVisible)
{
    fenetre_.ImgXY->show();
    std::vector<int> intervalles;
    const std::vector<bool> vus =
        Clignote([&](int) { intervalles.push_back(fenetre_.TimCligno->Interval()); });
    EXPECT_EQ(vus, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(intervalles, (std::vector<int>{400, 400, 400, 0}));
    EXPECT_EQ(fenetre_.Cligno, 0);
}

TEST_F(FrmPlateauMarqueurTest, ADropOrAnEmptyPoolStopsTheBlinkWithTheMarkerHidden)
{
    // A tile dropped after the second change, the marker visible, hides it and asks the blink
    // to stop: the next tick does not show it again.
    fenetre_.ImgXY->show();
    const std::vector<bool> arretee = Clignote([&](int tic) {
        if (tic == 2) {
            fenetre_.ImgXY->hide();
            fenetre_.Cligno = 9;
        }
    });
    EXPECT_EQ(arretee, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(fenetre_.ImgXY->isVisible());
    EXPECT_EQ(fenetre_.Cligno, 0);

    fenetre_.ImgXY->show();
    PiocheVide = true;
    EXPECT_EQ(Clignote(), std::vector<bool>{false});
}
