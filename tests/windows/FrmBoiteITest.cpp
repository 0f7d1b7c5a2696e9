// The information box: each page's layout and texts, its two buttons and the help-off box.
#include "FrmBoiteI.h"

#include "CheckBox.h"
#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "FrmPlateau.h"
#include "PictureButton.h"
#include "Twips.h"
#include "WindowLock.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Fixture whose Montre opens one information page and hands the open box to a callback. The base's
// pages_ gets one entry per page shown, and the tests count those entries.
class FrmBoiteITest : public EnvironnementJeu
{
protected:
    // Shows page `page` over `parent` and lets `regarde` see the box as it comes up.
    void Montre(int page, QWidget* parent, std::function<void(FrmBoiteI&)> regarde)
    {
        // The page is passed through the global NumInfo, not as an argument, so it is set before
        // FrmBoiteI::Montre builds the box. Page 10 later resets it to 0 itself.
        NumInfo = page;
        // Stored before the call so the callback is in place when the modal box comes up. It runs
        // while the box is still open, which is why its checks can read visibility, texts and
        // geometry.
        repondeurInfo_ = std::move(regarde);
        FrmBoiteI::Montre(parent);
    }
};

// Every text below is compared exactly, so its \r\n breaks, doubled quotes and runs of spaces are
// part of what the box must show.
const QString rl = QStringLiteral("\r\n");
const QString corps1 =
    rl +
    "''Ardoisine'' est un logiciel qui trouvera pour vous le meilleur score qu'il est possible de "
    "réaliser lors d'un tirage au jeu de vocarel." +
    rl +
    "Cet utilitaire va reproduire à l'identique le plateau de jeu sur lequel vous jouez seul ou "
    "avec d'autres partenaires. Pour cela vous n'aurez qu'à lui indiquer les jetons piochés par "
    "les différents joueurs.";
const QString corps2 = "Vous venez de commencer une partie de vocarel." + rl +
                       "Pour que le programme puisse proposer une solution, vous devez "
                       "sélectionner les lettres qui correspondent aux jetons piochés par le "
                       "premier joueur.";
const QString corps3 = "Le programme va maintenant rechercher la meilleure solution possible.";
const QString corps4 =
    "Le meilleur mot trouvé est:" + rl + rl +
    "Pour placer ce mot, vous devez, à l'aide de la souris, faire glisser les jetons, du "
    "chevalet, vers le tableau de jeu." +
    rl + "La première lettre du mot sera positionnée sur la case fléchée en rouge." + rl +
    "Vous restez toute fois libre de placer un mot différent de celui qui est proposé.";
// The word and score match the LblSolution and LblPts values that the first test sets on the game
// window before showing page 5.
const QString corps5 = rl + "Le mot ''BOCAL'' a été validé et rapporte 24 points." + rl + rl +
                       "Pour continuer la partie, le joueur suivant doit indiquer au programme "
                       "les lettres qu'il a piochées.";
const QString corps10 =
    rl +
    "''Ardoisine'' est un logiciel qui trouvera pour vous le meilleur score qu'il   est possible "
    "de réaliser lors d'un tirage au jeu de vocarel." +
    rl +
    "En effet, cet utilitaire va reproduire à l'identique le plateau sur lequel vous jouez (seul "
    "ou avec d'autres partenaires)." +
    rl +
    "Il vous suffira d'indiquer, à chaque tour, les jetons piochés par les différents joueurs.";
// The second screen of page 10, reached with the first click on CmdQ.
const QString noter =
    rl + rl + "- Le jeton du joker est représenté" + rl + "par le point d'interrogation '' ? ''." +
    rl + rl + "- Une fois que les jetons ont été" + rl + "été sélectionnés, cliquez sur la" + rl +
    "commande '' Valider ''.              ";
// Heading shown in LblInfoBis on pages 1 and 10 only. The other cases expect LblInfoBis hidden,
// with its trailing spaces compared too.
const QString titre = QStringLiteral("Comment ça marche ?      ");
} // namespace

