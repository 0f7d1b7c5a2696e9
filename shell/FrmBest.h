#pragma once

#include "FormDialog.h"

#include <array>

class PictureButton;
class QLabel;
class QListWidget;
class QPushButton;
class StepTimer;
class QWidget;

// The list of the thirty best games ("Les 30 meilleures parties"), read from bestsco.ret
// (FichierScores). Loaded by the game window, which disables itself first, with ModeBest 0 (the
// button) or 1 (after a recording of ScoreFinal); it shows itself, builds the list 100 ms later
// and cuts the file back to thirty lines; after a recording it walks the selection down to the
// new line and congratulates. Closing it, however it closes, enables the game window again. The
// object lives for the run (RangNouveau lasts); every load builds its controls afresh.
class FrmBest : public FormDialog
{
    Q_OBJECT

public:
    // `fenetreJeu` is the game window, enabled again when this window closes.
    explicit FrmBest(QWidget* fenetreJeu, QWidget* parent = nullptr);

    // Builds the controls from the design and runs Form_Load.
    void Load();

    void Form_Load();
    void TimDeb_Timer();
    void TimLigne_Timer();
    void TimLigneBis_Timer();
    void CmdEff_Click();
    void CmdFerme_Click();
    void Foc_Click();
    void Form_Unload();

    int NbLignes = 0;    // lines read from the file; 0 once the list is cleared
    int PasLigne = 0;    // steps of the selection walk done
    int RangNouveau = 0; // rank of the line just recorded (ScoreFinal); 0 when it is not listed

    std::array<QLabel*, 9> Lbl{}; // 0 to 3 and 8: the column headers
    QListWidget* LstSco;
    PictureButton* CmdEff;
    PictureButton* CmdFerme;
    QPushButton* Foc;
    StepTimer* TimDeb;
    StepTimer* TimLigne;
    StepTimer* TimLigneBis;

private:
    void ConstruitControles() override;
    void Relie() override;
    void PlaceFenetre();
    // The close box unloads the window, as "Fermer" does.
    bool Fermeture() override;
    // Shows the last file failure under the given internal error number.
    static void MontreEchec(int numero);

    QWidget* fenetreJeu_;
};
