/*
 * Tests the tile-entry dialog FrmJetons, which fenetre_.SubNouveauTirage opens to fill the rack
 * from the pool. Each test queues its answer first with ReponseFrmJetons, either a callback
 * through QuandOuvert or letters through Repond, because that answer runs while the dialog is
 * open. Clique picks tiles by letter and Valide confirms them. The checks then read the shared
 * game state the dialog updates: the pool string Pioche, JetonsTires and PosPioche for undo,
 * IndexMaxTirage, the rack as Reglette() shows it and the saved place JetonsLeft/JetonsTop.
 * FixePioche and CmdRAZ_Click set up a known pool or an empty rack between draws.
 */
#include "FrmJetons.h"

#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "EnvironnementTirage.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"
#include "partie/TextePioche.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest-spi.h>

#include <algorithm>

namespace {
class FrmJetonsTest : public EnvironnementTirage
{
};

QString Trie(QString texte)
{
    std::sort(texte.begin(), texte.end());
    return texte;
}

// The letters whose buttons are enabled, in button order.
QString LettresActives(const FrmJetons& d)
{
    QString lettres;
    for (int i = 1; i <= 27; ++i) {
        if (d.CmdJeton[static_cast<size_t>(i)]->isEnabled())
            lettres += d.CmdJeton[static_cast<size_t>(i)]->text();
    }
    return lettres;
}

const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ?");
} // namespace

TEST_F(FrmJetonsTest, AFullRackOfSevenFromTheWholePool)
{
    // All tiles in play, sorted. Before any draw this must equal the full pool built from
    // DistribJetons, and it must still equal it afterwards.
    const QString tousAvant = TousLesJetons();
    ASSERT_EQ(tousAvant, Trie(TextePioche::Construit(DistribJetons)));
    ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
        // 6090 x 2000 twips at 15 per pixel give 406 x 133 (2000 / 15 = 133.3).
        EXPECT_EQ(d.size(), QSize(406, 133));
        // Centred across, a third down: (15360 - 6090) / 2 and (11520 - 2000) / 3 twips.
        EXPECT_EQ(d.pos(), QPoint(309, 212));
        EXPECT_EQ(d.NbAChoisir, 7);
        // 0 with a full pool: Valider waits for exactly seven tiles.
        EXPECT_EQ(d.FinPioche, 0);
        EXPECT_EQ(LettresActives(d), alphabet);
        EXPECT_FALSE(d.CmdAnnuler->isEnabled());
        // Clique gets lower case here and upper case elsewhere, and either picks the same tile.
        ReponseFrmJetons::Clique(d, QStringLiteral("zebra?"));
        EXPECT_FALSE(d.CmdValider->isEnabled()) << "seven tiles are wanted";
        EXPECT_TRUE(d.CmdAnnuler->isEnabled());
        // 102 tiles less the six chosen: each choice leaves the pool at once, before Valider.
        EXPECT_EQ(Pioche.size(), 96);
        ReponseFrmJetons::Clique(d, QStringLiteral("e"));
        EXPECT_TRUE(d.CmdValider->isEnabled());
        EXPECT_EQ(LettresActives(d), QString()) << "seven chosen: no more letters";
        // ImgJ counts chosen tiles from 1, so slot 6 is the joker. ImgMod runs from 1 for A to 27
        // for the joker, so 5 is E.
        EXPECT_EQ(d.ImgJ[6]->pixmap().toImage(), d.ImgMod[27].toImage()) << "the joker's face";
        EXPECT_EQ(d.ImgJ[7]->pixmap().toImage(), d.ImgMod[5].toImage());
        // Undo removes the last tile chosen, so slot 7 empties and the count drops back below
        // seven.
        QTest::mouseClick(d.CmdAnnuler, Qt::LeftButton);
        EXPECT_TRUE(d.ImgJ[7]->pixmap().isNull());
        EXPECT_FALSE(d.CmdValider->isEnabled());
        // Z stays off because the pool had one Z and it is still chosen; the E is back.
        EXPECT_EQ(LettresActives(d), QString(alphabet).remove(u'Z')) << "the only Z is taken";
        ReponseFrmJetons::Clique(d, QStringLiteral("e"));
        ReponseFrmJetons::Valide(d);
    });
    fenetre_.SubNouveauTirage();

    // Index of the seventh tile, counted from 0.
    EXPECT_EQ(IndexMaxTirage, 6);
    EXPECT_EQ(Reglette(), QStringLiteral("zebra?e"));
    EXPECT_EQ(TousLesJetons(), tousAvant);
    // Seven fewer than 102. One E went to the rack, leaving 13, and one joker, leaving 1.
    EXPECT_EQ(Pioche.size(), 95);
    EXPECT_EQ(fenetre_.LblLetReste->text(), TextePioche::Affichage(Pioche));
    EXPECT_EQ(Pioche.count(u'E'), 13);
    EXPECT_EQ(Pioche.count(u'?'), 1);
    for (int k = 0; k < 7; ++k) {
        const PictureBox* jeton = fenetre_.PicGamer[static_cast<size_t>(k)];
        // Pion k ties rack slot k to its picture box, whose Tag holds that slot's letter.
        EXPECT_EQ(fenetre_.Reglette[static_cast<size_t>(k)].Pion, k);
        EXPECT_EQ(jeton->Tag, fenetre_.Reglette[static_cast<size_t>(k)].Lettre);
        EXPECT_TRUE(jeton->isVisible()) << k;
        // Rack pictures start at x = 578 and sit 36 pixels apart.
        EXPECT_EQ(jeton->pos(), QPoint(578 + 36 * k, 250)) << k;
    }
    // ImgLet counts from 0: 25 is Z and 26 is the joker, which shows blank.
    EXPECT_EQ(fenetre_.PicGamer[0]->Image(), fenetre_.ImgLet[25]->Image()) << "Z";
    EXPECT_EQ(fenetre_.PicGamer[5]->Image(), fenetre_.ImgLet[26]->Image()) << "the blank joker";
    EXPECT_TRUE(fenetre_.PicWait->isVisible()) << "the search follows";
    // The dialog's place is saved in twips: 309 and 212 pixels times 15.
    EXPECT_EQ(JetonsLeft, 309 * 15);
    EXPECT_EQ(JetonsTop, 212 * 15);
}