TEST_F(FrmBoiteITest, EachPageWithItsTextsAndControls)
{
    // With OptMessages at "Non", Affiche brings the game window up without its own page 1, so
    // pages_ counts only the five pages this loop opens.
    FrmPlateau jeu;
    OptMessages = QStringLiteral("Non");
    Affiche(jeu);
    jeu.LblSolution->setText(QStringLiteral("''BOCAL''"));
    jeu.LblPts->setText(QStringLiteral("24"));
    // One row per page: which optional controls are visible and what they read. A hidden label
    // counts as "", so a single comparison covers both states. Page 2 has its own test because it
    // places itself from a parent dialog.
    const struct
    {
        int page;
        QString titre;
        QString corps;
        bool coche;     // ChkInfo shown
        bool indice;    // LblInfoQuar shown
        QString motTer; // LblInfoTer, "" when hidden
        int hauteur;    // client height in pixels
    } cas[] = {
        {1, titre, corps1, false, true, "", 201},       {3, "", corps3, true, false, "", 201},
        {4, "", corps4, true, false, "''BOCAL''", 201}, {5, "", corps5, true, false, "", 201},
        {10, titre, corps10, false, false, "", 201},
    };
    for (const auto& c : cas) {
        // Stays false if the box never came up, which the check after Montre catches.
        bool vue = false;
        Montre(c.page, &jeu, [&](FrmBoiteI& boite) {
            vue = true;
            EXPECT_EQ(boite.windowTitle(), QStringLiteral("Informations"));
            EXPECT_TRUE(boite.isModal());
            EXPECT_EQ(boite.LblInfo->text(), c.corps) << c.page;
            EXPECT_EQ(boite.LblInfoBis->isVisible() ? boite.LblInfoBis->text() : "", c.titre);
            EXPECT_EQ(boite.ChkInfo->isVisible(), c.coche) << c.page;
            EXPECT_FALSE(boite.ChkInfo->isChecked());
            EXPECT_EQ(boite.LblInfoQuar->isVisible(), c.indice) << c.page;
            EXPECT_EQ(boite.LblInfoTer->isVisible() ? boite.LblInfoTer->text() : "", c.motTer);
            EXPECT_EQ(boite.CmdQ->text(), QStringLiteral("Fermer"));
            // The same 201 pixels on every page here; only page 2 is shorter.
            EXPECT_EQ(boite.height(), c.hauteur);
            // Centred across the 1024 x 768 screen, a quarter of the free height from the top.
            EXPECT_EQ(boite.pos(), QPoint(364, 142)) << c.page;
            // Pages without a heading stop here, so the placement checks below run for pages 1 and
            // 10 only.
            if (c.titre.isEmpty())
                return;
            EXPECT_EQ(boite.LblInfoBis->y(), boite.LblInfo->y() - 8) << "just above the body";
            EXPECT_FALSE(boite.LblInfoBis->font().bold());
        });
        EXPECT_TRUE(vue) << c.page;
    }
    // One recorded page per Montre call, even with help off.
    EXPECT_EQ(pages_.size(), 5u);
    // Showing pages does not by itself change the help setting.
    EXPECT_EQ(OptMessages, QStringLiteral("Non"));
}

