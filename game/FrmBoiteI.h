#pragma once

#include "FormDialog.h"

class CheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The information box: one page of explanations, chosen by NumInfo (1, 2, 3, 4, 5 or 10), shown
// modally. Each showing loads a fresh box from the design; page 10 turns into its second page at
// the first click on "Fermer". The check box of pages 3, 4 and 5 turns the help messages off.
// Esc and the close box do nothing: the box closes through "Fermer" only, so that page 10 always
// shows its second page.
class FrmBoiteI : public FormDialog
{
    Q_OBJECT

public:
    // Shows the page NumInfo modally over `parent` and returns when the box is closed. Page 2
    // stands below `parent` (the tile-entry dialog); pages 4 and 5 read the game window.
    static void Montre(QWidget* parent);

    explicit FrmBoiteI(QWidget* parent = nullptr);

    // Lays the box out for the page NumInfo and writes its texts.
    void Form_Load();
    // Closes the box, or turns page 10 into its second page.
    void CmdQ_Click();
    // Ticked: help messages off.
    void ChkInfo_Click();

    QFrame* Fra;
    QLabel* LblInfoBis;
    QLabel* LblInfo;
    QLabel* LblInfoTer;
    CheckBox* ChkInfo;
    QLabel* LblInfoQuar;
    QPushButton* CmdQ;

private:
    void ConstruitControles() override;
    void PlaceFenetre();
    void EcritPage();
    // Shows the title above the body, as pages 1 and 10 do.
    void MontreTitre();
    QWidget* appelant_;
};
