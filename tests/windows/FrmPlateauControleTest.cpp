// The word-check tool of the game window, driven by the keyboard and the mouse.
#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "EnvironnementJeu.h"
#include "FrmPlateau.h"
#include "PictureButton.h"
#include "lexicon/ClsDico.h"
#include "lexicon/WordListFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// A definition of exactly 43 characters, and one of 44.
const std::string def43 = "interj. Exprime le doute ou l'indifference.";
// As the BOF and ZUT cases expect, a definition of up to 43 characters is shown after a leading
// line break, with the title label. At 44 characters it is shown from the top, without the title.
const std::string def44 = "interj. Exprime le depit, la colere, l'ennui";

class FrmPlateauControleTest : public EnvironnementJeu
{
protected:
    void SetUp() override
    {
        EnvironnementJeu::SetUp();
        ASSERT_EQ(def43.size(), 43u);
        ASSERT_EQ(def44.size(), 44u);
        // Dico holds the words of up to nine letters, and lengths 10 to 15 go into their own
        // per-length lists, so the checks below cover both stores.
        Dico = std::make_unique<ClsDico>();
        ASSERT_TRUE(Dico->DictionaryOrg("AA\r\nBOF\r\nKIF\r\nZUT\r\nABRICOT\r\nANTICIPER\r\n"));
        const std::pair<int, std::string> longs[] = {
            {10, "ABANDONNER\r\n"},    {11, "ABASOURDIES\r\n"},    {12, "ABATARDISSES\r\n"},
            {13, "ABATARDISSENT\r\n"}, {14, "ABATARDISSIONS\r\n"}, {15, "ABRACADABRANTES\r\n"}};
        for (const auto& [longueur, liste] : longs) {
            std::string erreur;
            ASSERT_TRUE(ChargeListeLongue(liste, longueur, *ListeDeLongueur(longueur), erreur));
        }
        // The last line is found like the others; KIF has no line.
        M23 = {"AA\xA7"
               "AA$n.m. Coul\xE9"
               "e de lave.",
               "\xA7$",
               "BOF\xA7"
               "BOF$" +
                   def43,
               "ZUT\xA7ZUT$" + def44};
        // The window must be active with the text box focused before any key is sent, since the
        // colours and the default button follow the focus.
        Affiche(fenetre_);
        fenetre_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre_));
        fenetre_.TxtCtrl->setFocus();
    }

    // Types `texte` into the box, key by key, as a person would (accented letters included).
    void Tape(const QString& texte)
    {
        // Each character goes as a press and a release with key code 0 and only the text set. The
        // box's filter therefore judges the character itself, accented letters included.
        for (QChar c : texte) {
            QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(fenetre_.TxtCtrl, &appui);
            QKeyEvent relache(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(fenetre_.TxtCtrl, &relache);
        }
    }
    void Efface()
    {
        // Selecting all and then pressing backspace clears the box through a key, so the counter
        // and the result line react as they would to any edit.
        fenetre_.TxtCtrl->selectAll();
        QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_Backspace);
    }
    QColor Encre(const QWidget* controle) const
    {
        return controle->palette().color(QPalette::WindowText);
    }

    FrmPlateau fenetre_;
};
} // namespace

