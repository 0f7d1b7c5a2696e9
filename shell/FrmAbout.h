#pragma once

#include "FormDialog.h"

#include <memory>

class FrmMail;
class PictureButton;
class QFrame;
class QLabel;
class QPushButton;
class RichTextBox;

// The about box, opened from the game window and shown beside it (not modal): the purpose and
// the version of the program, its legal and distribution notices, the terms of use
// (Licence.rtf of the program folder) and a button to the maker's web site. The game window is
// disabled while the box is open. Its Contact button, which loads the e-mail form, stays hidden.
// The object lives for the run; every load builds its controls afresh from the design.
class FrmAbout : public FormDialog
{
    Q_OBJECT

public:
    // `fenetreJeu`: the game window, disabled while the box is open.
    explicit FrmAbout(QWidget& fenetreJeu, QWidget* parent = nullptr);
    ~FrmAbout() override;

    // Builds the controls, runs Form_Load and shows the box.
    void Load();
    // Hides the box and runs Form_Unload.
    void Unload();

    void Form_Load();
    void CmdSite_Click();
    void CmdMail_Click();
    void CmdFerme_Click();
    void Foc_Click();
    void Form_Unload();

    QFrame* Sha1;
    QLabel* ImgLogoGauche;
    QFrame* Shape1;
    QLabel* LblVer;
    QLabel* LblU;
    QLabel* LblT;
    QLabel* LblS;
    PictureButton* CmdSite;
    PictureButton* CmdFerme;
    RichTextBox* Rtb1;
    PictureButton* CmdMail;
    QPushButton* Foc;

    // The e-mail form that CmdMail loads.
    FrmMail& Mail() { return *mail_; }

private:
    void ConstruitControles() override;
    void Relie() override;
    void PlaceFenetre();
    bool Fermeture() override;

    QWidget& fenetreJeu_;
    std::unique_ptr<FrmMail> mail_;
};
