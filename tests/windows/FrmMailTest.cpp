/*
 * Tests the mail form FrmMail in the game environment. That environment collects message boxes in
 * messages_ and addresses handed to the desktop in ouvertures_, and it advances time through
 * temps_. Each test starts with Ouvre, which loads the form and waits for its 500 ms start timer
 * to show it. Frappe, Entree and Marques then drive and inspect the form. Together they check
 * empty-field marking, enabling the send button, building the mailto request and closing three
 * seconds after sending.
 */
#include "FrmMail.h"

#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "PictureButton.h"
#include "SiteWeb.h"
#include "StepTimer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {
class FrmMailTest : public EnvironnementJeu
{
protected:
    // Loads the form, which shows itself 500 ms later, and waits until it does.
    void Ouvre()
    {
        fenetre_.Load();
        ASSERT_FALSE(fenetre_.isVisible()) << "hidden until its start step";
        ASSERT_EQ(fenetre_.TimDeb->Interval(), 500);
        // qWaitFor keeps processing events for up to 5000 ms until the form shows, which gives
        // TimDeb the chance to fire.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre_.isVisible(); }, 5000));
        // The start timer runs once: it is stopped after showing the form.
        ASSERT_EQ(fenetre_.TimDeb->Interval(), 0);
    }
    // Types `texte` into `champ`, one key per character, accented letters included.
    static void Frappe(QWidget* champ, const QString& texte)
    {
        // Key_unknown with the character as event text reaches the field as typed text, so letters
        // such as é need no key code.
        for (const QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Enter where the focus is.
    void Entree() { QTest::keyClick(fenetre_.focusWidget(), Qt::Key_Return); }
    // The markers shown, by index.
    std::vector<int> Marques() const
    {
        std::vector<int> montres;
        // Index 1 goes with TxtNom, 2 with TxtPre, 4 with TxtObj and 5 with TxtRem, as the table
        // in a later test pairs them; no other marker is read.
        for (const int i : {1, 2, 4, 5}) {
            if (fenetre_.ImgF[i]->isVisible())
                montres.push_back(i);
        }
        return montres;
    }
    // The message box that reports an incomplete form.
    void AttendIncomplet()
    {
        // Each refused send raises exactly one box; clearing it afterwards lets the next check
        // count only new ones.
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, QStringLiteral("Le formulaire est incomplet.      "));
        EXPECT_EQ(messages_[0].title, QStringLiteral("Ardoisine"));
        EXPECT_EQ(messages_[0].buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(messages_[0].icon, MessageBox::Icon::None);
        messages_.clear();
    }

    FrmMail fenetre_;
};
} // namespace

TEST_F(FrmMailTest, TheFormShowsItselfWithTheSubjectFilledInAndNothingToSend)
{
    Ouvre();
    EXPECT_EQ(fenetre_.windowTitle(), QStringLiteral("Envoyer un email"));
    EXPECT_EQ(fenetre_.pos(), QPoint(22, 33));
    EXPECT_EQ(fenetre_.TxtObj->text(), QStringLiteral("Ardoisine version 1.23"));
    EXPECT_EQ(fenetre_.Lbl[2]->text(), AdresseContact);
    // Sending stays disabled even though the subject is already filled in.
    EXPECT_FALSE(fenetre_.CmdMail->isEnabled());
    EXPECT_TRUE(Marques().empty());
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.TxtNom);
    // Tab goes through the fields in order, and never to a control out of sight.
    for (QWidget* suivant :
         {static_cast<QWidget*>(fenetre_.TxtPre), static_cast<QWidget*>(fenetre_.TxtObj),
          static_cast<QWidget*>(fenetre_.TxtRem)}) {
        QTest::keyClick(fenetre_.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(fenetre_.focusWidget(), suivant);
    }
    EXPECT_TRUE(AtteintsHorsDeVue(fenetre_, &fenetre_, fenetre_.Foc).empty());
}

TEST_F(FrmMailTest, EveryEmptyFieldIsMarkedAndTheFocusEndsInTheLastOne)
{
    Ouvre();
    // Only the subject is filled in, so name, first name and message are marked; of those, the
    // focus lands on TxtRem, the last in field order.
    Entree();
    EXPECT_EQ(Marques(), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.TxtRem);
    AttendIncomplet();
    EXPECT_TRUE(ouvertures_.urls.empty());

    // Emptying the subject marks it as well, and leaves the send button disabled.
    fenetre_.TxtObj->setFocus();
    QTest::keyClick(fenetre_.TxtObj, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fenetre_.TxtObj, Qt::Key_Delete);
    EXPECT_FALSE(fenetre_.CmdMail->isEnabled());
    Entree();
    EXPECT_EQ(Marques(), (std::vector<int>{1, 2, 4, 5}));
    AttendIncomplet();

    // Blanks count as content; the message holds the focus while it is the last empty field.
    Frappe(fenetre_.TxtNom, QStringLiteral(" "));
    Frappe(fenetre_.TxtObj, QStringLiteral("Objet"));
    Entree();
    // The name holding a single blank now counts as filled, leaving first name and message marked.
    EXPECT_EQ(Marques(), (std::vector<int>{2, 5}));
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.TxtRem);
    AttendIncomplet();
    Frappe(fenetre_.TxtRem, QStringLiteral("Texte"));
    Entree();
    EXPECT_EQ(Marques(), std::vector<int>{2});
    // Once the message is typed, the first name is the only empty field left, so the focus moves
    // from TxtRem to TxtPre.
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.TxtPre);
    AttendIncomplet();
    EXPECT_TRUE(ouvertures_.urls.empty());
    EXPECT_TRUE(fenetre_.isVisible());
}