TEST_F(FrmPlateauControleTest, ChecksWordsOfEveryLengthWithTheirDefinitions)
{
    // Known words get blue ink and unknown ones red. The panel shows only for words that have a
    // definition line: KIF exists without one, and the per-length words carry none here.
    const QString blanc = QString();
    const struct
    {
        QString tape;
        QString resultat;
        QColor couleur;
        bool panneau;
        bool titre;
        QString definition;
    } cas[] = {
        {"aa", "Le mot AA existe.", QColor(0, 0, 192), true, true, "\r\nn.m. Coulée de lave."},
        {"qx", "Le mot QX n'existe pas.", QColor(192, 0, 0), false, false, blanc},
        {"bof", "Le mot BOF existe.", QColor(0, 0, 192), true, true,
         "\r\n" + QString::fromStdString(def43)},
        {"ZuT", "Le mot ZUT existe.", QColor(0, 0, 192), true, false,
         QString::fromStdString(def44)},
        {"kif", "Le mot KIF existe.", QColor(0, 0, 192), false, false, blanc},
        {"zig", "Le mot ZIG n'existe pas.", QColor(192, 0, 0), false, false, blanc},
        {"AbRiCoT", "Le mot ABRICOT existe.", QColor(0, 0, 192), false, false, blanc},
        {"anticiper", "Le mot ANTICIPER existe.", QColor(0, 0, 192), false, false, blanc},
        {"anticipez", "Le mot ANTICIPEZ n'existe pas.", QColor(192, 0, 0), false, false, blanc},
        {"abandonner", "Le mot ABANDONNER existe.", QColor(0, 0, 192), false, false, blanc},
        {"abandonnez", "Le mot ABANDONNEZ n'existe pas.", QColor(192, 0, 0), false, false, blanc},
        {"Abracadabrantes", "Le mot ABRACADABRANTES existe.", QColor(0, 0, 192), false, false,
         blanc},
        {"abracadabrantex", "Le mot ABRACADABRANTEX n'existe pas.", QColor(192, 0, 0), false, false,
         blanc},
    };
    // Each word is typed into an emptied box. The counter must match its length before Enter
    // checks it, and the panel fields are compared only when the panel is expected.
    for (const auto& c : cas) {
        Efface();
        Tape(c.tape);
        EXPECT_EQ(fenetre_.TxtCtrl->text(), c.tape) << "typed as it is";
        EXPECT_EQ(fenetre_.LblN->text(), QString::number(c.tape.size()));
        QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_Return);
        EXPECT_EQ(fenetre_.LblA1->text(), c.resultat);
        EXPECT_EQ(Encre(fenetre_.LblA1), c.couleur) << c.tape.toStdString();
        EXPECT_EQ(!fenetre_.PicDef->isHidden(), c.panneau) << c.tape.toStdString();
        if (c.panneau) {
            EXPECT_EQ(!fenetre_.LblDef->isHidden(), c.titre) << c.tape.toStdString();
            EXPECT_EQ(fenetre_.LblShowDef->text(), c.definition);
        }
    }
    // A 16th letter is refused and changes nothing; backspace works and clears the result line.
    Tape("s");
    // With 15 letters already in the box, the extra s is dropped and the last result stays. The
    // backspace that follows empties the result line.
    EXPECT_EQ(fenetre_.LblA1->text(), QStringLiteral("Le mot ABRACADABRANTEX n'existe pas."));
    QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_Backspace);
    EXPECT_EQ(fenetre_.TxtCtrl->text(), QStringLiteral("abracadabrante"));
    EXPECT_EQ(fenetre_.LblA1->text(), QString());
}

TEST_F(FrmPlateauControleTest, TheKeyFilterTheCounterAndTheDefaultButton)
{
    EXPECT_EQ(fenetre_.LblN->text(), QStringLiteral("0"));
    // With an empty box, the check button only hides the panel and restores the prompt caption.
    EXPECT_TRUE(fenetre_.CmdCtrl->isEnabled()) << "enabled until the text first changes";
    fenetre_.PicDef->show();
    QTest::mouseClick(fenetre_.CmdCtrl, Qt::LeftButton);
    EXPECT_TRUE(fenetre_.PicDef->isHidden()) << "an empty box: the click only hides the panel";
    EXPECT_EQ(fenetre_.LblA1->text(), QStringLiteral("Vérifier l'existence d'un mot"));

    Tape(QStringLiteral("1 a.-?b"));
    // Digits, spaces and punctuation are dropped as they are typed, so only the two letters stay.
    EXPECT_EQ(fenetre_.TxtCtrl->text(), QStringLiteral("ab")) << "letters a to z only";
    Tape(QStringLiteral("cdefghijklmnopq"));
    EXPECT_EQ(fenetre_.TxtCtrl->text(), QStringLiteral("abcdefghijklmno")) << "15 letters at most";
    Tape(QStringLiteral("é"));
    // Accented letters are folded to plain ones elsewhere, but with 15 letters in the box nothing
    // more fits.
    EXPECT_EQ(fenetre_.TxtCtrl->text(), QStringLiteral("abcdefghijklmno"));
    EXPECT_EQ(fenetre_.LblN->text(), QStringLiteral("15"));
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_Backspace);
    EXPECT_EQ(fenetre_.TxtCtrl->text(), QStringLiteral("a"));
    EXPECT_EQ(fenetre_.LblN->text(), QStringLiteral("1"));
    // One letter leaves the check button disabled and not default, so Enter checks nothing. A
    // second letter turns both back on.
    EXPECT_FALSE(fenetre_.CmdCtrl->isEnabled());
    EXPECT_FALSE(fenetre_.CmdCtrl->isDefault());
    QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_Return);
    EXPECT_EQ(fenetre_.LblA1->text(), QString()) << "Enter does not check one letter";
    Tape("a");
    EXPECT_TRUE(fenetre_.CmdCtrl->isEnabled());
    EXPECT_TRUE(fenetre_.CmdCtrl->isDefault());
    Efface();
    EXPECT_EQ(fenetre_.LblN->text(), QStringLiteral("0"));
    EXPECT_FALSE(fenetre_.CmdCtrl->isEnabled());

    // A paste keeps the letters only, 15 at most.
    QApplication::clipboard()->setText(QStringLiteral("z1u  t2!"));
    QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fenetre_.TxtCtrl->text(), QStringLiteral("zut"));
    EXPECT_EQ(fenetre_.LblN->text(), QStringLiteral("3"));
    // The box takes what fits in its 15 characters, then keeps the letters of it.
    QApplication::clipboard()->setText(QStringLiteral("abra1cadabrantesque"));
    QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_V, Qt::ControlModifier);
    // Worked trace: the box holds zut, so 12 characters fit, abra1cadabra. Dropping the digit
    // leaves 11 letters, which gives zutabracadabra with 14 letters.
    EXPECT_EQ(fenetre_.TxtCtrl->text(), QStringLiteral("zutabracadabra"));
    EXPECT_EQ(fenetre_.LblN->text(), QStringLiteral("14"));
}