TEST_F(FrmJetonsTest, HowManyTilesTheSizeOfThePoolAsks)
{
    const struct
    {
        int pool;
        int nbAChoisir;
        int finPioche;
    } cas[] = {{102, 7, 0}, {14, 7, 0}, {13, 7, 1}, {8, 7, 1}, {7, 7, 0}, {5, 5, 0}};
    for (const auto& c : cas) {
        FrmPlateau fenetre;
        Affiche(fenetre);
        // The last c.pool tiles of the full pool, so the pool size is exact.
        Pioche = TextePioche::Construit(DistribJetons).right(c.pool);
        const QString tous = Trie(Pioche);
        int nbAChoisir = -1, finPioche = -1;
        QString valideApres; // "Valider" enabled after each choice: 1, blank 0
        ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
            nbAChoisir = d.NbAChoisir;
            finPioche = d.FinPioche;
            for (int n = 0; n < d.NbAChoisir; ++n) {
                // Always takes the pool's first tile, which exists whatever the pool holds.
                ReponseFrmJetons::Clique(d, Pioche.left(1));
                valideApres += d.CmdValider->isEnabled() ? u'1' : u'0';
            }
            ReponseFrmJetons::Valide(d);
        });
        fenetre.SubNouveauTirage();
        EXPECT_EQ(nbAChoisir, c.nbAChoisir) << c.pool;
        EXPECT_EQ(finPioche, c.finPioche) << c.pool;
        // With FinPioche 1 the string is "1111111". Otherwise only the last choice turns Valider
        // on, for example "00001" for a pool of 5.
        const QString attendu =
            c.finPioche == 1 ? QString(c.nbAChoisir, u'1') : QString(c.nbAChoisir - 1, u'0') + u'1';
        EXPECT_EQ(valideApres, attendu) << c.pool;
        EXPECT_EQ(Pioche.size(), c.pool - c.nbAChoisir) << c.pool;
        // Tiles move from pool to rack with none lost or doubled.
        EXPECT_EQ(TousLesJetons(fenetre), tous) << c.pool;
    }
}