TEST_F(FrmMailTest, TypingInANameOrTheMessageHidesItsMarkerAndEnablesSending)
{
    const struct
    {
        // Each case names the field to type in, the marker index that must disappear, and whether
        // sending must become enabled; typing in the subject alone does not enable it.
        QWidget* (*champ)(FrmMail&);
        int marque;
        bool active;
    } cas[] = {
        {[](FrmMail& f) -> QWidget* { return f.TxtNom; }, 1, true},
        {[](FrmMail& f) -> QWidget* { return f.TxtPre; }, 2, true},
        {[](FrmMail& f) -> QWidget* { return f.TxtObj; }, 4, false},
        {[](FrmMail& f) -> QWidget* { return f.TxtRem; }, 5, true},
    };
    for (const auto& c : cas) {
        Ouvre();
        fenetre_.TxtObj->clear();
        // Sending is forced off so that only the typed key can turn it on.
        fenetre_.CmdMail->setEnabled(false);
        Entree(); // every field marked
        messages_.clear();
        Frappe(c.champ(fenetre_), QStringLiteral("x"));
        EXPECT_FALSE(fenetre_.ImgF[c.marque]->isVisible()) << c.marque;
        // Of the four markers, only the one for the typed field hides.
        EXPECT_EQ(Marques().size(), 3u) << c.marque;
        EXPECT_EQ(fenetre_.CmdMail->isEnabled(), c.active) << c.marque;
        // Unload lets the next Ouvre load the form anew for the next case.
        fenetre_.Unload();
    }
}

TEST_F(FrmMailTest, EnterSendsTheMailToTheMailProgramAndTheFormClosesThreeSecondsLater)
{
    Ouvre();
    Frappe(fenetre_.TxtNom, QStringLiteral("Dupont"));
    Frappe(fenetre_.TxtPre, QStringLiteral("Zoé"));
    Frappe(fenetre_.TxtRem, QStringLiteral("Bonjour"));
    QTest::keyClick(fenetre_.TxtRem, Qt::Key_Return, Qt::ControlModifier); // a line break
    Frappe(fenetre_.TxtRem, QStringLiteral("à vous"));
    // Plain Return in the message box sends, whereas Ctrl+Return above only broke the line.
    fenetre_.TxtRem->setFocus();
    Entree();
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(MailObjet, QStringLiteral("Ardoisine version 1.23"));
    // The body is the name line, the first-name line, a blank line, then the message, with its
    // line break written as \r\n.
    EXPECT_EQ(MailTexte, QStringLiteral("Nom: Dupont\r\nPrénom: Zoé\r\n\r\nBonjour\r\nà vous"));
    ASSERT_EQ(ouvertures_.urls.size(), 1u);
    // The desktop receives the request as an address, where "%2E" and "." are the same.
    const QUrl attendu(
        QStringLiteral("mailto:?to=") + AdresseContact +
            QStringLiteral("&Subject=Ardoisine%20version%201%2E23&Body=Nom%3A%20Dupont%"
                           "0D%0APr%C3%A9nom%3A%20Zo%C3%A9%0D%0A%0D%0ABonjour%0D%0A%C3%A0%20vous"),
        QUrl::StrictMode);
    EXPECT_EQ(ouvertures_.urls[0], attendu) << ouvertures_.urls[0].toString().toStdString();
    EXPECT_TRUE(fenetre_.isVisible()) << "until three seconds have passed";
    EXPECT_EQ(fenetre_.TimEnd->Interval(), 3000);

    // Sending again within the three seconds hands nothing more over.
    temps_.AvanceMillisecondes(2999);
    ASSERT_TRUE(fenetre_.isVisible());
    QTest::mouseClick(fenetre_.CmdMail, Qt::LeftButton);
    Entree();
    EXPECT_EQ(ouvertures_.urls.size(), 1u);
    // The last millisecond fires TimEnd, which hides the form and stops itself.
    temps_.AvanceMillisecondes(1);
    ASSERT_FALSE(fenetre_.isVisible());
    EXPECT_EQ(fenetre_.TimEnd->Interval(), 0);
    EXPECT_EQ(ouvertures_.urls.size(), 1u);
}

TEST_F(FrmMailTest, CancellingClosesAtOnceAndSendsNothing)
{
    Ouvre();
    Frappe(fenetre_.TxtNom, QStringLiteral("Dupont"));
    QTest::mouseClick(fenetre_.CmdAnnule, Qt::LeftButton);
    EXPECT_FALSE(fenetre_.isVisible());
    EXPECT_TRUE(ouvertures_.urls.empty());
    // Cancelling composes no body, so MailTexte stays empty.
    EXPECT_TRUE(MailTexte.isEmpty());
    // Loaded again, the form starts afresh.
    Ouvre();
    EXPECT_TRUE(fenetre_.TxtNom->text().isEmpty());
    EXPECT_FALSE(fenetre_.CmdMail->isEnabled());
}