TEST_F(FrmPlateauControleTest, AccentedLettersAreCheckedWithoutTheirAccents)
{
    const struct
    {
        QString saisie;
        bool colle; // pasted rather than typed
        QString texte;
        QString resultat;
    } cas[] = {
        {QStringLiteral("été"), false, QStringLiteral("ete"),
         QStringLiteral("Le mot ETE n'existe pas.")},
        {QStringLiteral("œuvre"), true, QStringLiteral("oeuvre"),
         QStringLiteral("Le mot OEUVRE n'existe pas.")},
        {QStringLiteral("Abricôt"), false, QStringLiteral("Abricot"),
         QStringLiteral("Le mot ABRICOT existe.")},
        {QStringLiteral("àâçèêëîïôùûüæ"), true, QStringLiteral("aaceeeiiouuuae"), QString()},
        {QStringLiteral("ÀÂÇÈÉÊËÎÏÔÙÛÜŒ"), false, QStringLiteral("AACEEEEIIOUUUOE"), QString()},
        // The folded letters stay within the 15 letters.
        {QStringLiteral("abracadabrantœs"), true, QStringLiteral("abracadabrantoe"), QString()},
    };
    // Typed and pasted input are folded the same way, and letter case is kept, so Abricôt becomes
    // Abricot and is still found as ABRICOT. The æ and œ ligatures become two letters each: 13
    // accented letters give 14, and the 14 capitals give 15.
    for (const auto& c : cas) {
        Efface();
        if (c.colle) {
            QApplication::clipboard()->setText(c.saisie);
            QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_V, Qt::ControlModifier);
        } else {
            Tape(c.saisie);
        }
        EXPECT_EQ(fenetre_.TxtCtrl->text(), c.texte) << c.saisie.toStdString();
        EXPECT_EQ(fenetre_.LblN->text(), QString::number(c.texte.size()));
        // Cases with no expected result check only the folding and skip Enter.
        if (c.resultat.isEmpty())
            continue;
        QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_Return);
        EXPECT_EQ(fenetre_.LblA1->text(), c.resultat);
    }
}