TEST_F(FrmJetonsTest, TheEndOfPoolRuleLastsForTheLaterRacks)
{
    // Ten unseen tiles: one is enough, and the rule stays for the five left afterwards.
    FixePioche(QStringLiteral("AEEILNRSTU"));
    ReponseFrmJetons::Repond(QStringLiteral("T"));
    fenetre_.SubNouveauTirage();
    // Under the rule one tile is enough: t, then six empty slots.
    EXPECT_EQ(Reglette(), QStringLiteral("t......"));
    EXPECT_EQ(TousLesJetons(), QStringLiteral("AEEILNRSTU"));
    fenetre_.CmdRAZ_Click();
    FixePioche(QStringLiteral("AEILN"));
    ReponseFrmJetons::QuandOuvert([](FrmJetons& d) {
        EXPECT_EQ(d.NbAChoisir, 5);
        // Still 1 with five tiles, although a fresh pool of 5 gives 0: the rule carried over from
        // the earlier draw.
        EXPECT_EQ(d.FinPioche, 1);
        ReponseFrmJetons::Clique(d, QStringLiteral("N"));
        EXPECT_TRUE(d.CmdValider->isEnabled());
        ReponseFrmJetons::Clique(d, QStringLiteral("A"));
        QTest::mouseClick(d.CmdAnnuler, Qt::LeftButton);
        EXPECT_FALSE(d.CmdValider->isEnabled()) << "an undo disables it, one tile still chosen";
        ReponseFrmJetons::Clique(d, QStringLiteral("I"));
        ReponseFrmJetons::Valide(d);
    });
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(Reglette(), QStringLiteral("ni....."));
    // The pool AEILN less the N and the I.
    EXPECT_EQ(Pioche, QStringLiteral("AEL"));
}

TEST_F(FrmJetonsTest, ChoicesAndUndoFollowThePool)
{
    // A, B, A from AABC: each taken at its first place, each undo puts it back there.
    FixePioche(QStringLiteral("AABC"));
    ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
        EXPECT_EQ(LettresActives(d), QStringLiteral("ABC")) << "no joker left";
        const QString apres[] = {QStringLiteral("ABC"), QStringLiteral("AC"), QStringLiteral("C")};
        for (int n = 0; n < 3; ++n) {
            ReponseFrmJetons::Clique(d, QStringLiteral("ABA").mid(n, 1));
            EXPECT_EQ(Pioche, apres[n]);
            EXPECT_EQ(fenetre_.LblLetReste->text(), QStringLiteral("\r\n") + apres[n]);
        }
        EXPECT_EQ(LettresActives(d), QStringLiteral("C")) << "the last A and B are taken";
        // JetonsTires records each tile chosen, in order, for undo.
        EXPECT_EQ((std::array{JetonsTires[0], JetonsTires[1], JetonsTires[2]}),
                  (std::array{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));
        // PosPioche keeps the place, counted from 1, each tile had when taken: A first in AABC, B
        // second in ABC, A first in AC.
        EXPECT_EQ((std::array{PosPioche[0], PosPioche[1], PosPioche[2]}), (std::array{1, 2, 1}));
        const QString avant[] = {QStringLiteral("AC"), QStringLiteral("ABC"),
                                 QStringLiteral("AABC")};
        for (int n = 0; n < 3; ++n) {
            // Undos run last-first: A back at place 1 gives AC, B at place 2 gives ABC, and A at
            // place 1 gives AABC.
            QTest::mouseClick(d.CmdAnnuler, Qt::LeftButton);
            EXPECT_EQ(Pioche, avant[n]);
            EXPECT_EQ(fenetre_.LblLetReste->text(), QStringLiteral("\r\n") + avant[n]);
        }
        // Back to 0 with nothing chosen, and Annuler is off again.
        EXPECT_EQ(IndexMaxTirage, 0);
        EXPECT_FALSE(d.CmdAnnuler->isEnabled());
        EXPECT_EQ(LettresActives(d), QStringLiteral("ABC"));
        // Four tiles take the whole pool of four, so Valider is on without seven.
        ReponseFrmJetons::Clique(d, QStringLiteral("CABA"));
        ReponseFrmJetons::Valide(d);
    });
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(Reglette(), QStringLiteral("caba..."));
    EXPECT_EQ(TousLesJetons(), QStringLiteral("AABC"));
    EXPECT_EQ(Pioche, QString());
    // An empty pool still shows the leading line break.
    EXPECT_EQ(fenetre_.LblLetReste->text(), QStringLiteral("\r\n"));
}

