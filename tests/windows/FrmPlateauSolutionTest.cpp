/*
 * Checks the result box that the game window opens after searching a rack. It covers the best
 * move's word, position and points, the summary left in LblIndic once the box closes, and the
 * marker arrow. It also covers the hourglass and disabled window during the search, the
 * no-placement notice, the short-word definition with its check box, the box's layout and the keys
 * that close it. Each expected move comes from RechercheDeReference, which runs the engine's
 * search on its own ClsPlateau after seeding the random source the same way, so both draw the same
 * sequence. Cherche returns a VueBoiteD snapshot of the box, and its optional action works on the
 * open FrmBoiteD.
 */
#include "CheckBox.h"
#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "EnvironnementPartie.h"
#include "Hasard.h"
#include "Ligne.h"
#include "PictureBox.h"
#include "Sonde.h"
#include "TirageDeTest.h"
#include "Twips.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"
#include "lexicon/ClsDico.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
class FrmPlateauSolutionTest : public EnvironnementPartie
{
};

// The best move of the engine's own search of `tirage` on a board laid out as `prepare` does.
struct Attendu
{
    // The count TrouveSolution returns; zero leaves every other field at its default.
    int32_t nbCoups = 0;
    std::string mot, place;
    int points = 0;
    // SensMeilleur after the search: 0 reads as horizontal, anything else as vertical.
    int sens = 0;
};

Attendu RechercheDeReference(const std::string& tirage, uint32_t graine,
                             const std::function<void(ClsPlateau&)>& prepare = {})
{
    ClsPlateau plateau;
    if (prepare)
        prepare(plateau);
    // Seeded right before the search, as each test seeds before Cherche, so both searches draw
    // alike.
    SemeHasard(graine);
    Attendu attendu;
    attendu.nbCoups = plateau.TrouveSolution(tirage);
    // SubSortie(5) may be null; then only nbCoups is filled.
    if (const auto w = plateau.SubSortie(5)) {
        attendu.mot = w->Express();
        attendu.place = w->Place();
        attendu.points = w->CountP();
        // SensMeilleur is a global set by the search, read here before another search overwrites
        // it.
        attendu.sens = SensMeilleur;
    }
    return attendu;
}

QString Majuscules(const std::string& mot)
{
    // The engine's words are byte strings; they are upper-cased to match the box and the summary.
    return QString::fromLatin1(mot).toUpper();
}
} // namespace