TEST_F(FrmPlateauControleTest, TheColoursFollowTheFocus)
{
    // Reads any palette role of a control, so it serves for grounds as well as ink.
    const auto fond = [](const QWidget* controle, QPalette::ColorRole role) {
        return controle->palette().color(role);
    };
    EXPECT_EQ(Encre(fenetre_.LblA1), QColor(255, 128, 0)) << "the initial caption in orange";
    Tape("aa");
    // Pressing the check button, before releasing it, already shows the definition panel for AA.
    QTest::mousePress(fenetre_.CmdCtrl, Qt::LeftButton);
    EXPECT_FALSE(fenetre_.PicDef->isHidden()) << "shown as the button goes down";
    QTest::mouseRelease(fenetre_.CmdCtrl, Qt::LeftButton);
    EXPECT_EQ(fenetre_.LblA1->text(), QStringLiteral("Le mot AA existe."));
    EXPECT_EQ(fond(fenetre_.LblN, QPalette::WindowText), QColor(64, 64, 64));

    // Focus goes to the box first and then to Foc, so the box really loses focus and takes the
    // greyed-out look.
    fenetre_.TxtCtrl->setFocus();
    fenetre_.Foc->setFocus();
    EXPECT_EQ(fond(fenetre_.TxtCtrl, QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(fond(fenetre_.LblA11, QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(Encre(fenetre_.LblA1), QColor(128, 128, 128));
    EXPECT_EQ(fond(fenetre_.TxtCtrl, QPalette::Text), QColor(128, 128, 128));
    EXPECT_EQ(Encre(fenetre_.LblN), QColor(224, 224, 224));
    EXPECT_EQ(fenetre_.LblA1->text(), QStringLiteral("Entrez un mot dans la zone de texte."));
    EXPECT_TRUE(fenetre_.PicDef->isHidden());
    EXPECT_FALSE(fenetre_.CmdCtrl->isDefault());

    // Focus back in the box lightens the grounds and darkens the counter, but the text stays grey
    // until a key is typed.
    fenetre_.TxtCtrl->setFocus();
    EXPECT_EQ(fond(fenetre_.TxtCtrl, QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(fond(fenetre_.LblA11, QPalette::Window), QColor(224, 224, 224));
    EXPECT_EQ(Encre(fenetre_.LblN), QColor(64, 64, 64));
    Tape("x");
    EXPECT_EQ(fond(fenetre_.TxtCtrl, QPalette::Text), QColor(Qt::black)) << "a key makes it black";
}

TEST_F(FrmPlateauControleTest, DefinitionsSwitchedOffStayOff)
{
    Tape("aa");
    QTest::keyClick(fenetre_.TxtCtrl, Qt::Key_Return);
    ASSERT_FALSE(fenetre_.PicDef->isHidden());
    // Clicking ImgA sets OptDefMots23 to 0 and swaps ImgA for ImgB. From then on, neither pressing
    // the button nor the check shows the panel, though the word is still found.
    QTest::mouseClick(fenetre_.ImgA, Qt::LeftButton);
    EXPECT_EQ(OptDefMots23, 0);
    EXPECT_TRUE(fenetre_.PicDef->isHidden());
    EXPECT_TRUE(fenetre_.ImgA->isHidden());
    EXPECT_FALSE(fenetre_.ImgB->isHidden());
    fenetre_.TxtCtrl->setFocus();
    QTest::mousePress(fenetre_.CmdCtrl, Qt::LeftButton);
    EXPECT_TRUE(fenetre_.PicDef->isHidden());
    QTest::mouseRelease(fenetre_.CmdCtrl, Qt::LeftButton);
    EXPECT_EQ(fenetre_.LblA1->text(), QStringLiteral("Le mot AA existe."));
    EXPECT_TRUE(fenetre_.PicDef->isHidden()) << "no panel with the option off";
}

TEST_F(FrmPlateauControleTest, TheDefinitionTitleStandsOutOfItsGreyGround)
{
    // Drawn as it is seen: many of the title's pixels reach its dark grey, not only a shade of
    // the mid-grey ground.
    fenetre_.PicDef->show();
    fenetre_.LblDef->show();
    // The label is grabbed as it is drawn. Pixels below 120 grey count as traced and those at or
    // below 80 as dark, and at least half of the traced pixels must be dark: 30 dark out of 60
    // passes, 29 does not.
    const QImage image = fenetre_.LblDef->grab().toImage();
    int fonces = 0, traces = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int gris = qGray(image.pixel(x, y));
            traces += gris < 120 ? 1 : 0;
            fonces += gris <= 80 ? 1 : 0;
        }
    ASSERT_GT(traces, 0) << "the title is drawn";
    EXPECT_GE(fonces * 2, traces) << fonces << " of " << traces;
}
