#include "FrmBest.h"

#include "CommonGlobals.h"
#include "EchecFichier.h"
#include "FichierScores.h"
#include "LigneScore.h"
#include "MousePointer.h"
#include "MsgBox.h"
#include "PictureButton.h"
#include "ScreenMetrics.h"
#include "StepTimer.h"
#include "TextFile.h"
#include "WindowLock.h"

#include <QListWidget>
#include <QPushButton>

namespace {
const QString sixBlancs(6, u' ');

QString Felicitations(int rang)
{
    if (rang == 1)
        return QStringLiteral("SUPER SCORE !") + RetourLigne + RetourLigne +
               QStringLiteral("Vous venez de réaliser le meilleur score du classement.") +
               sixBlancs;
    if (rang <= 5)
        return QStringLiteral("BRAVO !") + RetourLigne + RetourLigne +
               QStringLiteral(
                   "Votre score figure parmi les cinq meilleurs parties du classement.") +
               sixBlancs;
    return QStringLiteral("Bravo !") + RetourLigne + RetourLigne +
           QStringLiteral("Votre score figure à la ") + QString::number(rang) +
           QStringLiteral(" ème place dans la") + sixBlancs + RetourLigne +
           QStringLiteral("liste des trente meilleurs parties.");
}
} // namespace

FrmBest::FrmBest(QWidget* fenetreJeu, QWidget* parent)
    : FormDialog(parent, TitleBar::CaptionAndClose), fenetreJeu_(fenetreJeu)
{
}

void FrmBest::Load()
{
    // The controls of an earlier load go; the members stay.
    ChargeControles();
    Form_Load();
}

void FrmBest::Form_Load()
{
    setWindowTitle(QStringLiteral("Les 30 meilleures parties"));
    PlaceFenetre();
    PasLigne = 0;
    MousePointer::Hourglass(this);
    TimDeb->SetInterval(100);
    show();
}

void FrmBest::PlaceFenetre()
{
    ScreenMetrics::Centre(this);
}

void FrmBest::TimDeb_Timer()
{
    TimDeb->SetInterval(0);
    FichierScores fichier(LigneScore::Chemin());
    const FichierScores::Lecture lecture = fichier.Lit();
    if (lecture == FichierScores::Lecture::Absent)
        fichier.CreeVide();
    else if (lecture == FichierScores::Lecture::Illisible)
        MontreEchec(112);
    NbLignes = static_cast<int>(fichier.Lignes().size());
    const int nbListees = std::min(fichier.NbClassees(), FichierScores::NbMeilleures);
    for (int rang = 1; rang <= nbListees; ++rang)
        LstSco->addItem(fichier.LigneDeListe(rang));
    // The line just recorded is the file's last one, after any older line of the same score.
    const int rangDerniere = fichier.RangDeLaDerniereLigne();
    RangNouveau =
        rangDerniere > 0 && FichierScores::Score(fichier.LigneDuRang(rangDerniere)) == ScoreFinal
            ? rangDerniere
            : 0;
    if (fichier.ACouper() && !fichier.Coupe())
        MontreEchec(TextFile::LastFailure().accessDenied ? 111 : 112);
    MousePointer::Default(this);
    if (NbLignes >= 1) {
        CmdEff->setEnabled(true);
    } else {
        CmdEff->setEnabled(false);
        // A file that could not be read has been reported: it may well hold games.
        if (lecture != FichierScores::Lecture::Illisible) {
            TexteMsg = QStringLiteral("Aucune partie n'est actuellement enregistrée.") + sixBlancs;
            MsgBox(TexteMsg, MessageBox::Buttons::Ok, MessageBox::Icon::Information);
        }
    }
    if (ModeBest != 1)
        return;
    // A recording whose line is not in the list (it could not be written) selects nothing.
    if (RangNouveau == 0) {
        ModeBest = 0;
        return;
    }
    show();
    LstSco->setFocus();
    TimLigne->SetInterval(10);
}

void FrmBest::TimLigne_Timer()
{
    TimLigne->SetInterval(0);
    LstSco->setCurrentRow(0);
    TimLigneBis->SetInterval(10);
}

void FrmBest::TimLigneBis_Timer()
{
    ++PasLigne;
    if (PasLigne <= RangNouveau - 1) {
        LstSco->setCurrentRow(LstSco->currentRow() + 1);
        return;
    }
    TimLigneBis->SetInterval(0);
    Foc->setFocus();
    TexteMsg = Felicitations(RangNouveau);
    if (NbLignes > 1)
        MsgBox(TexteMsg, MessageBox::Buttons::Ok, MessageBox::Icon::Information);
    ModeBest = 0;
}

void FrmBest::CmdEff_Click()
{
    Foc->setFocus();
    TexteMsg = QStringLiteral("Voulez-vous vraiment effacer la liste des meilleurs scores ?");
    MsgBox(TexteMsg, MessageBox::Buttons::YesNo, MessageBox::Icon::Question, 1);
    if (RepMsg != 6)
        return;
    LstSco->clear();
    if (!FichierScores(LigneScore::Chemin()).Efface()) {
        MontreEchec(TextFile::LastFailure().accessDenied ? 113 : 114);
        return;
    }
    CmdEff->setEnabled(false);
    NbLignes = 0;
}

void FrmBest::MontreEchec(int numero)
{
    TexteMsg = EchecFichier::ErreurInterne(numero, TextFile::LastFailure());
    MsgBox(TexteMsg);
}

void FrmBest::CmdFerme_Click()
{
    close();
}

void FrmBest::Foc_Click()
{
    close();
}

bool FrmBest::Fermeture()
{
    Form_Unload();
    return true;
}

void FrmBest::Form_Unload()
{
    for (StepTimer* minuterie : {TimDeb, TimLigne, TimLigneBis})
        minuterie->SetInterval(0);
    MousePointer::Default(this);
    hide();
    if (fenetreJeu_)
        WindowLock::SetEnabled(*fenetreJeu_, true);
    ModeBest = -1;
}
