#pragma once

#include "ButtonsOnlyDialog.h"

#include <array>
#include <cstdint>

class FrmPlateau;
class PictureButton;
class QFrame;
class QLabel;
class QPushButton;
class StepTimer;

// The tile-entry dialog: the user enters the tiles of the rack, one click on a letter button per
// tile, each click taking that tile out of the pool Pioche at once (the game window's pool label
// follows). The last choices can be undone one by one. Validation leaves the letters in
// JetonsTires(0..IndexMaxTirage). One object serves the whole run: every opening builds the
// controls afresh, the members keep their values. Caption-less, it is moved by dragging its
// background and reopens where it was left. It ends only through its own buttons: validation,
// or the quit button, which ends the program.
class FrmJetons : public ButtonsOnlyDialog
{
    Q_OBJECT

public:
    // The dialog of `plateau`, whose pool label it rewrites and which it hides when quitting.
    explicit FrmJetons(FrmPlateau& plateau);

    // Builds the controls, runs Form_Load and shows the dialog modally; returns once it is
    // unloaded. The caller sets NbLettresPioche to the length of a non-empty Pioche first.
    void Montre();

    void Form_Load();
    void TimDeb_Timer();
    void CmdJeton_Click(int Index);
    void CmdAnnuler_Click();
    void CmdValider_Click();
    void CmdInfo_Click();
    void CmdQ_Click();
    void Form_Unload();

    // How many tiles must be chosen before validation in the ordinary case.
    int NbAChoisir = 0;
    // 1 once an opening found 8 to 13 unseen tiles: from then on validation is allowed from the
    // first chosen tile. Set back to 0 by the start of a game only.
    uint8_t FinPioche = 0;

    // Controls, rebuilt at every opening.
    QLabel* Lbl;
    std::array<QPushButton*, 28> CmdJeton{}; // 1..26 "A".."Z", 27 the joker "?"
    QPushButton* CmdAnnuler;
    std::array<QFrame*, 8> ShaJ{};  // 1..7
    std::array<QLabel*, 8> ImgJ{};  // 1..7: the k-th chosen tile
    std::array<QPixmap, 28> ImgMod; // 1..26 faces without value, 27 the joker, 0 none
    PictureButton* CmdQ;
    PictureButton* CmdInfo;
    PictureButton* CmdValider;
    QPushButton* Foc;
    StepTimer* TimDeb;
    QFrame* Sha1;
    QFrame* Sha2;

private:
    void ConstruitControles();
    void ConstruitBoutonsLettres();
    void ConstruitChoix();
    void ConstruitBoutonsBas();
    void Relie();
    // Ends the modal display (validation, or the end of the program).
    void Decharge();

    FrmPlateau& plateau_;
    QWidget* controles_ = nullptr; // holds every control of the current opening
};
