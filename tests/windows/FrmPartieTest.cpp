/*
 * Tests FrmPartie, the window that names a new game and sets its options. Each test sets the
 * shared globals NumPartie, NomPartie and the Opt values before opening it. SetUp replaces the
 * frmPlateau service with a counter, so a close can be checked for asking to load the game window
 * without creating one. Ouvre waits for the window to show with its proposed name. Tape empties
 * the name box and Frappe types into it key by key, so the box's filter sees every character. The
 * last test calls the static helper sChangeCaractere directly.
 */
#include "FrmPartie.h"

#include "CheckBox.h"
#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "Fenetres.h"
#include "PictureButton.h"
#include "StepTimer.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {
class FrmPartieTest : public EnvironnementJeu
{
protected:
    void SetUp() override
    {
        EnvironnementJeu::SetUp();
        // Every request to load the game window only increments chargementsPlateau_.
        Services([&](ServicesProgramme& s) { s.frmPlateau = [this] { ++chargementsPlateau_; }; });
    }
    // Loads the window and waits until it shows itself with its proposal.
    void Ouvre() { Affiche(fenetre_); }
    // Replaces the name by typing `texte` into the emptied box.
    void Tape(const QString& texte)
    {
        fenetre_.TxtNom->clear();
        Frappe(texte);
    }
    // Types `texte` where the cursor is, one key per character, accented letters included.
    void Frappe(const QString& texte)
    {
        for (const QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, fenetre_.TxtNom, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }

    int chargementsPlateau_ = 0;
    FrmPartie fenetre_;
};
} // namespace

TEST_F(FrmPartieTest, EachOpeningProposesTheNextNumber)
{
    for (int ouverture = 1; ouverture <= 10; ++ouverture) {
        Ouvre();
        // Below 10 the number gets a leading zero: opening 3 proposes "Partie vocar 03", opening
        // 10 proposes "Partie vocar 10".
        const QString attendu = ouverture < 10 ? QStringLiteral("Partie vocar 0%1").arg(ouverture)
                                               : QStringLiteral("Partie vocar 10");
        EXPECT_EQ(fenetre_.TxtNom->text(), attendu);
        EXPECT_TRUE(fenetre_.CmdQ->isEnabled());
        EXPECT_EQ(fenetre_.Lbl[0]->text(), QStringLiteral("Nom de la partie:"));
        EXPECT_EQ(fenetre_.focusWidget(), fenetre_.TxtNom);
        QTest::mouseClick(fenetre_.CmdQ, Qt::LeftButton);
        EXPECT_FALSE(fenetre_.isVisible());
        // Closing with CmdQ stores the box's text as the game name and asks for the game window
        // once.
        EXPECT_EQ(NomPartie, attendu);
        EXPECT_EQ(chargementsPlateau_, ouverture) << "closing loads the game window";
    }
    // NumPartie rises by one per opening and is not reset between openings.
    EXPECT_EQ(NumPartie, 10);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmPartieTest, TheNameKeepsOnlyTheAllowedCharacters)
{
    Ouvre();
    // Upper-case accented letters such as É and Â are dropped, while lower-case ones and ç, à, ï,
    // ô, ù stay. Digits, blanks and the hyphen stay; comma, underscore, dot and ! go. The last
    // case stops at the 15-character limit: "Une partie très" is 3 + 1 + 6 + 1 + 4 = 15.
    const struct
    {
        QString tape;
        QString reste;
    } cas[] = {
        {QStringLiteral("ab,c"), QStringLiteral("abc")},
        {QStringLiteral("Émile"), QStringLiteral("mile")},
        {QStringLiteral("été"), QStringLiteral("été")},
        {QStringLiteral("Âne âne"), QStringLiteral("ne ne")},
        {QStringLiteral("çà-ïô ù 09"), QStringLiteral("çà-ïô ù 09")},
        {QStringLiteral("a_b.c!d"), QStringLiteral("abcd")},
        {QStringLiteral("Une partie très longue"), QStringLiteral("Une partie très")},
    };
    for (const auto& c : cas) {
        Tape(c.tape);
        EXPECT_EQ(fenetre_.TxtNom->text(), c.reste) << c.tape.toStdString();
    }
    // A pasted text loses its bad characters one by one and keeps the others in order.
    fenetre_.TxtNom->setText(QStringLiteral("a,b;c,d"));
    // The semicolon is removed along with both commas.
    EXPECT_EQ(fenetre_.TxtNom->text(), QStringLiteral("abcd"));
}

