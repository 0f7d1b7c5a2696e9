#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "FrmBoiteI.h"
#include "Ligne.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ProgramEnd.h"
#include "StepTimer.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

// Validating a move: booking its points, the history line, the board, then the next rack.

namespace {
QString EnMajuscules(const std::string& mot)
{
    return QString::fromLatin1(mot.c_str()).toUpper();
}
} // namespace

void FrmPlateau::CmdValider_Click()
{
    Foc->setFocus();
    WindowLock::SetEnabled(*this, false);
    PicDef->hide();
    LblIndic->setText(QString());
    ImgXY->hide();
    LinVy->hide();
    LinVx->hide();
    ClsWord w = GetProposition();
    if (w.Express().empty()) {
        // Nothing laid makes a move: there is nothing to book.
        WindowLock::SetEnabled(*this, true);
        return;
    }

    // Every tile lies either on the board or on the rack: seven laid tiles are the full rack.
    const bool septJetons = PionsJoues.size() == 7;
    if (w.CountP() > 56 && septJetons && OptMessages == u"Oui") {
        TexteMsg = QStringLiteral(" ") + RetourLigne + QStringLiteral("  Bravo ! Avec  le  mot ") +
                   EnMajuscules(w.Express()) + QStringLiteral(" ,") + RetourLigne +
                   QStringLiteral("vous venez de réaliser un vocarel.      ") + RetourLigne +
                   QStringLiteral(" ");
        MsgBox(TexteMsg);
    }

    RetireJetonsJoues();
    CmdValider->setEnabled(false);
    CmdRanger->setEnabled(false);
    for (PictureBox* jeton : PicGamer)
        jeton->setEnabled(false);
    if (MonPlateau->SubWordFirst())
        MonPlateau->SubWordFirst(false);
    Tour.Score += w.CountP();
    SubHistorique(w);
    MonPlateau->SubCaserWord(w);
    DrawGrille();
    if (OptMessages == u"Oui") {
        NumInfo = 5;
        FrmBoiteI::Montre(this);
    }
    LblPts->setText(QStringLiteral("0"));
    LblPtsBis->setText(QStringLiteral("pts"));
    CmdRAZ_Click();
    SubNouveauTirage();
    // Quitting from the tile-entry dialog ends the program at once.
    if (ProgramEnd::Requested())
        return;

    if (!Reglette.AUnJeton()) {
        // Every tile is on the board: the game ends.
        PicWait->hide();
        SunFindePartie();
        ChargeFrmFini();
        TimFrmFin->SetInterval(1000);
    } else {
        for (PictureBox* jeton : PicGamer)
            jeton->setEnabled(true);
        WindowLock::SetEnabled(*this, true);
        TxtHisto->setFocus();
        TxtHisto->moveCursor(QTextCursor::End);
        TxtHisto->ensureCursorVisible();
        Foc->setFocus();
        CmdSolution_Click();
    }
    if (Tour.NbCoupsTrouves != 0) {
        Cligno = 0;
        TimCligno->SetInterval(400);
    }
}

void FrmPlateau::RetireJetonsJoues()
{
    for (const int i : PionsJoues) {
        PictureBox* jeton = PicGamer[i];
        const char16_t lettre = Reglette.Tags[i].front().unicode();
        if (lettre >= u'a' && lettre <= u'z')
            jeton->PaintPicture(ImgLet[lettre - u'a']->Image(), QPoint(0, 0));
        DonneTag(i, QString());
    }
    PionsJoues.clear();
}

void FrmPlateau::SubHistorique(ClsWord& w)
{
    Tour.NoteCoup(w);
    LblSolution->setText(QStringLiteral("''") + EnMajuscules(w.Express()) + QStringLiteral("''"));
    AfficheTour();
}

void FrmPlateau::AfficheTour()
{
    LblPtsJoueur->setText(QString::number(Tour.Score));
    // A stopped game shows draw number 0 on one digit.
    LblTirage->setText(Tour.TirageAffiche == 0 ? QStringLiteral("0")
                                               : TourDeJeu::DeuxChiffres(Tour.TirageAffiche));
    TxtHisto->setPlainText(Tour.Historique.join(u'\n'));
}
