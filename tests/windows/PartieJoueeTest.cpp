#include "PartieDeTest.h"

#include "CommonGlobals.h"
#include "FrmBoiteD.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"
#include "Sonde.h"
#include "StepTimer.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <set>

namespace {
using PartieJoueeTest = PartieDeTest;
} // namespace

// A game played as a person plays it: "Débuter la partie", the rack entered, the suggestion
// laid tile by tile with the mouse, validated, the next rack entered, and again.
TEST_F(PartieJoueeTest, MovesFollowOneAnotherFromTheFirstRack)
{
    {
        ReponseFrmJetons::Repond(QStringLiteral("chatbbk"));
        const Sonde fermeBoite([] {
            if (FrmBoiteD* boite = DialogueOuvert<FrmBoiteD>())
                QTest::mouseClick(boite->CmdQ, Qt::LeftButton);
        });
        QTest::mouseClick(fenetre_.CmdNew, Qt::LeftButton);
    }
    const QString racksSuivants[] = {QStringLiteral("seeeeee"), QStringLiteral("heeeeee"),
                                     QStringLiteral("aeeeeee")};
    int score = 0;
    for (int coup = 1; coup <= 3; ++coup) {
        const std::optional<ClsWord> suggestion = fenetre_.MonPlateau->SubSortie(5);
        ASSERT_TRUE(suggestion.has_value()) << "move " << coup;
        const std::string& place = suggestion->Place();
        const bool horizontal = place[0] >= 'A';
        const int c = fenetre_.MonPlateau->SubColumn(place);
        const int r = fenetre_.MonPlateau->SubTrouverLigne(place);
        std::set<int> poses;
        for (int k = 0; k < static_cast<int>(suggestion->Express().size()); ++k) {
            const int x = horizontal ? c + k : c;
            const int y = horizontal ? r : r + k;
            if (!fenetre_.MonPlateau->SubCase(x, y).empty())
                continue;
            const QString lettre(QChar(suggestion->Express()[static_cast<size_t>(k)]));
            int i = 0;
            while (i < 7 &&
                   (poses.count(i) || fenetre_.Reglette.Tags[static_cast<size_t>(i)] != lettre))
                ++i;
            ASSERT_LT(i, 7) << "no tile " << lettre.toStdString() << " on the rack";
            poses.insert(i);
            Glisse(i, Case(x, y));
        }
        ASSERT_EQ(fenetre_.LblPts->text(), QString::number(suggestion->CountP()))
            << "the laid tiles score as the search scored them, move " << coup;
        CliqueValider(racksSuivants[coup - 1]);
        score += suggestion->CountP();
        EXPECT_EQ(fenetre_.LblPtsJoueur->text(), QString::number(score));
        EXPECT_EQ(fenetre_.Tour.NumTour, coup);
        EXPECT_EQ(fenetre_.TxtHisto->toPlainText().split(u'\n').size(), coup);
        EXPECT_EQ(fenetre_.MonPlateau->GetMot(place),
                  QString::fromLatin1(suggestion->Express()).toUpper().toStdString());
        EXPECT_EQ(TotalDesJetons(), 102) << "move " << coup;
        EXPECT_TRUE(WindowLock::IsEnabled(fenetre_));
        EXPECT_EQ(fenetre_.TimCligno->Interval(), fenetre_.Tour.NbCoupsTrouves != 0 ? 400 : 0);
    }
}
