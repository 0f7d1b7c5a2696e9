#include "FrmPlateau.h"

#include "BackColor.h"
#include "ClsPlateau.h"
#include "CommonGlobals.h"
#include "Fenetres.h"
#include "FrmFini.h"
#include "ItemReader.h"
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

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

// End of a game, abandon, recording the score.

namespace {
const QString sixBlancs(6, u' ');

// Reads the entries of the best-games file (each line is one item), at most 50; none when there
// is no file. False when the file is there but cannot be read.
bool LitEntrees(QStringList& entrees)
{
    if (!QFileInfo::exists(LigneScore::Chemin()))
        return true;
    QString texte;
    if (!TextFile::ReadText(LigneScore::Chemin(), texte))
        return false;
    ItemReader lecteur(texte);
    QString entree;
    while (entrees.size() < 50 && lecteur.ReadItem(entree))
        entrees << entree;
    return true;
}

// A game qualifies when fewer than thirty games are recorded or when it beats at least one of
// them. An entry whose first five characters form no number holds no game: any score beats it.
bool Qualifie(const QStringList& entrees, int score)
{
    for (const QString& entree : entrees)
        if (static_cast<float>(score) > LigneScore::Score(entree, 5).value_or(0))
            return true;
    return entrees.size() < 30;
}

// The message of a best-games file that could not be read or written: the read-only text under
// 104, otherwise the system's number and text under 105.
void MontreEchecFichier()
{
    const TextFile::Failure& echec = TextFile::LastFailure();
    if (echec.accessDenied)
        TexteMsg = QStringLiteral("Erreur interne 104 - 75") + sixBlancs + RetourLigne +
                   QStringLiteral("Fichier uniquement en lecture.") + sixBlancs;
    else
        TexteMsg = QStringLiteral("Erreur interne 105 - %1").arg(echec.number) + sixBlancs +
                   RetourLigne + echec.text + sixBlancs;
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
    TimChrono->SetInterval(0);
    ChronoDemande = 0;
    if (OptSon != 0)
        SubJouerSon(6);
    for (PictureBox* jeton : PicGamer)
        jeton->setEnabled(false);
    MousePointer::ScreenDefault();
    SetForeColor(LblIndic, QApplication::palette().color(QPalette::ButtonText));
    WindowLock::SetEnabled(*this, true);
    // The last line of the history comes into view.
    TxtHisto->setFocus();
    TxtHisto->moveCursor(QTextCursor::End);
    TxtHisto->ensureCursorVisible();
    Foc->setFocus();
}

void FrmPlateau::ChargeFrmFini()
{
    if (!BoiteFini)
        BoiteFini = new FrmFini(this);
    BoiteFini->Load();
}

void FrmPlateau::TimFrmFin_Timer()
{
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
    if (RepMsg != 6)
        return;
    LblIndic->setText(QString());
    PicDef->hide();
    ArretPartie();
}

void FrmPlateau::ArretPartie()
{
    Foc->setFocus();
    PartieArretee = -1;
    // With fewer than two validated moves the pool stays on show.
    if (!PiocheVide && Tour.NumTour >= 2)
        LblLetReste->setText(QString());
    ChronoDemande = 0;
    LblDuree->setText(QStringLiteral("0:00:00"));
    CmdArretBis_Click();
}

void FrmPlateau::CmdArretBis_Click()
{
    TimChrono->SetInterval(0);
    CmdArret->hide();
    CmdSolution->setEnabled(false);
    Tour.Arrete();
    AfficheTour();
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
    TimScore->SetInterval(0);
    const QString cheminFichier = LigneScore::Chemin();
    const QString score = QString::number(Tour.Score);
    ScoreFinal = std::abs(Tour.Score);
    bool ecrit = false;
    QStringList entrees;
    // A file that is there but cannot be read is reported, and nothing is recorded.
    if (!LitEntrees(entrees)) {
        MontreEchecFichier();
    } else if (!Qualifie(entrees, ScoreFinal)) {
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
        const QString ligne = LigneScore::Construit(score, NomPartie, QDateTime::currentDateTime());
        ecrit = TextFile::AppendText(cheminFichier, ligne + QStringLiteral("\r\n"));
        if (!ecrit)
            MontreEchecFichier();
    }
    // The list opens in either case; it selects the new line only when it was written.
    ModeBest = ecrit ? 1 : 0;
    WindowLock::SetEnabled(*this, false);
    if (!Fenetres::ChargeFrmBest())
        WindowLock::SetEnabled(*this, true);
}
