/*
 * Ends a game: by its natural end, in SunFindePartie; by abandon, where CmdArret_Click asks for
 * confirmation and runs ArretPartie, which goes on to CmdArretBis_Click; or through the step
 * timers. TimFrmFin shows the end-of-game dialog once, and TimScore offers to record the score in
 * the best-games file. Each timer handler sets its own interval to 0 first, so it fires only once
 * per start. The window is re-enabled with WindowLock at each end, and disabled again only while
 * the best-games list is loading.
 */
#include "FrmPlateau.h"

#include "BackColor.h"
#include "CommonGlobals.h"
#include "EchecFichier.h"
#include "Fenetres.h"
#include "FichierScores.h"
#include "FrmFini.h"
#include "Ligne.h"
#include "LigneScore.h"
#include "MousePointer.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "SubJouerSon.h"
#include "TextFile.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

// End of a game, abandon, recording the score.

namespace {
// The message of a best-games file that could not be read or written: the read-only text under
// 104, any other failure under 105.
void MontreEchecFichier()
{
    const TextFile::Failure& echec = TextFile::LastFailure();
    // TexteMsg, the shared message text, is set before the box shows it.
    TexteMsg = EchecFichier::ErreurInterne(echec.accessDenied ? 104 : 105, echec);
    MsgBox(TexteMsg);
}
} // namespace

void FrmPlateau::RelieFin()
{
    connect(CmdArret, &QPushButton::clicked, this, &FrmPlateau::CmdArret_Click);
    connect(CmdArretBis, &QPushButton::clicked, this, &FrmPlateau::CmdArretBis_Click);
    connect(TimFrmFin, &StepTimer::Timer, this, &FrmPlateau::TimFrmFin_Timer);
    connect(TimScore, &StepTimer::Timer, this, &FrmPlateau::TimScore_Timer);
}

void FrmPlateau::SunFindePartie()
{
    CmdSolution->setEnabled(false);
    CmdGame->show();
    CmdArret->hide();
    // The game clock stops, and the requested time is reset.
    TimChrono->SetInterval(0);
    ChronoDemande = 0;
    if (OptSon != 0)
        SubJouerSon(6);
    for (PictureBox* jeton : PicGamer)
        jeton->setEnabled(false);
    MousePointer::ScreenDefault();
    SetForeColor(LblIndic, QApplication::palette().color(QPalette::ButtonText));
    // The window takes input again once the game is over.
    WindowLock::SetEnabled(*this, true);
    // The last line of the history comes into view.
    TxtHisto->setFocus();
    TxtHisto->moveCursor(QTextCursor::End);
    TxtHisto->ensureCursorVisible();
    // Focus returns to the hidden box Foc, so the history keeps no caret.
    Foc->setFocus();
}

void FrmPlateau::ChargeFrmFini()
{
    // The dialog is created once, then loaded again on each call.
    if (!BoiteFini)
        BoiteFini = new FrmFini(this);
    BoiteFini->Load();
}

void FrmPlateau::TimFrmFin_Timer()
{
    // Set to 0 before the modal dialog, so no second tick opens it again.
    TimFrmFin->SetInterval(0);
    LblIndic->setText(RetourLigne + QStringLiteral("Fin de la partie."));
    if (!BoiteFini)
        ChargeFrmFini();
    BoiteFini->exec();
}

void FrmPlateau::CmdArret_Click()
{
    TexteMsg = QStringLiteral("Voulez-vous abandonner la partie en cours ?   ");
    MsgBox(TexteMsg, MessageBox::Buttons::YesNo, MessageBox::Icon::None, 2);
    // Any answer other than 6 leaves the game running.
    if (RepMsg != 6)
        return;
    LblIndic->setText(QString());
    PicDef->hide();
    ArretPartie();
}