TEST_F(FrmPartieTest, TwoCharactersAreEnoughBlanksIncluded)
{
    Ouvre();
    // At least two characters are needed after filtering: ",a" loses its comma and leaves one, so
    // it is refused, while two blanks are accepted.
    const struct
    {
        QString nom;
        bool accepte;
    } cas[] = {{QString(), false},           {QStringLiteral("a"), false},
               {QStringLiteral(" "), false}, {QStringLiteral("  "), true},
               {QStringLiteral("ab"), true}, {QStringLiteral(",a"), false}};
    for (const auto& c : cas) {
        Tape(c.nom);
        EXPECT_EQ(fenetre_.CmdQ->isEnabled(), c.accepte) << c.nom.toStdString();
        EXPECT_EQ(fenetre_.Lbl[0]->text(), c.accepte
                                               ? QStringLiteral("Nom de la partie:")
                                               : QStringLiteral("Donnez un nom à cette partie:"))
            << c.nom.toStdString();
    }
}

TEST_F(FrmPartieTest, EnterWithoutANameAsksForOne)
{
    Ouvre();
    // Preset so the check below shows that a refused Enter leaves the stored name alone.
    NomPartie = QStringLiteral("Avant");
    fenetre_.TxtNom->clear();
    fenetre_.CmdFoc->setFocus();
    // CmdFoc is the default button, so Return on it stands for Enter pressed on the window.
    QTest::keyClick(fenetre_.CmdFoc, Qt::Key_Return);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, QStringLiteral("Vous devez donner un nom à la partie.      "));
    EXPECT_EQ(messages_[0].title, QStringLiteral("Ardoisine"));
    EXPECT_EQ(messages_[0].buttons, MessageBox::Buttons::Ok);
    EXPECT_EQ(messages_[0].icon, MessageBox::Icon::Information);
    // After the box, the focus is sent back to the name box.
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.TxtNom);
    EXPECT_TRUE(fenetre_.isVisible());
    EXPECT_EQ(chargementsPlateau_, 0);
    EXPECT_EQ(NomPartie, QStringLiteral("Avant"));

    // Enter in the name box with a valid name starts the game as the button does.
    Frappe(QStringLiteral("Du soir"));
    QTest::keyClick(fenetre_.TxtNom, Qt::Key_Return);
    // No second box appears for a valid name.
    EXPECT_EQ(messages_.size(), 1u);
    EXPECT_FALSE(fenetre_.isVisible());
    EXPECT_EQ(NomPartie, QStringLiteral("Du soir"));
    EXPECT_EQ(chargementsPlateau_, 1);
}

TEST_F(FrmPartieTest, TheOptionsShownAreTheProgramsAndAreStoredOnClose)
{
    // OptDuree -1 ticks ChrDuree while OptSon 0 leaves ChkSons clear. After the close, a ticked
    // box is stored as -1 and a clear one as 0, as the clicks on these two boxes swap their
    // values.
    OptMessages = QStringLiteral("Non");
    OptSon = 0;
    OptDuree = -1;
    OptImgPlateau = 3;
    OptDefMots23 = 0;
    OptEncadrement = 1;
    OptLigne2 = 3;
    Ouvre();
    EXPECT_FALSE(fenetre_.ChkMess->isChecked());
    EXPECT_FALSE(fenetre_.ChkSons->isChecked());
    EXPECT_TRUE(fenetre_.ChrDuree->isChecked());
    EXPECT_TRUE(fenetre_.OptAff[3]->isChecked());
    EXPECT_FALSE(fenetre_.ChkDef23->isChecked());
    EXPECT_TRUE(fenetre_.ChkCadre->isChecked());
    EXPECT_TRUE(fenetre_.ChargementFini);

    // Ticking changes nothing until the window closes; a label click does nothing.
    QTest::mouseClick(fenetre_.ChkSons, Qt::LeftButton);
    QTest::mouseClick(fenetre_.ChrDuree, Qt::LeftButton);
    QTest::mouseClick(fenetre_.Lbl[3], Qt::LeftButton);
    EXPECT_EQ(OptSon, 0);
    EXPECT_EQ(OptDuree, -1);
    EXPECT_FALSE(fenetre_.ChkMess->isChecked());
    // The clicked boxes do not keep the focus, which stays on CmdFoc.
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.CmdFoc);

    // Closed by the system, not by the button: the options are stored, the name is not.
    NomPartie = QStringLiteral("Avant");
    fenetre_.close();
    EXPECT_EQ(OptMessages, QStringLiteral("Non"));
    EXPECT_EQ(OptSon, -1);
    EXPECT_EQ(OptDuree, 0);
    EXPECT_EQ(OptImgPlateau, 3);
    EXPECT_EQ(OptDefMots23, 0);
    EXPECT_EQ(OptEncadrement, 1);
    // OptLigne2 has no control checked here, yet comes back as 5 after the close.
    EXPECT_EQ(OptLigne2, 5);
    EXPECT_EQ(NomPartie, QStringLiteral("Avant"));
    // A system close still asks for the game window, once.
    EXPECT_EQ(chargementsPlateau_, 1);
}

