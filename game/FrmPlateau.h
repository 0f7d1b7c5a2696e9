#pragma once

#include "board/ClsWord.h"
#include "board/JetonPose.h"
#include "partie/RegletteDeJeu.h"
#include "partie/TourDeJeu.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClsExpressions;
class ClsPlateau;
class FrmBoiteD;
class FrmFini;
class FrmJetons;
class Ligne;
class PictureBox;
class PictureButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class StepTimer;

// The game window's code is split by topic, one file each beside this header:
//   FrmPlateau.cpp          load, start step, unload, the small buttons
//   FrmPlateauLayout.cpp    the controls and their positions (built afresh at every load)
//   FrmPlateauPaint.cpp     drawing the board and the tile faces
//   FrmPlateauTirage.cpp    rack entry and the pool
//   FrmPlateauSolution.cpp  start of a game, search and display of the best move
//   FrmPlateauMarqueur.cpp  the marker of the suggested square and its blink
//   FrmPlateauDeplace.cpp   dragging tiles
//   FrmPlateauVerif.cpp     checking the laid tiles
//   FrmPlateauValide.cpp    validating a move, the history
//   FrmPlateauFin.cpp       end of a game, abandon, recording the score
//   FrmPlateauControle.cpp  word check
//   FrmPlateauChrono.cpp    game clock and wait animation
//   FrmPlateauSon.cpp       the speaker button
// Dialogs are classes of their own (FrmJetons, FrmJoc, FrmBoiteD, FrmBoiteI, FrmFini).
// The state of the turn lives in models (partie/) that the handlers change before the window
// shows them: TourDeJeu (score, draws, history, placements found), RegletteDeJeu (the rack's
// Tags and slots) and the pool Pioche, changed through OperationsPioche and shown by
// AffichePioche as TextePioche writes it. docs/architecture.md follows a move through them.
//
// The game window: the board on the left; on the right the status text, the pool of unseen
// tiles, the score panel, the rack, the game buttons, the small picture buttons, the history and
// the word-check tool. The object lives for the run and keeps its members from one load to the
// next; every load builds its controls afresh from the design. Loaded hidden, it shows itself
// 100 ms later with the pool built and waits for "Débuter la partie".
class FrmPlateau : public QWidget
{
    Q_OBJECT

public:
    explicit FrmPlateau(QWidget* parent = nullptr);
    ~FrmPlateau() override;

    // Builds the controls from the design and runs Form_Load; the window stays hidden.
    void Load();
    // Runs Form_Unload and, unless it was cancelled, hides the window. False when cancelled.
    bool Unload();

    void Form_Load();
    void TimDeb_Timer();
    void Form_Unload(bool& Cancel);

    void CmdGame_Click();
    void CmdQuitte_Click();
    void CmdMeilleur_Click();
    void CmdAbout_Click();
    void CmdAide_Click();
    void CmdChercheWeb_Click();
    // Writes the settings file.
    void CmdEnregistre_Click();

    // Rack entry and the pool (FrmPlateauTirage.cpp).
    // Sorts Lettres(1..NbLettres) into LettresTri.
    void TriAlpha();
    // Puts the tiles left on the rack back into the pool, sorted.
    void CmdRAZ_Click();
    // Enters the next rack through the tile-entry dialog; sets PiocheVide when the pool is empty.
    void SubNouveauTirage();
    // Shows the pool Pioche in LblLetReste; every change of the pool ends with it.
    void AffichePioche();
    // Tile picture `pion` takes the Tag `tag` (a lower-case letter, "?" for a joker, an
    // upper-case letter for a joker given that letter) with its face, stands in slot s of the
    // rack and is shown.
    void PoseSurReglette(int pion, const QString& tag, int s);
    // Takes every tile off the rack: the slots are free, the pictures hidden without a Tag.
    void VideReglette();
    // Tile picture `pion` gets the Tag `tag`, in the rack model and on the picture.
    void DonneTag(int pion, const QString& tag);

    // Start of a game, search and display of the best move (FrmPlateauSolution.cpp), the
    // marker of the suggested square and its blink (FrmPlateauMarqueur.cpp).
    void CmdNew_Click();
    void CmdSolution_Click();
    void SubActiveReglette();
    // Places the marker on the first square of the suggested word: column number 1..15, row
    // index 0..14.
    void SubPositionSolution(int colonne, int ligne);
    void TimCligno_Timer();

    // Dragging tiles (FrmPlateauDeplace.cpp).
    void PicGamer_MouseDown(int Index, int Button, int Shift, int X, int Y);
    void TimDeplace_Timer();
    void PicGamer_MouseUp(int Index, int Button, int Shift, int X, int Y);
    void CmdRanger_Click();

