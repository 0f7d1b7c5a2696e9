#pragma once

#include "FormDialog.h"

#include <array>

class FrmPlateau;
class PictureButton;
class QLabel;
class QPushButton;

// The final-score box ("Fin de la partie"). The last validation of a game loads it: it fills
// itself with the game window's score and centres itself, and the game window's TimFrmFin shows
// it modally one second later. It has no close box: "Fermer", or Enter or Space on Foc, which
// holds the focus, close it. Closing it enables "Nouvelle partie" and starts, 200 ms later, the
// recording of the score (the game window's TimScore).
class FrmFini : public FormDialog
{
    Q_OBJECT

public:
    explicit FrmFini(FrmPlateau* plateau);

    // Builds the controls from the design and runs Form_Load; the box stays hidden.
    void Load();

    void Form_Load();
    void CmdQuit_Click();
    void Foc_Click();
    void Form_Unload();

    std::array<QLabel*, 1> Lbl{};
    QLabel* LblScoreFinal;
    PictureButton* CmdQuit;
    QPushButton* Foc;

private:
    void ConstruitControles() override;
    // Unloads the box: Form_Unload, then the box hides and its modal display ends.
    void Ferme();

    FrmPlateau* plateau_;
};