TEST_F(FrmPartieTest, ABoardStyleFromADamagedFileSelectsNoButtonAndStays)
{
    for (int style : {0, 1, 5, 9}) {
        // Each of these values lies outside 2 to 4, the indices of the OptAff buttons checked
        // below.
        OptImgPlateau = style;
        Ouvre();
        for (int i = 2; i <= 4; ++i)
            EXPECT_FALSE(fenetre_.OptAff[i]->isChecked()) << style << " " << i;
        QTest::mouseClick(fenetre_.CmdQ, Qt::LeftButton);
        EXPECT_EQ(OptImgPlateau, style) << "closing does not touch the board style";
    }
}

TEST_F(FrmPartieTest, TheDefaultsButtonAsksFirst)
{
    OptSon = 0;
    OptMessages = QStringLiteral("Non");
    OptImgPlateau = 4;
    OptDefMots23 = 0;
    OptEncadrement = 0;
    Ouvre();
    // A first opening and close bring NumPartie to 1, so the second opening proposes the next
    // number.
    QTest::mouseClick(fenetre_.CmdQ, Qt::LeftButton);
    Ouvre(); // second opening of the run: "Partie vocar 02"
    Tape(QStringLiteral("Ma partie"));

    // With reponse_ 7 the question is answered without any change to the name, the boxes or
    // NumPartie.
    reponse_ = 7;
    QTest::mouseClick(fenetre_.CmdDefaut, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, QStringLiteral("Appliquer les options par défaut ?      "));
    EXPECT_EQ(messages_[0].buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(messages_[0].icon, MessageBox::Icon::None);
    EXPECT_EQ(messages_[0].defaultButton, 1);
    EXPECT_EQ(fenetre_.TxtNom->text(), QStringLiteral("Ma partie"));
    EXPECT_FALSE(fenetre_.ChkSons->isChecked());
    EXPECT_EQ(NumPartie, 2);

    reponse_ = 6;
    QTest::mouseClick(fenetre_.CmdDefaut, Qt::LeftButton);
    // The defaults reset the numbering too, so the proposal goes back to 01 and NumPartie to 1.
    EXPECT_EQ(fenetre_.TxtNom->text(), QStringLiteral("Partie vocar 01"));
    for (CheckBox* boite : {fenetre_.ChkMess, fenetre_.ChkSons, fenetre_.ChrDuree,
                            fenetre_.ChkDef23, fenetre_.ChkCadre})
        EXPECT_TRUE(boite->isChecked());
    EXPECT_TRUE(fenetre_.OptAff[2]->isChecked());
    // Unlike the checkboxes, the board style is written to its global at once, before any close.
    EXPECT_EQ(OptImgPlateau, 2);
    EXPECT_EQ(NumPartie, 1);
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.CmdFoc);

    QTest::mouseClick(fenetre_.CmdQ, Qt::LeftButton);
    EXPECT_EQ(OptMessages, QStringLiteral("Oui"));
    EXPECT_EQ(OptSon, -1);
    EXPECT_EQ(OptDefMots23, 1);
    EXPECT_EQ(OptEncadrement, 1);
    Ouvre();
    EXPECT_EQ(fenetre_.TxtNom->text(), QStringLiteral("Partie vocar 02"))
        << "the count starts again after the defaults";
}