TEST_F(FrmJetonsTest, TheLastTileOfALetterDisablesItsButtonUntilUndone)
{
    // Two Es and two jokers: each letter's button stays on until its last tile is chosen.
    FixePioche(QStringLiteral("AEEIOSTZ??"));
    ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
        EXPECT_EQ(LettresActives(d), QStringLiteral("AEIOSTZ?"));
        ReponseFrmJetons::Clique(d, QStringLiteral("E?"));
        EXPECT_EQ(LettresActives(d), QStringLiteral("AEIOSTZ?"));
        ReponseFrmJetons::Clique(d, QStringLiteral("E?"));
        EXPECT_EQ(LettresActives(d), QStringLiteral("AIOSTZ")) << "no E and no joker left";
        QTest::mouseClick(d.CmdAnnuler, Qt::LeftButton);
        // Undo returns the last choice first: the joker, then the E.
        EXPECT_EQ(LettresActives(d), QStringLiteral("AIOSTZ?"));
        QTest::mouseClick(d.CmdAnnuler, Qt::LeftButton);
        EXPECT_EQ(LettresActives(d), QStringLiteral("AEIOSTZ?"));
        ReponseFrmJetons::Clique(d, QStringLiteral("Z"));
        ReponseFrmJetons::Valide(d);
    });
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(Reglette(), QStringLiteral("e?z...."));
    EXPECT_EQ(Pioche, QStringLiteral("AEIOST?"));
    // The second E and the second joker are back in the pool, so nothing was lost across the
    // undos.
    EXPECT_EQ(TousLesJetons(), QStringLiteral("??AEEIOSTZ"));
}

TEST_F(FrmJetonsTest, QuittingAsksTheAbandonQuestion)
{
    // No: the dialog stays with its choices.
    reponse_ = 7;
    ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
        ReponseFrmJetons::Clique(d, QStringLiteral("KW"));
        const QString pioche = Pioche;
        QTest::mouseClick(d.CmdQ, Qt::LeftButton);
        // Quit asks one yes/no question, with no icon and the second button as default.
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text,
                  QStringLiteral("Voulez-vous abandonner la partie en cours ?   "));
        EXPECT_EQ(messages_[0].title, QStringLiteral("Ardoisine"));
        EXPECT_EQ(messages_[0].buttons, MessageBox::Buttons::YesNo);
        EXPECT_EQ(messages_[0].icon, MessageBox::Icon::None);
        EXPECT_EQ(messages_[0].defaultButton, 2);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Pioche, pioche);
        // The two tiles chosen before quitting stay chosen.
        EXPECT_EQ(IndexMaxTirage, 2);
        ReponseFrmJetons::Clique(d, QStringLiteral("XYZAA"));
        ReponseFrmJetons::Valide(d);
    });
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(Reglette(), QStringLiteral("kwxyzaa"));
    EXPECT_TRUE(fins_.empty());
    // Answering no writes no settings.
    EXPECT_TRUE(LitFichier(QStringLiteral("Option.ret")).empty());

    // Yes: the settings are written and the program ends; the rack stays as it was.
    fenetre_.CmdRAZ_Click();
    messages_.clear();
    reponse_ = 6;
    // OptSon 0 appears as SonNo in the file below.
    OptSon = 0;
    ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
        ReponseFrmJetons::Clique(d, QStringLiteral("E"));
        QTest::mouseClick(d.CmdQ, Qt::LeftButton);
    });
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_EQ(fins_, std::vector<int>{0});
    EXPECT_FALSE(fenetre_.isVisible()) << "the game window is hidden";
    // One setting per line with \r\n breaks. Help comes first, "Oui" here.
    EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")),
              "Oui\r\n3\r\n120\r\nSonNo\r\nDureeYes\r\nImg plateau 2\r\nDef mots 23 1\r\n"
              "Encadrement 1\r\nResolutionE 0\r\n");
    // The chosen E never reaches the rack.
    EXPECT_EQ(Reglette(), QStringLiteral("......."));
    EXPECT_FALSE(fenetre_.PicWait->isVisible()) << "nothing more runs";
}

TEST_F(FrmJetonsTest, OnlyItsOwnButtonsEndTheDialog)
{
    ReponseFrmJetons::QuandOuvert([&](FrmJetons& d) {
        ReponseFrmJetons::Clique(d, QStringLiteral("MOTS"));
        // close() returns false because the dialog refuses the close event.
        EXPECT_FALSE(d.close()) << "a close from the system is refused";
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(IndexMaxTirage, 4);
        // Info opens page 10 of the information box over the dialog.
        QTest::mouseClick(d.CmdInfo, Qt::LeftButton);
        EXPECT_EQ(pages_.empty() ? 0 : pages_.back().numInfo, 10);
        EXPECT_EQ(NumInfo, 0) << "closed from its second page";
        EXPECT_TRUE(d.isVisible()) << "the information page leaves the dialog open";
        // Once the box is gone, the focus goes back to Foc.
        EXPECT_EQ(d.focusWidget(), d.Foc) << "the focus is parked out of sight";
        EXPECT_EQ(AtteintsHorsDeVue(d, &d, d.Foc, 40), std::vector<QWidget*>{});
        ReponseFrmJetons::Clique(d, QStringLiteral("EAU"));
        // The four tiles chosen before Info are kept: MOTS plus EAU.
        ReponseFrmJetons::Valide(d);
    });
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(Reglette(), QStringLiteral("motseau"));
}