TEST_F(FrmPlateauSolutionTest, ShowsTheBestMoveOfTheRackInTheBoxThenInTheSummary)
{
    const struct
    {
        QString tags;       // the rack's tile pictures
        std::string tirage; // the rack string the search gets
    } cas[] = {
        {QStringLiteral("maisons"), "maisons"},
        {QStringLiteral("chats"), "chats"},
        {QStringLiteral("r?tinea"), "r?tinea"},
        {QStringLiteral("zeBu"), "ze?u"}, // a joker given a letter counts as a joker
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tags.toStdString());
        // Reference first, seeded with 11; then the window searches a fresh board at round 0 under
        // the same seed.
        const Attendu attendu = RechercheDeReference(c.tirage, 11);
        ASSERT_GT(attendu.nbCoups, 0);
        fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
        fenetre_.Tour.NumTour = 0;
        PoseTirage(fenetre_, c.tags);
        SemeHasard(11);
        const VueBoiteD vue = Cherche();

        EXPECT_EQ(fenetre_.Tour.NbCoupsTrouves, attendu.nbCoups);
        const QString mot = Majuscules(attendu.mot);
        // The first move runs along row H or down column 8: the row letter comes first.
        const bool vertical = attendu.sens != 0;
        const QString place = QString::fromStdString(attendu.place);
        // A vertical place such as 8F splits into column 8 and row F, and a horizontal H4 into row
        // H and column 4. The box then reads H-4 followed by two spaces and Horizontal, because
        // sens starts with its own space.
        const QString colonne = vertical ? place.chopped(1) : place.mid(1);
        const QString ligne = vertical ? place.right(1) : place.left(1);
        const QString sens = vertical ? QStringLiteral(" Vertical") : QStringLiteral(" Horizontal");
        EXPECT_EQ(vue.ouvertures, 1);
        EXPECT_EQ(vue.titre, QStringLiteral("Ardoisine"));
        // Centred across a 1024 x 768 screen, a quarter of the free height down (twips).
        EXPECT_EQ(vue.coin, QPoint(Twips::ToPixels((15360 - 323 * 15) / 2.0),
                                   Twips::ToPixels((11520 - 113 * 15) / 4.0)));
        EXPECT_TRUE(vue.resultats);
        EXPECT_FALSE(vue.messageVisible);
        EXPECT_EQ(vue.mot, mot);
        EXPECT_EQ(vue.position, ligne + u'-' + colonne + u' ' + sens);
        EXPECT_EQ(vue.points, QString::number(attendu.points));
        EXPECT_TRUE(vue.plateauActif) << "the box enables the game window";
        EXPECT_EQ(vue.indic, QString()) << "emptied while the box is open";
        // Three lines joined by \r\n; here only one space separates the column from the direction.
        EXPECT_EQ(fenetre_.LblIndic->text(),
                  QStringLiteral("Solution: ") + mot + QStringLiteral("\r\nPosition: ") + ligne +
                      u'-' + colonne + sens + QStringLiteral("\r\nNombre de points: ") +
                      QString::number(attendu.points));
        EXPECT_FALSE(fenetre_.LblIndic->font().bold());
        EXPECT_EQ(fenetre_.LblSolution->text(), mot);
        EXPECT_EQ(SensMeilleur, attendu.sens);
        EXPECT_FALSE(fenetre_.PicWait->isVisible());
        EXPECT_FALSE(fenetre_.PicDef->isVisible());
        EXPECT_TRUE(WindowLock::IsEnabled(fenetre_));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
        EXPECT_TRUE(fenetre_.ImgXY->isVisible());
        // The marker's picture must equal the classic arrow of the move's direction, pixel for
        // pixel.
        const QLabel* fleche = vertical ? fenetre_.ImgClassicVer : fenetre_.ImgClassicHor;
        EXPECT_EQ(fenetre_.ImgXY->pixmap().toImage(), fleche->pixmap().toImage());
        // Showing a move lays no tile, so every square is still empty.
        for (int x = 0; x < 15; ++x)
            for (int y = 0; y < 15; ++y)
                ASSERT_EQ(fenetre_.MonPlateau->SubCase(x, y), "") << "the board stays empty";
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmPlateauSolutionTest, TheSearchRunsUnderTheHourglassWithTheGameWindowDisabled)
{
    // Three words and two jokers: the search takes long enough to be watched.
    TroisMots(*fenetre_.MonPlateau);
    // Round 2 is past the first move.
    fenetre_.Tour.NumTour = 2;
    PoseTirage(fenetre_, QStringLiteral("rest??e"));
    fenetre_.PicDef->show();
    int vus = 0, sablier = 0, actif = 0;
    // Each time the probe fires during the search, it records whether the hourglass override
    // cursor is up and whether the window is enabled. Every sample must show the hourglass, and
    // none an enabled window.
    const Sonde sonde(
        [&] {
            if (!fenetre_.MonPlateau->SubCherche())
                return;
            ++vus;
            const QCursor* curseur = QApplication::overrideCursor();
            sablier += curseur && curseur->shape() == Qt::WaitCursor;
            actif += WindowLock::IsEnabled(fenetre_);
        },
        0);
    const VueBoiteD vue = Cherche();
    ASSERT_GT(vus, 0);
    EXPECT_EQ(sablier, vus);
    EXPECT_EQ(actif, 0);
    EXPECT_FALSE(fenetre_.PicDef->isVisible());
    EXPECT_EQ(vue.ouvertures, 1);
    // Same three words and rack, seeded with 1, for the expected word and points.
    const Attendu attendu = RechercheDeReference("rest??e", 1, TroisMots);
    // Past the first move the window asks for the best move alone: one move stored.
    ASSERT_GT(attendu.nbCoups, 0);
    EXPECT_EQ(fenetre_.Tour.NbCoupsTrouves, 1);
    EXPECT_EQ(vue.mot, Majuscules(attendu.mot));
    EXPECT_EQ(vue.points, QString::number(attendu.points));
}