TEST_F(FrmBoiteITest, PageFourAfterAFirstRackWithoutPlacementSaysThereIsNoWord)
{
    FrmPlateau jeu;
    OptMessages = QStringLiteral("Non");
    Affiche(jeu);
    // Guards the precondition: with no suggested word, page 4 must put its notice where the word
    // would go.
    ASSERT_EQ(jeu.LblSolution->text(), QString()) << "no word suggested in this load";
    Montre(4, &jeu, [](FrmBoiteI& boite) {
        EXPECT_EQ(boite.LblInfo->text(), corps4);
        ASSERT_TRUE(boite.LblInfoTer->isVisible());
        EXPECT_EQ(boite.LblInfoTer->text(), QStringLiteral("Pas de solution possible."));
        // Over the body's empty second line, at the body's size.
        const QFontMetrics mesures(boite.LblInfoTer->font());
        EXPECT_EQ(boite.LblInfoTer->font().pointSizeF(), boite.LblInfo->font().pointSizeF());
        // The notice's wrapped height at its own width must fit inside the label, so no line is
        // cut off. The 1000-pixel height only leaves room for the wrapping.
        EXPECT_LE(mesures
                      .boundingRect(QRect(0, 0, boite.LblInfoTer->width(), 1000), Qt::TextWordWrap,
                                    boite.LblInfoTer->text())
                      .height(),
                  boite.LblInfoTer->height())
            << "the whole notice shows";
        // corps4 has two breaks after "est:", so its second line is empty. Two line spacings below
        // the body's top is where its third line starts.
        EXPECT_LE(boite.LblInfoTer->geometry().bottom(),
                  boite.LblInfo->y() + 2 * QFontMetrics(boite.LblInfo->font()).lineSpacing())
            << "above the body's third line";
    });
    EXPECT_EQ(pages_.size(), 1u);
}

TEST_F(FrmBoiteITest, PageTwoStandsJustUnderTheTileEntryDialog)
{
    // Page 2 takes its vertical place from its parent's frame, so a plain dialog at a known
    // geometry is enough.
    QDialog tirage;
    tirage.setGeometry(200, 100, 400, 300);
    tirage.show();
    QRect cadre;
    Montre(2, &tirage, [&](FrmBoiteI& boite) {
        // Read while the box is up, after the parent has been shown and framed by the window
        // system.
        cadre = tirage.frameGeometry();
        EXPECT_EQ(boite.LblInfo->text(), corps2);
        EXPECT_FALSE(boite.ChkInfo->isVisible());
        EXPECT_FALSE(boite.LblInfoBis->isVisible());
        // 480 twips at 15 twips per pixel are 32 pixels, so the box is 169 pixels high instead of
        // 201.
        EXPECT_EQ(boite.height(), 201 - 32) << "480 twips less high";
        // The button moves up by the same 480 twips: 2580 - 480 = 2100 twips, which is 140 pixels.
        EXPECT_EQ(boite.CmdQ->y(), Twips::ToPixels(2580 - 480));
        EXPECT_EQ(boite.Fra->height(), Twips::ToPixels(2295) - 32);
        // QRect::bottom() is the last row inside the frame, hence the +1, followed by a 16-pixel
        // (240-twip) gap. x stays at the centred 364.
        EXPECT_EQ(boite.pos(), QPoint(364, cadre.bottom() + 1 + 16)) << "240 twips below it";
    });
    EXPECT_EQ(pages_.size(), 1u);
}

TEST_F(FrmBoiteITest, PageTenTakesTwoClicksToClose)
{
    // No parent and no game window: page 10 is shown on its own.
    Montre(10, nullptr, [](FrmBoiteI& boite) {
        // Esc and the close box neither close the box nor skip its second page.
        QTest::keyClick(&boite, Qt::Key_Escape);
        // close() goes through the close event, and the box stays up.
        boite.close();
        EXPECT_TRUE(boite.isVisible());
        EXPECT_EQ(NumInfo, 10);
        QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
        EXPECT_TRUE(boite.isVisible()) << "the first click shows the second page";
        // The first click sets NumInfo to 0 while the box switches to its second screen.
        EXPECT_EQ(NumInfo, 0);
        EXPECT_EQ(boite.LblInfoBis->text(), QStringLiteral("A noter:"));
        EXPECT_EQ(boite.LblInfo->text(), noter);
        EXPECT_TRUE(boite.LblInfo->alignment() & Qt::AlignHCenter);
        QTest::keyClick(&boite, Qt::Key_Escape);
        EXPECT_TRUE(boite.isVisible());
        QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
        EXPECT_FALSE(boite.isVisible()) << "the second click closes";
    });
    // With help messages off, page 10 still comes up.
    OptMessages = QStringLiteral("Non");
    // Page 10 does not depend on the help setting: the same two clicks close it.
    Montre(10, nullptr, [](FrmBoiteI& boite) {
        QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
        QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
        EXPECT_FALSE(boite.isVisible());
    });
    // Each showing of page 10 counts once, although each goes through two screens.
    EXPECT_EQ(pages_.size(), 2u);
}