    // Checking the laid tiles (FrmPlateauVerif.cpp); validating a move, the history
    // (FrmPlateauValide.cpp). GetProposition reads the squares of the laid tiles, has
    // MonPlateau check them and enables CmdValider only for a legal move; a refused placement
    // gives an empty record.
    ClsWord GetProposition();
    void CmdValider_Click();
    void SubHistorique(ClsWord& w);
    // Shows the course of the game, Tour: the score, the draw number and the history.
    void AfficheTour();

    // End of a game, abandon, recording the score (FrmPlateauFin.cpp).
    void SunFindePartie();
    void TimFrmFin_Timer();
    void CmdArret_Click();
    void ArretPartie();
    void CmdArretBis_Click();
    void TimScore_Timer();
    // Loads the final-score box, filled and centred but not shown; TimFrmFin shows it.
    void ChargeFrmFini();

    // Word check (FrmPlateauControle.cpp).
    // Key filter of TxtCtrl: `KeyAscii` is the key's character code; 0 cancels the key.
    void TxtCtrl_KeyPress(int& KeyAscii);
    void TxtCtrl_Change();
    void TxtCtrl_GotFocus();
    void TxtCtrl_LostFocus();
    // Shows the definition panel early for a word of at most two letters.
    void CmdCtrl_MouseDown();
    // Checks the word of TxtCtrl and writes the result, with the definition of a short word.
    void CmdCtrl_Click();
    // Switches the definitions of two- and three-letter words off.
    void ImgA_Click();

    // Sounds (FrmPlateauSon.cpp): switches sounds on or off.
    void CmdSon_Click();

    // Game clock and wait animation (FrmPlateauChrono.cpp): one tick a second from the load.
    void TimerEpie_Timer();
    // LblDuree shows the clock text of LblTimer.
    void LblTimer_Change();

    // Repaints the board from MonPlateau in the style OptImgPlateau (2 when it lies outside 2..4).
    void DrawGrille();
    // Leave in PicTemp the face of a tile with its ink recoloured: an ordinary tile in blue or
    // black (lower-case letter), a joker playing a letter in dark red (upper-case letter). Any
    // other argument leaves PicTemp as it was.
    void DrawJetonBleu(const QString& letter);
    void DrawJetonNoir(const QString& letter);
    void DrawJetonRouge(const QString& letter);

    // Members kept across loads.
    int LargeurCase = 0;                            // rack slot pitch (36)
    int TailleJeton = 0;                            // tile size in pixels (35)
    std::unique_ptr<ClsExpressions> MesExpressions; // word checker bound to Dico
    std::unique_ptr<ClsPlateau> MonPlateau;         // board of the current game, if any
    TourDeJeu Tour;        // the course of the game: score, moves, draws, history, NbCoupsTrouves
    int PartieArretee = 0; // the user stopped the game (-1)
    int VersOptions = 0;   // the unload goes to the new-game window
    uint8_t ChronoDemande = 0;                    // game clock wanted
    uint8_t ChronoActif = 0;                      // game clock counting
    QString Secondes, Minutes, Heures;            // running time
    int NumImage = 0;                             // frame of the wait animation
    int Cligno = 0;                               // blink counter of the marker
    float NbLettres = 0;                          // sort of the pool
    std::array<QString, 103> Lettres, LettresTri; // 1..102
    RegletteDeJeu Reglette;                       // rack slots
    int DecalX = 0, DecalY = 0, PionDeplace = 0, AncienLeft = 0, AncienTop = 0;
    int MargeDroite = 0, MargeBas = 0, CaseOrigine = 0; // state of a dragged tile
    int32_t RepShell = 0;                               // result of opening the web page

    // End of a game: the final-score box, made at its first load.
    FrmFini* BoiteFini = nullptr;

