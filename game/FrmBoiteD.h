#pragma once

#include <QDialog>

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
class FrmBoiteD : public QDialog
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

public slots:
    // Esc does nothing: the box has no cancel button.
    void reject() override {}

protected:
    // The close box unloads the box, as "Fermer" does.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstruitControles();
    void ConstruitCadre();
    void Relie();

    FrmPlateau& plateau_;
};