TEST_F(FrmBoiteITest, APageOverTheDisabledGameWindowStillTakesTheUsersClick)
{
    // A validation disables the game window before it shows page 5: the box must not inherit
    // that state, or nobody could close it.
    FrmPlateau jeu;
    OptMessages = QStringLiteral("Oui");
    Affiche(jeu);
    // Disables the game window as a validation would, before the box opens over it.
    WindowLock::SetEnabled(jeu, false);
    bool fermee = false;
    Montre(5, &jeu, [&](FrmBoiteI& boite) {
        EXPECT_TRUE(boite.isEnabled());
        EXPECT_TRUE(boite.CmdQ->isEnabled());
        QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
        // Read inside the callback, so the box must already be hidden right after the click.
        fermee = !boite.isVisible();
    });
    EXPECT_TRUE(fermee);
}

TEST_F(FrmBoiteITest, TickingTheBoxTurnsHelpOffForTheNextPages)
{
    for (int page : {3, 4, 5}) {
        // Reset on each round, because ticking the box in the previous round left help off.
        OptMessages = QStringLiteral("Oui");
        Montre(page, nullptr, [](FrmBoiteI& boite) {
            // Ticking turns help off at once, not when the box closes.
            QTest::mouseClick(boite.ChkInfo, Qt::LeftButton);
            EXPECT_EQ(OptMessages, QStringLiteral("Non"));
            EXPECT_TRUE(boite.isVisible()) << "the open page stays";
            QTest::mouseClick(boite.ChkInfo, Qt::LeftButton);
            EXPECT_FALSE(boite.ChkInfo->isChecked());
            EXPECT_EQ(OptMessages, QStringLiteral("Non")) << "unticking does not turn help on";
            QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
            EXPECT_FALSE(boite.isVisible());
        });
    }
    // Help off: the game window opens without its introduction page, and the settings file
    // written at exit says so.
    pages_.clear();
    FrmPlateau jeu;
    Affiche(jeu);
    EXPECT_TRUE(pages_.empty());
    // With 6 as the answer to the quit question, the program exits and writes Option.ret. The
    // first line of that file holds the help setting.
    reponse_ = 6;
    QTest::mouseClick(jeu.CmdQuitte, Qt::LeftButton);
    EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")).substr(0, 5), "Non\r\n");
}

TEST_F(FrmBoiteITest, TheGameWindowOpensWithTheIntroductionBeforeItsHint)
{
    FrmPlateau jeu;
    // Starts as "?" so that a callback which never ran cannot pass the empty-hint check below.
    QString indication = QStringLiteral("?");
    // Set directly, not through Montre, because Affiche itself opens page 1.
    repondeurInfo_ = [&](FrmBoiteI& boite) {
        EXPECT_TRUE(jeu.isVisible()) << "after the window has become visible";
        indication = jeu.LblIndic->text();
        // Closing the page from inside the callback lets Affiche go on and write its hint.
        QTest::mouseClick(boite.CmdQ, Qt::LeftButton);
    };
    Affiche(jeu);
    ASSERT_EQ(pages_.size(), 1u);
    EXPECT_EQ(pages_[0].numInfo, 1);
    EXPECT_EQ(pages_[0].corps, corps1);
    EXPECT_EQ(indication, QString()) << "the hint is written when the page is closed";
    EXPECT_EQ(jeu.LblIndic->text(),
              QStringLiteral("Pour commencer,\r\ncliquez sur\r\n''Débuter une partie''."));
}