TEST_F(FrmJetonsTest, TheDialogReopensWhereItWasLeft)
{
    // Empties the rack, opens the dialog, runs avant, then always takes ABCDEFG and validates, so
    // every round ends the same way.
    const auto entre = [this](const std::function<void(FrmJetons&)>& avant) {
        fenetre_.CmdRAZ_Click();
        ReponseFrmJetons::QuandOuvert([avant](FrmJetons& d) {
            avant(d);
            ReponseFrmJetons::Clique(d, QStringLiteral("ABCDEFG"));
            ReponseFrmJetons::Valide(d);
        });
        fenetre_.SubNouveauTirage();
    };
    QPoint place;
    entre([&](FrmJetons& d) {
        // When the window system moves the window itself, the drag below would not move the
        // dialog, so the test is skipped. GTEST_SKIP returns only from this lambda, which leaves
        // place at (0, 0).
        if (d.windowHandle()->startSystemMove())
            GTEST_SKIP() << "the window system moves windows itself here";
        // Dragged by its instruction, then by its background.
        const QPoint depart = d.pos();
        // The instruction and its parent each take one drag of (-40, 30) with the right button, so
        // the two moves add up.
        for (QWidget* poignee : {static_cast<QWidget*>(d.Lbl), d.Lbl->parentWidget()}) {
            const QPoint local(5, 5);
            const QPoint global = poignee->mapToGlobal(local);
            QMouseEvent appui(QEvent::MouseButtonPress, local, global, Qt::RightButton,
                              Qt::RightButton, Qt::NoModifier);
            QCoreApplication::sendEvent(poignee, &appui);
            QMouseEvent mouvement(QEvent::MouseMove, local, global + QPoint(-40, 30), Qt::NoButton,
                                  Qt::RightButton, Qt::NoModifier);
            QCoreApplication::sendEvent(poignee, &mouvement);
            QMouseEvent relache(QEvent::MouseButtonRelease, local, global + QPoint(-40, 30),
                                Qt::RightButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(poignee, &relache);
        }
        // Two drags of (-40, 30) each.
        EXPECT_EQ(d.pos(), depart + QPoint(-80, 60));
        place = d.pos();
    });
    // Only set when the drag ran; a skip leaves (0, 0).
    if (place.isNull())
        return;
    // The place is saved in twips, at 15 per pixel.
    EXPECT_EQ(JetonsLeft, place.x() * 15);
    EXPECT_EQ(JetonsTop, place.y() * 15);
    entre([&](FrmJetons& d) { EXPECT_EQ(d.pos(), place); });

    // Left at the top edge: 0 means not set, the next opening is a third down again.
    entre([](FrmJetons& d) { d.move(d.x(), 0); });
    EXPECT_EQ(JetonsTop, 0);
    // x is kept, and y is back at 212, the third-down default from the first test.
    entre([&](FrmJetons& d) { EXPECT_EQ(d.pos(), QPoint(place.x(), 212)); });
}

TEST_F(FrmJetonsTest, AnAnswerWaitsForItsDialogWhateverTheEventLoopRunsBefore)
{
    // Queued before any event runs, and it must still go to the dialog that opens later.
    ReponseFrmJetons::Repond(QStringLiteral("CHATONS"));
    // Pending events run before the dialog opens, as a loaded machine's search lets them run.
    QCoreApplication::processEvents();
    fenetre_.SubNouveauTirage();
    EXPECT_EQ(Reglette(), QStringLiteral("chatons"));
}

TEST_F(FrmJetonsTest, AnAnswerThatCannotBeGivenFailsTheTestAndEndsTheDialog)
{
    // Each block must raise one non-fatal failure containing the given text. Here the dialog is
    // left open, since Clique is called without Valide.
    EXPECT_NONFATAL_FAILURE(
        {
            ReponseFrmJetons::QuandOuvert(
                [](FrmJetons& d) { ReponseFrmJetons::Clique(d, QStringLiteral("A")); });
            fenetre_.SubNouveauTirage();
        },
        "was left open");
    // A draw with no answer queued.
    EXPECT_NONFATAL_FAILURE(fenetre_.SubNouveauTirage(), "with no answer waiting");
    // An answer queued with no dialog to take it, reported by Verifie.
    EXPECT_NONFATAL_FAILURE(
        {
            ReponseFrmJetons::Repond(QStringLiteral("A"));
            ReponseFrmJetons::Verifie();
        },
        "no tile-entry dialog opened");
}
