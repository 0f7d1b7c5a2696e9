#pragma once

#include "ChargementListes.h"
#include "LoadingView.h"

#include <QWidget>

#include <memory>

class FrmEcranResol;
class QFrame;
class QLabel;
class StepTimer;

// The start-up window: sets the program-wide start values, refuses a second copy of the
// program, reads the settings file, then loads the word lists in a chain of one-shot timer steps
// (Tim1a9 the main list into Dico, Tim10..Tim15 the long-word lists, Tim23 the definitions)
// while it shows a status text, a percentage and a sliding bar; TimFin loads the display check
// and unloads this window. Loaded once per run; the object lives for the run.
class Frm11Dem : public QWidget, public LoadingView
{
    Q_OBJECT

public:
    explicit Frm11Dem(QWidget* parent = nullptr);
    ~Frm11Dem() override;

    // Runs Form_Load and shows the window, unless the load ended the program.
    void Load();
    // The display check, once TimFin has loaded it.
    FrmEcranResol* EcranResol() const { return ecranResol_.get(); }
    // Left edge of the progress bar inside its strip, in twips.
    int ProgressLeftTwips() const { return progressLeft_; }

    void ShowLoadingStatus(const QString& text) override;
    void ShowLoadingProgress(const QString& percentText) override;

    void Form_Load();
    void Tim1a9_Timer();
    void Tim10_Timer();
    void Tim11_Timer();
    void Tim12_Timer();
    void Tim13_Timer();
    void Tim14_Timer();
    void Tim15_Timer();
    void Tim23_Timer();
    void TimFin_Timer();

    QFrame* FraLoad;
    QLabel* ImgLogo;
    QFrame* Sha1;
    QLabel* LblInfo2;
    QLabel* LblCharge;
    QWidget* PicP;
    QLabel* ImgProgress;
    QLabel* LblVersion;
    StepTimer* Tim1a9;
    StepTimer* Tim10;
    StepTimer* Tim11;
    StepTimer* Tim12;
    StepTimer* Tim13;
    StepTimer* Tim14;
    StepTimer* Tim15;
    StepTimer* Tim23;
    StepTimer* TimFin;

private:
    void ConstruitControles();
    void ConstruitProgression();
    void ConnecteMinuteries();
    void PlaceFenetre();
    void PlaceProgression(int gauche);
    void DeplaceProgression(int twips);
    void EtapeListeLongue(StepTimer* propre, PieceListes piece, const char* pourcentage,
                          StepTimer* suivante);
    // Loads the piece from the embedded resources; on failure reports it and ends the program.
    bool ChargeEtape(PieceListes piece);
    void ErreurChargement(const QString& type, int numero, const QString& detail);
    void Unload();

    int progressLeft_ = 0;
    std::unique_ptr<FrmEcranResol> ecranResol_;
};
