#pragma once

#include "FormDialog.h"

#include <array>

class CheckBox;
class PictureButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StepTimer;

// The new-game and options window, before every game: the game name and four options. Loaded
// hidden, it shows itself 100 ms later with the next proposed name ("Partie vocar 01", 02 ...).
// Closing it, however it closes, stores the options and loads the game window. The object lives
// for the run; every load builds its controls afresh from the design.
class FrmPartie : public FormDialog
{
    Q_OBJECT

public:
    explicit FrmPartie(QWidget* parent = nullptr);

    // Builds the controls from the design and runs Form_Load; the window stays hidden.
    void Load();

    // The first occurrence of `cherche` in `source` replaced by `remplace`. An empty searched
    // text, or a source that is empty or only blanks, gives the source back unchanged.
    static QString sChangeCaractere(const QString& source, const QString& cherche,
                                    const QString& remplace);

    void Form_Load();
    void TimDeb_Timer();
    void TxtNom_Change();
    void ChkMess_Click();
    void ChkSons_Click();
    void ChrDuree_Click();
    void ChkDef23_Click();
    void ChkCadre_Click();
    void OptAff_Click(int Index);
    void CmdDefaut_Click();
    void CmdFoc_Click();
    void CmdQ_Click();
    void Form_Unload();

    bool ChargementFini = false;

    QLabel* Image1;
    QLabel* Lab1;
    QLabel* Lab2;
    std::array<QLabel*, 8> Lbl{}; // 0 to 5 and 7
    QLineEdit* TxtNom;
    std::array<QFrame*, 8> Sha{}; // 4 and 7
    CheckBox* ChkMess;
    CheckBox* ChkSons;
    CheckBox* ChrDuree;
    PictureButton* CmdDefaut;
    PictureButton* CmdQ;
    QLabel* LblS;
    QFrame* ShaContour;
    QFrame* Frame1;
    std::array<QRadioButton*, 5> OptAff{}; // 2 to 4
    CheckBox* ChkCadre;
    CheckBox* ChkDef23;
    QPushButton* CmdFoc;
    StepTimer* TimDeb;

private:
    void ConstruitControles() override;
    void ConstruitOptions();
    void ConstruitCadreCache();
    void Relie() override;
    void PlaceFenetre();
    void Coche(CheckBox* boite, bool coche);
    bool Fermeture() override;
};
