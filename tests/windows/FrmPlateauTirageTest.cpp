#include "FrmJetons.h"

#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "EnvironnementTirage.h"
#include "PictureBox.h"
#include "ReponseFrmJetons.h"
#include "Sonde.h"
#include "partie/TextePioche.h"

#include <QApplication>
#include <QLabel>

namespace {
class FrmPlateauTirageTest : public EnvironnementTirage
{
};
} // namespace

TEST_F(FrmPlateauTirageTest, TheTilesLeftOnTheRackGoBackIntoThePoolSorted)
{
    // After a move that used the tiles of slots 1, 4, 5 and 6.
    FixePioche(QStringLiteral("ABZ"));
    const QString tags[] = {
        QStringLiteral("e"), QString(), QStringLiteral("s"), QStringLiteral("?"), QString(),
        QString(),           QString()};
    fenetre_.VideReglette();
    for (int k = 0; k < 7; ++k) {
        if (!tags[k].isEmpty())
            fenetre_.PoseSurReglette(k, tags[k], k);
    }
    fenetre_.CmdRAZ_Click();
    EXPECT_EQ(Pioche, QStringLiteral("?ABESZ"));
    EXPECT_EQ(fenetre_.LblLetReste->text(), QStringLiteral("\r\n?ABESZ"));
    EXPECT_EQ(Reglette(), QStringLiteral("......."));
    EXPECT_FALSE(fenetre_.Reglette.AUnJeton());
    for (const PictureBox* jeton : fenetre_.PicGamer) {
        EXPECT_FALSE(jeton->isVisible());
    }
    EXPECT_EQ(fenetre_.NbLettres, 6.0f);
}

TEST_F(FrmPlateauTirageTest, ARackEnteredAndReturnedLeavesTheWholeSetSorted)
{
    const QString tous = TousLesJetons();
    ReponseFrmJetons::Repond(QStringLiteral("?WAGONS"));
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(Reglette(), QStringLiteral("?wagons"));
    EXPECT_EQ(TousLesJetons(), tous);
    fenetre_.CmdRAZ_Click();
    EXPECT_EQ(TousLesJetons(), tous);
    EXPECT_EQ(Pioche, tous) << "the whole set, in the order of the codes";
    EXPECT_EQ(fenetre_.LblLetReste->text(), QStringLiteral("??AAAAAAAAABBCCDDDEEEEEEEEEEEEEEEF\r\n"
                                                           "FGGHHIIIIIIIIJKLLLLLMMMNNNNNNOOOOO\r\n"
                                                           "OPPQRRRRRRSSSSSSTTTTTTUUUUUUVVWXYZ"));
}

TEST_F(FrmPlateauTirageTest, TheSortOrdersByCodeShorterFirstEmptyLast)
{
    const struct
    {
        std::vector<QString> entrees, triees;
    } cas[] = {
        {{"S", "?", "E", "A", "?"}, {"?", "?", "A", "E", "S"}},
        {{"B", "", "A"}, {"A", "B", ""}},
        {{"AB", "B", "A", "a"}, {"A", "AB", "B", "a"}},
        {{"Z"}, {"Z"}},
        {{}, {}},
    };
    for (const auto& c : cas) {
        fenetre_.NbLettres = static_cast<float>(c.entrees.size());
        for (size_t i = 0; i < c.entrees.size(); ++i)
            fenetre_.Lettres[i + 1] = c.entrees[i];
        fenetre_.TriAlpha();
        std::vector<QString> triees(fenetre_.LettresTri.begin() + 1,
                                    fenetre_.LettresTri.begin() + 1 +
                                        static_cast<long>(c.entrees.size()));
        EXPECT_EQ(triees, c.triees);
    }
}

TEST_F(FrmPlateauTirageTest, AnEmptyPoolOpensNoDialogAndEndsTheDraws)
{
    FixePioche(QString());
    bool dialogue = false;
    // A dialog that opened all the same would hold the draw: closed, it lets the test go on.
    const Sonde garde([&] {
        if (auto* d = qobject_cast<FrmJetons*>(QApplication::activeModalWidget())) {
            dialogue = true;
            d->done(0);
        }
    });
    fenetre_.SubNouveauTirage();
    EXPECT_FALSE(dialogue);
    EXPECT_TRUE(PiocheVide);
    EXPECT_EQ(Reglette(), QStringLiteral("......."));
    EXPECT_FALSE(fenetre_.Reglette.AUnJeton());
    EXPECT_TRUE(fenetre_.PicWait->isVisible());
}

TEST_F(FrmPlateauTirageTest, TheGuideShowsItsTileEntryPagesOnceARun)
{
    EtapeInfo = 1;
    NumInfo = 0;
    ReponseFrmJetons::QuandOuvert([](FrmJetons& d) {
        EXPECT_EQ(EtapeInfo, 2) << "the dialog's page, 250 ms after it opened";
        EXPECT_EQ(NumInfo, 2);
        ReponseFrmJetons::Clique(d, QStringLiteral("GUIDAGE"));
        ReponseFrmJetons::Valide(d);
    });
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(EtapeInfo, 3) << "the page that follows the entry";
    EXPECT_EQ(NumInfo, 3);

    const auto rackSuivant = [this] {
        NumInfo = 0;
        fenetre_.CmdRAZ_Click();
        ReponseFrmJetons::Repond(QStringLiteral("ENCORES"));
        fenetre_.SubNouveauTirage();
    };
    rackSuivant();
    EXPECT_EQ(EtapeInfo, 3);
    EXPECT_EQ(NumInfo, 0);

    // Without help messages the guide stays where it is.
    OptMessages = QStringLiteral("Non");
    EtapeInfo = 1;
    rackSuivant();
    EXPECT_EQ(EtapeInfo, 1);
    EXPECT_EQ(NumInfo, 0);
}
