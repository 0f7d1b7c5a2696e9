#pragma once

#include "FormDialog.h"

#include <array>

class PictureButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StepTimer;

// The e-mail form: the user's name, first name, a subject and a message to the maker. Loaded
// hidden, it shows itself 500 ms later. Sending checks that no field is empty (a marker beside
// each empty one), composes MailObjet and MailTexte, hands them to the user's mail program
// (SubEnvoiMail) and closes the form three seconds later. Enter anywhere sends; Ctrl+Enter
// breaks a line of the message. The object lives for the run; every load builds its controls
// afresh from the design.
class FrmMail : public FormDialog
{
    Q_OBJECT

public:
    explicit FrmMail(QWidget* parent = nullptr);

    // Builds the controls and runs Form_Load; the form stays hidden until TimDeb.
    void Load();
    // Hides the form; its timers stop with its controls.
    void Unload();

    void Form_Load();
    void TimDeb_Timer();
    void TxtNom_Change();
    void TxtPre_Change();
    void TxtObj_Change();
    void TxtRem_Change();
    void CmdMail_Click();
    void Foc_Click();
    void TimEnd_Timer();
    void CmdAnnule_Click();

    QFrame* Fra2;
    std::array<QLabel*, 21> Lbl{}; // 0, 2 to 6 and 20
    QLineEdit* TxtNom;
    QLineEdit* TxtPre;
    QLineEdit* TxtObj;
    QPlainTextEdit* TxtRem;
    std::array<QLabel*, 6> ImgF{}; // 1, 2, 4 and 5
    QLabel* Image2;
    PictureButton* CmdMail;
    PictureButton* CmdAnnule;
    QPushButton* Foc;
    StepTimer* TimDeb;
    StepTimer* TimEnd;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void ConstruitControles() override;
    void ConstruitChamps();
    void Relie() override;
    bool Fermeture() override;
    // Shows the field's marker and puts the focus into it when the field is empty.
    bool MarqueSiVide(QWidget* champ, const QString& texte, QLabel* marque);
};
