#include "FrmMail.h"

#include "CommonGlobals.h"
#include "Courriel.h"
#include "MsgBox.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

FrmMail::FrmMail(QWidget* parent) : FormDialog(parent, TitleBar::Caption) {}

void FrmMail::Load()
{
    // The controls of an earlier load go, its timers with them; the object stays.
    ChargeControles();
    Form_Load();
}

void FrmMail::Unload()
{
    TimDeb->SetInterval(0);
    TimEnd->SetInterval(0);
    hide();
}

void FrmMail::Form_Load()
{
    move(Twips::ToPixels(330), Twips::ToPixels(495));
    setFixedSize(Twips::ToPixels(Twips::FromPixels(Fra2->x() + Fra2->width()) + 240),
                 Twips::ToPixels(Twips::FromPixels(CmdMail->y() + CmdMail->height()) + 570));
    TxtObj->setText(TitreProg + QStringLiteral(" version ") + VersionProg);
}

void FrmMail::TimDeb_Timer()
{
    TimDeb->SetInterval(0);
    MontreAvecFocus(TxtNom);
}

void FrmMail::TxtNom_Change()
{
    ImgF[1]->hide();
    CmdMail->setEnabled(true);
}

void FrmMail::TxtPre_Change()
{
    ImgF[2]->hide();
    CmdMail->setEnabled(true);
}

// The subject is filled in when the form loads: editing it does not enable the send button.
void FrmMail::TxtObj_Change()
{
    ImgF[4]->hide();
}

void FrmMail::TxtRem_Change()
{
    ImgF[5]->hide();
    CmdMail->setEnabled(true);
}

bool FrmMail::MarqueSiVide(QWidget* champ, const QString& texte, QLabel* marque)
{
    if (!texte.isEmpty())
        return false;
    marque->show();
    champ->setFocus();
    return true;
}

void FrmMail::CmdMail_Click()
{
    // Once the mail is handed over the form only waits to close: a second press (or Enter)
    // would open the same message twice in the mail program.
    if (TimEnd->Interval() != 0)
        return;
    Foc->setFocus();
    for (const int i : {1, 2, 4, 5})
        ImgF[i]->hide();
    // Blanks count as content; the focus ends in the last empty field.
    QString message = TxtRem->toPlainText();
    bool incomplet = MarqueSiVide(TxtNom, TxtNom->text(), ImgF[1]);
    incomplet = MarqueSiVide(TxtPre, TxtPre->text(), ImgF[2]) || incomplet;
    incomplet = MarqueSiVide(TxtObj, TxtObj->text(), ImgF[4]) || incomplet;
    incomplet = MarqueSiVide(TxtRem, message, ImgF[5]) || incomplet;
    if (incomplet) {
        MsgBox(QStringLiteral("Le formulaire est incomplet.      "));
        return;
    }
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message.replace(QStringLiteral("\n"), RetourLigne);
    MailObjet = TxtObj->text();
    MailTexte = QStringLiteral("Nom: ") + TxtNom->text() + RetourLigne +
                QStringLiteral("Prénom: ") + TxtPre->text() + RetourLigne + RetourLigne + message;
    SubEnvoiMail();
    TimEnd->SetInterval(3000);
}

void FrmMail::Foc_Click()
{
    CmdMail_Click();
}

void FrmMail::TimEnd_Timer()
{
    TimEnd->SetInterval(0);
    Unload();
}

void FrmMail::CmdAnnule_Click()
{
    Unload();
}

// In the message, Enter sends like anywhere else in the form and Ctrl+Enter breaks the line.
bool FrmMail::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != TxtRem || evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
        return QDialog::eventFilter(objet, evenement);
    if (touche->modifiers() & Qt::ControlModifier)
        TxtRem->insertPlainText(QStringLiteral("\n"));
    else
        Foc_Click();
    return true;
}

bool FrmMail::Fermeture()
{
    Unload();
    return true;
}