TEST_F(FrmPlateauSolutionTest, ARackWithoutPlacementShowsTheNoticeAndLeavesTheSummaryEmpty)
{
    PoseTirage(fenetre_, QStringLiteral("qq"));
    fenetre_.Tour.NumTour = 3;
    // Set beforehand; with no word found, it must survive the search.
    fenetre_.LblSolution->setText(QStringLiteral("AVANT"));
    fenetre_.ImgXY->hide();
    const VueBoiteD vue = Cherche();
    EXPECT_EQ(fenetre_.Tour.NbCoupsTrouves, 0);
    EXPECT_EQ(vue.ouvertures, 1);
    EXPECT_FALSE(vue.resultats);
    EXPECT_TRUE(vue.messageVisible);
    EXPECT_EQ(vue.message, QStringLiteral("Pas de solution possible."));
    // The notice shows in LblIndic only while the box is open.
    EXPECT_EQ(vue.indic, QStringLiteral("\r\nPas de solution possible."));
    EXPECT_EQ(fenetre_.LblIndic->text(), QString()) << "the notice leaves with the box";
    EXPECT_EQ(fenetre_.LblSolution->text(), QStringLiteral("AVANT"));
    EXPECT_FALSE(fenetre_.ImgXY->isVisible());
    EXPECT_FALSE(fenetre_.PicWait->isVisible());
}

TEST_F(FrmPlateauSolutionTest, AShortWordShowsItsDefinitionWhenTheOptionIsOn)
{
    const QString zut = QStringLiteral("Définition: interj. Exprime le dépit ou l'agacement.");
    const struct
    {
        QString tags;
        int option;
        QString mot;
        QString definition; // empty: the box keeps its design size
    } cas[] = {
        {QStringLiteral("zut"), 1, QStringLiteral("ZUT"), zut},
        {QStringLiteral("zut"), 0, QStringLiteral("ZUT"), {}},
        {QStringLiteral("chat"), 1, QStringLiteral("CHAT"), {}},
        {QStringLiteral("z?t"), 1, QStringLiteral("ZUT"), zut}, // zuT: looked up in upper case
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tags.toStdString() + " " + std::to_string(c.option));
        fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
        fenetre_.Tour.NumTour = 2;
        OptDefMots23 = c.option;
        PoseTirage(fenetre_, c.tags);
        const VueBoiteD vue = Cherche();
        EXPECT_EQ(vue.mot, c.mot);
        // A definition makes the box tall: 3060 twips is 204 pixels at 15 twips each. The check
        // box shows and the close button drops from 84 to 140.
        const bool grande = !c.definition.isEmpty();
        EXPECT_EQ(vue.definitionVisible, grande);
        EXPECT_EQ(vue.caseVisible, grande);
        if (grande) {
            EXPECT_EQ(vue.definition, c.definition);
            EXPECT_EQ(vue.hauteur, 204) << "3060 twips, frame included";
        } else {
            EXPECT_EQ(vue.client, QSize(323, 113)) << "the design size";
        }
        EXPECT_EQ(vue.hautFermer, grande ? 140 : 84);
    }
}

