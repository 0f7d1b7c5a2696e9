#pragma once

#include <QDialog>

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
class FrmEcranResol : public QDialog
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

public slots:
    // Esc does nothing: the window has no cancel button.
    void reject() override {}

protected:
    // The close box ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstruitControles();
    void ConstruitPanneau();
    void Relie();
    void PlaceFenetre();
    void PasseLaMain();
};
