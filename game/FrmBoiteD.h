#pragma once

#include "FormDialog.h"

#include <array>

class CheckBox;
class FrmPlateau;
class PictureButton;
class QFrame;
class QLabel;
class QPushButton;

// The result box of a search: the best word, its position and its points (or the notice that
// the rack has no placement) and, for a short word, its definition with the check box that
// turns definitions off. Loaded afresh from its design for every search; loading it enables the
// game window again. Enter, Space and "Fermer" close it; Esc does nothing.
class FrmBoiteD : public FormDialog
{
    Q_OBJECT

public:
    explicit FrmBoiteD(FrmPlateau& plateau);

    // Builds the controls from the design and runs Form_Load; the box stays hidden.
    void Load();
    // The box's outer height, frame included, in twips.
    void SetHeightTwips(int twips);

    void Form_Load();
    void CmdQ_Click();
    void Foc_Click();
    void ChkShowDef_Click();

    QFrame* Fra;
    std::array<QLabel*, 6> Lbl{};
    QFrame* Sha1;
    QLabel* LblMsg;
    PictureButton* CmdQ;
    QLabel* LblDef;
    CheckBox* ChkShowDef;
    QPushButton* Foc;

private:
    void ConstruitControles() override;
    void ConstruitCadre();
    void Relie() override;
    // The close box unloads the box, as "Fermer" does.
    bool Fermeture() override;

    FrmPlateau& plateau_;
};