    // Controls, rebuilt at every load.
    PictureBox* Plateau1;
    QLabel* ImgXY;
    Ligne* LinVx;
    Ligne* LinVy;
    QLabel* ImgClassicHor;
    QLabel* ImgClassicVer;
    QWidget* PicWait;
    QLabel* LblWait;
    std::array<QLabel*, 4> Iabc{}; // 1..3
    QLabel* ImgLogoGauche;
    QLabel* LblVer;
    QLabel* LblIndic;
    QWidget* PicDef;
    QLabel* LblDef;
    QLabel* LblShowDef;
    QLabel* ImgA;
    QLabel* ImgB;
    std::array<QLabel*, 4> Lbl{}; // element 3 in the definition panel
    QLabel* LblLTitre;
    QLabel* LblLetReste;
    QWidget* Pic4;
    QLabel* LblNomP;
    QLabel* LblPtsJoueur;
    QLabel* LblTirage;
    QLabel* LblDuree;
    QLabel* LblPts;
    QLabel* LblPtsBis;
    PictureBox* PicReglette;
    PictureButton* CmdGame;
    PictureButton* CmdArret;
    PictureButton* CmdNew;
    PictureButton* CmdRanger;
    PictureButton* CmdValider;
    PictureButton* CmdMeilleur;
    PictureButton* CmdSon;
    PictureButton* CmdChercheWeb;
    PictureButton* CmdAide;
    PictureButton* CmdAbout;
    PictureButton* CmdQuitte;
    QLabel* LblHisto;
    QPlainTextEdit* TxtHisto;
    QLabel* LblA1;
    QLabel* LblA11;
    QLineEdit* TxtCtrl;
    QLabel* LblN;
    PictureButton* CmdCtrl;
    std::array<PictureBox*, 7> PicGamer{};
    std::array<PictureBox*, 27> ImgLet{};
    std::array<PictureBox*, 27> ImgJok{};
    PictureBox* PicTemp;
    PictureBox* Plateau2;
    PictureBox* Plateau3;
    PictureBox* Plateau4;
    QLabel* ImgHP1;
    QLabel* ImgHP2;
    QLineEdit* Foc;
    QFrame* Fra2;
    QPushButton* CmdRAZ;
    QPushButton* CmdArretBis;
    QPushButton* CmdEnregistre;
    QLabel* LblTimer;
    QLabel* LblSolution;
    QPushButton* CmdSolution;
    StepTimer* TimDeb;
    StepTimer* TimCligno;
    StepTimer* TimDeplace;
    StepTimer* TimerEpie;
    StepTimer* TimChrono;
    StepTimer* TimFrmFin;
    StepTimer* TimScore;

    // Laying a move.
    Ligne* Limit1; // hidden vertical line between the board and the rack

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstruitControles();
    void ConstruitPlateau();
    void ConstruitAttente();
    void ConstruitColonne();
    void ConstruitPanneauScore();
    void ConstruitDefinition();
    void ConstruitBoutons();
    void ConstruitPetitsBoutons();
    void ConstruitHistorique();
    void ConstruitVerification();
    void ConstruitJetons();
    void ConstruitReserves();
    void ConstruitCadreCache();
    void Relie();
    void RelieFin(); // the end of a game's controls and timers
    void RelieVerification();
    void RelieChrono();
    void PlaceFenetre();
    // The background picture of the style OptImgPlateau, the classic one outside 2..4.
    PictureBox* FondDuStyle() const;
    void Recolore(PictureBox* face, QRgb encre);

    QWidget* controles_ = nullptr; // holds every control of the current load

    // Laying a move: dragging tiles, checking and validating them (FrmPlateauDeplace.cpp,
    // FrmPlateauVerif.cpp, FrmPlateauValide.cpp).
    void ConstruitCoup();
    void RelieCoup();
    // True when `jeton` overlaps `cible`: touching its left or top edge counts, its right or
    // bottom edge does not.
    bool JetonSur(const QWidget* jeton, const QWidget* cible) const;
    // The square (column, row) under a tile lying on the board.
    QPoint CaseDuJeton(const QWidget* jeton) const;
    void PlaceSurCase(QWidget* jeton, int colonne, int ligne) const;
    void PlaceDansCase(QWidget* jeton, int s) const;
    // Board drop of tile Index; false when a validated tile lies on the square.
    bool DepotPlateau(int Index);
    void DepotReglette(int Index);
    // The rack face of tile i; a joker forgets its letter.
    void FaceReglette(int i);
    // Asks the joker dialog for the letter of a joker; the answer is left in LettreJoker.
    void DemandeLettreJoker();
    // Checks the laid tiles and shows their points beside the rack.
    void AffichePoints();
    // Takes off the rack the tiles of the last accepted move.
    void RetireJetonsJoues();
    // The tiles lying over the board, with their squares and letters; `pions` receives their
    // picture indexes, in the same order.
    std::vector<JetonPose> JetonsPoses(std::vector<int>& pions) const;
    std::vector<int> PionsJoues; // the rack tiles of the move the last check accepted

    // Rack entry and the pool.
    // Puts the k-th chosen tile of the tile-entry dialog on the first free slot of the rack.
    void PoseJetonTire(int k);
    FrmJetons* jetons_ = nullptr; // the tile-entry dialog, made at the first rack of the run

    // Search and display of the best move (FrmPlateauSolution.cpp).
    void RelieSolution();
    // Fills the result box with the best move, places the marker; returns the summary.
    QString AfficheSolution(FrmBoiteD& boite);
};