void FrmPlateau::ArretPartie()
{
    Foc->setFocus();
    // Marks the game as stopped by the player.
    PartieArretee = -1;
    // With fewer than two validated moves the pool stays on show.
    if (!PiocheVide && Tour.NumTour >= 2)
        LblLetReste->setText(QString());
    ChronoDemande = 0;
    LblDuree->setText(QStringLiteral("0:00:00"));
    // Everything else is shared with the hidden button's handler.
    CmdArretBis_Click();
}

void FrmPlateau::CmdArretBis_Click()
{
    TimChrono->SetInterval(0);
    CmdArret->hide();
    CmdSolution->setEnabled(false);
    Tour.Arrete();
    AfficheTour();
    // Pending events run here, so the stopped turn is drawn before the board search.
    QApplication::processEvents();
    if (MonPlateau && MonPlateau->SubCherche())
        MonPlateau->SubLaisseBTon(true);
    for (PictureBox* jeton : PicGamer) {
        jeton->setEnabled(false);
        jeton->hide();
    }
    CmdGame->show();
    CmdGame->setEnabled(true);
    CmdValider->setEnabled(false);
    CmdRanger->setEnabled(false);
    // The board is cleared to the current style's background when a style has one.
    if (PictureBox* fond = FondDuStyle())
        Plateau1->PaintPicture(fond->Image(), QRect(0, 0, Plateau1->width(), Plateau1->height()));
    MousePointer::ScreenDefault();
    WindowLock::SetEnabled(*this, true);
    Foc->setFocus();
    TexteMsg = QStringLiteral("Pour commencer une nouvelle") + RetourLigne +
               QStringLiteral("partie, cliquez sur le bouton") + RetourLigne +
               QStringLiteral("''Nouvelle partie''");
    LblIndic->setText(TexteMsg);
    LinVx->hide();
    LinVy->hide();
    ImgXY->hide();
    Cligno = 9;
    Foc->setFocus();
}

void FrmPlateau::TimScore_Timer()
{
    // Single shot: the interval goes to 0 first.
    TimScore->SetInterval(0);
    const QString score = QString::number(Tour.Score);
    // The absolute value is what is kept as the final score.
    ScoreFinal = std::abs(Tour.Score);
    // The line of the game, dated when it is built.
    const auto ligne = [&] {
        // Called again for each use, so GarderaitLaLigne and Ajoute each get a line dated at that
        // moment.
        return LigneScore::Construit(score, NomPartie, QDateTime::currentDateTime());
    };
    bool ecrit = false;
    FichierScores fichier(LigneScore::Chemin());
    // A file that is there but cannot be read is reported, and nothing is recorded.
    if (fichier.Lit() == FichierScores::Lecture::Illisible) {
        MontreEchecFichier();
    } else if (!fichier.GarderaitLaLigne(ligne())) {
        TexteMsg = QStringLiteral("Désolé, mais votre score, bien que respectable, n'est       ") +
                   RetourLigne +
                   QStringLiteral("pas suffisant pour figurer dans les trente meilleurs.");
        MsgBox(TexteMsg, MessageBox::Buttons::Ok, MessageBox::Icon::Information);
        return;
    } else {
        TexteMsg = QStringLiteral("Vous avez réalisé un score de ") + score +
                   QStringLiteral(" points.") + RetourLigne + RetourLigne +
                   QStringLiteral("Voulez-vous inscrire ce résultat dans le tableau      ") +
                   RetourLigne + QStringLiteral("récapitulant les trente meilleurs scores ?");
        MsgBox(TexteMsg, MessageBox::Buttons::YesNo, MessageBox::Icon::Information, 1);
        if (RepMsg != 6)
            return;
        // A failed write is reported, and the list still opens with no line selected.
        ecrit = fichier.Ajoute(ligne());
        if (!ecrit)
            MontreEchecFichier();
    }
    // The list opens in either case; it selects the new line only when it was written.
    ModeBest = ecrit ? 1 : 0;
    // The game window is disabled while the list is open, and enabled again if loading fails.
    WindowLock::SetEnabled(*this, false);
    if (!Fenetres::ChargeFrmBest())
        WindowLock::SetEnabled(*this, true);
}