TEST_F(FrmPlateauSolutionTest, TheCheckBoxShowsItsWholeCaptionOnItsOneLine)
{
    PoseTirage(fenetre_, QStringLiteral("zut"));
    fenetre_.Tour.NumTour = 2;
    QString legende;
    int largeur = 0, place = -1;
    Cherche([&](FrmBoiteD& boite) {
        legende = boite.ChkShowDef->text();
        // The caption's measured width must fit within the width the control leaves beside its
        // box.
        largeur = QFontMetrics(boite.ChkShowDef->font()).horizontalAdvance(legende);
        place = boite.ChkShowDef->CaptionWidth();
    });
    EXPECT_EQ(legende,
              QStringLiteral("Ne pas afficher la définition des mots courts (2 et 3 lettres)."));
    EXPECT_LE(largeur, place) << "beside the box, within the 271 pixels of the control";
}

namespace {
// The right end of what `etiquette` draws, in its parent's pixels; -1 when it draws nothing.
int FinDuTrace(QLabel* etiquette)
{
    // Grabs what the label paints and takes the top-left pixel's grey as the background.
    const QImage image = etiquette->grab().toImage();
    const int fond = qGray(image.pixel(0, 0));
    // Scans columns from the right; the first pixel more than 60 grey levels off the background
    // marks the drawing's end, so faint pixels below that contrast do not count.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (std::abs(qGray(image.pixel(x, y)) - fond) > 60)
                return etiquette->x() + x;
    return -1;
}
} // namespace

TEST_F(FrmPlateauSolutionTest, TheCaptionsEndABlankBeforeTheFrameOfTheWord)
{
    PoseTirage(fenetre_, QStringLiteral("chat"));
    fenetre_.Tour.NumTour = 2;
    Cherche([](FrmBoiteD& boite) {
        // Sha1 is the frame the captions must end before.
        ASSERT_TRUE(boite.Sha1->isVisible());
        EXPECT_EQ(boite.Lbl[0]->text(), QStringLiteral("Meilleure suggestion: "));
        const int colon = FinDuTrace(boite.Lbl[0]);
        // The width of one space sets the least gap allowed: the colon must end more than half a
        // space before the frame.
        const int blanc = boite.Lbl[0]->fontMetrics().horizontalAdvance(u' ');
        EXPECT_GT(colon, boite.Lbl[0]->x());
        EXPECT_LT(colon, boite.Sha1->x() - blanc / 2) << "a visible gap before the frame";
        EXPECT_NEAR(FinDuTrace(boite.Lbl[2]), colon, 1) << "the colons stand one above the other";
        EXPECT_NEAR(FinDuTrace(boite.Lbl[4]), colon, 1);
    });
}

TEST_F(FrmPlateauSolutionTest, TheCheckBoxTurnsDefinitionsOffForGoodEvenClickedTwice)
{
    PoseTirage(fenetre_, QStringLiteral("zut"));
    fenetre_.Tour.NumTour = 2;
    const VueBoiteD vue = Cherche([](FrmBoiteD& boite) {
        // The first click turns OptDefMots23 off; the second must leave it off, so unchecking
        // cannot be undone from this box.
        QTest::mouseClick(boite.ChkShowDef, Qt::LeftButton);
        EXPECT_EQ(OptDefMots23, 0);
        QTest::mouseClick(boite.ChkShowDef, Qt::LeftButton);
        EXPECT_EQ(OptDefMots23, 0);
        EXPECT_TRUE(boite.isVisible()) << "the check box does not close the box";
    });
    // The open box keeps its definition shown; only the option changed.
    EXPECT_TRUE(vue.definitionVisible);
    EXPECT_EQ(OptDefMots23, 0);

    // The next search loads the box afresh: small, without the definition.
    fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
    // A new search with the option now off gives the small design size.
    const VueBoiteD suivante = Cherche();
    EXPECT_EQ(suivante.mot, QStringLiteral("ZUT"));
    EXPECT_FALSE(suivante.definitionVisible);
    EXPECT_EQ(suivante.client, QSize(323, 113));
}

