#pragma once

#include "FormDialog.h"

#include <array>

class PictureButton;
class CheckBox;
class QFrame;
class QLabel;
class QPushButton;
class RichTextBox;
class StepTimer;

// The display check: loaded hidden at the end of start-up, it decides 100 ms later. When the
// check is not switched off (OptResolutionE) and the screen is less than 700 pixels high it
// shows a warning from which the user continues, switches the check off (and continues), or
// quits without writing the settings; otherwise it hands over to the new-game window unseen.
class FrmEcranResol : public FormDialog
{
    Q_OBJECT

public:
    explicit FrmEcranResol(QWidget* parent = nullptr);

    // Runs Form_Load; the window stays hidden.
    void Load();

    void Form_Load();
    void TimReso_Timer();
    void CmdContinuer_Click();
    void ChkResolution_Click();
    void CmdQuitter_Click();
    void Foc_Click();

    std::array<QLabel*, 5> Lbl;
    QFrame* Sha1;
    RichTextBox* Rtb1;
    QWidget* Pic1;
    QLabel* Image1;
    QLabel* LblVer;
    PictureButton* CmdContinuer;
    CheckBox* ChkResolution;
    PictureButton* CmdQuitter;
    QPushButton* Foc;
    StepTimer* TimReso;

private:
    void ConstruitControles() override;
    void ConstruitPanneau();
    void Relie() override;
    // The close box ends the program.
    bool Fermeture() override;
    void PlaceFenetre();
    void PasseLaMain();
};