TEST_F(FrmPartieTest, EscapeDoesNothing)
{
    Ouvre();
    QTest::keyClick(&fenetre_, Qt::Key_Escape);
    EXPECT_TRUE(fenetre_.isVisible());
    EXPECT_EQ(chargementsPlateau_, 0);
}

TEST_F(FrmPartieTest, TheDesignPlacesTheWindowAndItsHiddenControls)
{
    Ouvre();
    // At 15 twips per pixel the client is 404 x 417, so the border adds 6 pixels each way.
    EXPECT_EQ(fenetre_.size(), QSize(410, 423)) << "client 6060 x 6255 twips and its border";
    // Left (15360 - 6150) / 2 = 4605 twips, 307 pixels; top (11520 - 6345) / 2 = 2587.5
    // twips, 173 pixels.
    EXPECT_EQ(fenetre_.pos(), QPoint(307, 173));
    const QWidget* client = fenetre_.TxtNom->parentWidget();
    // Placed past the right edge, CmdFoc is out of sight yet stays the default button for Enter.
    EXPECT_GE(fenetre_.CmdFoc->x(), client->width()) << "CmdFoc lies right of the client area";
    EXPECT_TRUE(fenetre_.CmdFoc->isDefault());
    EXPECT_GE(fenetre_.Frame1->y(), client->height()) << "Frame1 lies below the client area";
    for (int i = 2; i <= 4; ++i)
        EXPECT_FALSE(fenetre_.OptAff[i]->isEnabled());
    EXPECT_FALSE(fenetre_.ChkCadre->isEnabled());
    EXPECT_TRUE(fenetre_.ChkDef23->isEnabled());
    // This is the 15-character limit that cuts the long name in the filter test.
    EXPECT_EQ(fenetre_.TxtNom->maxLength(), 15);
    EXPECT_EQ(fenetre_.ShaContour->geometry(), QRect(4, 4, 397, 410));
}

TEST_F(FrmPartieTest, TheKeyboardReachesNoControlOutOfSight)
{
    OptDefMots23 = 1;
    Ouvre();
    // An empty list means the keyboard reaches no control lying outside the client area.
    EXPECT_EQ(AtteintsHorsDeVue(fenetre_, fenetre_.TxtNom->parentWidget(), fenetre_.CmdFoc),
              std::vector<QWidget*>{});

    // Six tabs and the space bar from the name box leave the hidden option as it was.
    fenetre_.close();
    Ouvre();
    for (int tab = 0; tab < 6; ++tab)
        QTest::keyClick(fenetre_.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(fenetre_.focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(fenetre_.ChkDef23->isChecked());
    fenetre_.close();
    // OptDefMots23 is still 1, so the space never reached ChkDef23.
    EXPECT_EQ(OptDefMots23, 1);
}

TEST(FrmPartieChangeCaractere, ReplacesTheFirstOccurrence)
{
    // Only the first match changes, so "a,b,c" keeps its second comma. The search is
    // case-sensitive, since "aAa" loses only its A. An empty search string or an empty source
    // leaves the text as it was.
    const struct
    {
        QString source, cherche, remplace, resultat;
    } cas[] = {
        {QStringLiteral("a,b,c"), QStringLiteral(","), QString(), QStringLiteral("ab,c")},
        {QStringLiteral("abc"), QStringLiteral("b"), QStringLiteral("xy"), QStringLiteral("axyc")},
        {QStringLiteral("aAa"), QStringLiteral("A"), QString(), QStringLiteral("aa")},
        {QStringLiteral("abc"), QString(), QStringLiteral("x"), QStringLiteral("abc")},
        {QStringLiteral("   "), QStringLiteral(" "), QString(), QStringLiteral("   ")},
        {QString(), QStringLiteral("a"), QString(), QString()},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FrmPartie::sChangeCaractere(c.source, c.cherche, c.remplace), c.resultat)
            << c.source.toStdString();
}