TEST_F(FrmPlateauSolutionTest, EnterSpaceAndTheCloseBoxCloseTheResultBoxButEscDoesNot)
{
    const struct
    {
        const char* nom;
        std::function<void(FrmBoiteD&)> ferme;
    } cas[] = {
        {"Enter", [](FrmBoiteD& b) { QTest::keyClick(b.focusWidget(), Qt::Key_Return); }},
        {"Space", [](FrmBoiteD& b) { QTest::keyClick(b.focusWidget(), Qt::Key_Space); }},
        {"close box", [](FrmBoiteD& b) { b.close(); }},
    };
    PoseTirage(fenetre_, QStringLiteral("zut"));
    fenetre_.Tour.NumTour = 2;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        bool resteOuverte = false, fermee = false;
        fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
        Cherche([&](FrmBoiteD& boite) {
            // Focus starts on Foc, so Enter and Space go to it.
            EXPECT_EQ(boite.focusWidget(), static_cast<QWidget*>(boite.Foc));
            // Esc comes first and must leave the box open for the closing action that follows.
            QTest::keyClick(boite.focusWidget(), Qt::Key_Escape);
            resteOuverte = boite.isVisible();
            c.ferme(boite);
            fermee = !boite.isVisible();
        });
        EXPECT_TRUE(resteOuverte);
        EXPECT_TRUE(fermee);
    }
}

TEST_F(FrmPlateauSolutionTest, ThePlaceShowsTheRowLetterFirstWhateverTheDirection)
{
    // A one-word dictionary and a blocking letter leave one placement of "abc" from the a.
    Dico = std::make_unique<ClsDico>();
    // Loads ABC as the only word, so the board's a can only start ABC.
    ASSERT_TRUE(Dico->DictionaryOrg("ABC\r\n"));
    const struct
    {
        int x, y;         // the board's a
        int bx, by;       // the blocking letter
        QString position; // in the box
        QString resume;   // the summary's position line
    } cas[] = {
        {3, 7, 3, 8, QStringLiteral("H-4  Horizontal"), QStringLiteral("Position: H-4 Horizontal")},
        {3, 7, 4, 7, QStringLiteral("H-4  Vertical"), QStringLiteral("Position: H-4 Vertical")},
        {11, 2, 11, 3, QStringLiteral("C-12  Horizontal"),
         QStringLiteral("Position: C-12 Horizontal")},
        {11, 2, 12, 2, QStringLiteral("C-12  Vertical"), QStringLiteral("Position: C-12 Vertical")},
    };
    // With the a at (3, 7), a z at (3, 8) below it leaves only the row: ABC across from H-4. A z
    // at (4, 7) beside it leaves only the column. Index 3 is column 4 and index 7 is row H.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.position.toStdString());
        fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
        fenetre_.MonPlateau->SubCase(c.x, c.y, "a");
        fenetre_.MonPlateau->SubCase(c.bx, c.by, "z");
        fenetre_.MonPlateau->SubWordFirst(false);
        fenetre_.Tour.NumTour = 2;
        PoseTirage(fenetre_, QStringLiteral("bc"));
        const VueBoiteD vue = Cherche();
        ASSERT_EQ(fenetre_.Tour.NbCoupsTrouves, 1);
        EXPECT_EQ(vue.mot, QStringLiteral("ABC"));
        EXPECT_EQ(vue.position, c.position);
        // The summary's second line, after a split on \r\n, is the position, with one space where
        // the box has two.
        EXPECT_EQ(fenetre_.LblIndic->text().split(QStringLiteral("\r\n")).value(1), c.resume);
        // The marker stands on the a.
        EXPECT_EQ(fenetre_.ImgXY->pos(), QPoint(static_cast<int>(std::lrint(36 * c.x - 1.5)),
                                                static_cast<int>(std::lrint(36 * c.y - 0.5))));
    }
}
