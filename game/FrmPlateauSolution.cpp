#include "FrmPlateau.h"

#include "CheckBox.h"
#include "CommonGlobals.h"
#include "Cp1252.h"
#include "EngineGlobals.h"
#include "FrmBoiteD.h"
#include "FrmBoiteI.h"
#include "FrmJetons.h"
#include "HasardDuMoment.h"
#include "MousePointer.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ProgramEnd.h"
#include "StepTimer.h"
#include "SubJouerSon.h"
#include "UserInputBlock.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"
#include "board/LecturePlace.h"
#include "lexicon/WordListFormat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>

// Start of a game, search and display of the best move.

namespace {
const QString pasDeSolution = QStringLiteral("Pas de solution possible.");

void Gras(QWidget* controle, bool gras)
{
    QFont police = controle->font();
    police.setBold(gras);
    controle->setFont(police);
}
} // namespace

void FrmPlateau::RelieSolution()
{
    connect(CmdNew, &QPushButton::clicked, this, &FrmPlateau::CmdNew_Click);
    connect(CmdSolution, &QPushButton::clicked, this, &FrmPlateau::CmdSolution_Click);
    connect(TimCligno, &StepTimer::Timer, this, &FrmPlateau::TimCligno_Timer);
}

void FrmPlateau::CmdNew_Click()
{
    CmdNew->setEnabled(false);
    LblIndic->clear();
    CmdGame->hide();
    CmdArret->setText(QStringLiteral("Arrêter la partie"));
    CmdArret->setToolTip(QStringLiteral("Arrêter la partie en cours"));
    CmdArret->show();
    Tour.Commence();
    AfficheTour();
    PiocheVide = false;
    PartieArretee = 0;
    // The end-of-pool rule of the tile-entry dialog belongs to the game that reached it.
    if (jetons_)
        jetons_->FinPioche = 0;
    if (OptDuree != 0)
        ChronoDemande = 1;
    SemeHasardDuMoment();
    VideReglette();
    MonPlateau = std::make_unique<ClsPlateau>();
    DrawGrille();
    LblLetReste->show();
    LblLTitre->show();
    SubNouveauTirage();
    if (ProgramEnd::Requested())
        return;
    SubActiveReglette();
    CmdSolution_Click();
    if (ProgramEnd::Requested())
        return;
    WindowLock::SetEnabled(*this, true);
    if (OptMessages == u"Oui" && EtapeInfo == 3) {
        NumInfo = 4; // how to lay the suggested word
        FrmBoiteI::Montre(this);
    }
    if (Tour.NbCoupsTrouves != 0) {
        Cligno = 0;
        TimCligno->SetInterval(400);
    }
}

void FrmPlateau::CmdSolution_Click()
{
    Foc->setFocus();
    PicDef->hide();
    WindowLock::SetEnabled(*this, false);
    MousePointer::ScreenHourglass();
    FrmBoiteD boite(*this);
    QString resume;
    {
        // No click, key or close request may reach a window until the box is shown: the board
        // is being searched, then the results stand before the pause.
        const UserInputBlock sansSaisie;
        Tour.NbCoupsTrouves = MonPlateau->TrouveMeilleur(Reglette.Tirage());
        boite.Load();
        if (Tour.NbCoupsTrouves != 0) {
            resume = AfficheSolution(boite);
        } else {
            boite.LblMsg->setText(pasDeSolution);
            LblIndic->setText(RetourLigne + pasDeSolution);
        }
        MousePointer::ScreenDefault();
        if (Tour.NumTour < 2)
            UserInputBlock::Pause(1000);
    }
    PicWait->hide();
    if (OptSon != 0)
        SubJouerSon(3);
    boite.exec();
    if (ProgramEnd::Requested())
        return;
    Gras(LblIndic, false);
    LblIndic->setText(resume);
}

QString FrmPlateau::AfficheSolution(FrmBoiteD& boite)
{
    for (QLabel* etiquette : boite.Lbl)
        etiquette->show();
    boite.Sha1->show();
    boite.LblMsg->hide();
    const ClsWord w = *MonPlateau->SubSortie(5);
    const QString sens =
        w.Sens() != 0 ? QStringLiteral(" Vertical") : QStringLiteral(" Horizontal");
    const LecturePlace place = LecturePlace::Lit(w.Place());
    const QString colonne = QString::number(place.numero);
    const QString ligne = QString(QChar('A' + place.ligne));
    QString position = QStringLiteral("Position: ") + ligne + u'-' + colonne;
    boite.Lbl[3]->setText(ligne + u'-' + colonne + u' ' + sens);
    SubPositionSolution(place.numero, place.ligne);
    const QString mot = QString::fromLatin1(w.Express()).toUpper();
    LblSolution->setText(mot);
    QString resume = QStringLiteral("Solution: ") + mot + RetourLigne + position;
    if (OptDefMots23 == 1 && w.Express().size() < 4) {
        if (const std::optional<std::string> definition = DefinitionDe(M23, w.Express())) {
            boite.LblDef->setText(QStringLiteral("Définition: ") + Cp1252::ToUnicode(*definition));
            boite.SetHeightTwips(3060);
            boite.CmdQ->move(boite.CmdQ->x(), 140);
            boite.LblDef->show();
            boite.ChkShowDef->show();
        }
    }
    boite.Lbl[1]->setText(mot);
    resume += sens;
    ImgXY->setPixmap((w.Sens() != 0 ? ImgClassicVer : ImgClassicHor)->pixmap());
    resume += RetourLigne + QStringLiteral("Nombre de points: ") + QString::number(w.CountP());
    boite.Lbl[5]->setText(QString::number(w.CountP()));
    return resume;
}

void FrmPlateau::SubActiveReglette()
{
    for (PictureBox* jeton : PicGamer)
        jeton->setEnabled(true);
}
