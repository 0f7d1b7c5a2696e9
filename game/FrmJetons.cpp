#include "FrmJetons.h"

#include "CommonGlobals.h"
#include "FabriqueControles.h"
#include "FrmBoiteI.h"
#include "FrmPlateau.h"
#include "MsgBox.h"
#include "PictureButton.h"
#include "ProgramEnd.h"
#include "ScreenMetrics.h"
#include "StepTimer.h"
#include "Twips.h"
#include "WindowLock.h"
#include "partie/OperationsPioche.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int largeurTwips = 6090;
constexpr int hauteurTwips = 2000;

// The letter of a button: Chr(64 + i) for 1..26, "?" for 27.
QString LettreDuBouton(int i)
{
    return i <= 26 ? QString(QChar(64 + i)) : QStringLiteral("?");
}
} // namespace

FrmJetons::FrmJetons(FrmPlateau& plateau)
    : ButtonsOnlyDialog(&plateau, Qt::Dialog | Qt::FramelessWindowHint), plateau_(plateau)
{
    setModal(true);
}

void FrmJetons::Montre()
{
    // The controls of an earlier opening go; the members stay.
    controles_ = FabriqueControles::NouveauConteneur(this, controles_);
    ConstruitControles();
    Relie();
    Form_Load();
    exec();
}

void FrmJetons::Form_Load()
{
    const int largeur = Twips::ToPixels(largeurTwips);
    const int hauteur = Twips::ToPixels(hauteurTwips);
    setFixedSize(largeur, hauteur);
    Sha1->setGeometry(0, 0, largeur, hauteur);
    Sha2->setGeometry(0, 0, largeur + Twips::ToPixels(300), hauteur + Twips::ToPixels(300));
    Sha1->lower();
    Sha2->lower();
    IndexMaxTirage = 0;
    if (NbLettresPioche > 7) {
        NbAChoisir = 7;
        if (Pioche.size() < 14)
            FinPioche = 1;
    } else {
        NbAChoisir = NbLettresPioche;
    }
    for (int i = 1; i <= 27; ++i)
        CmdJeton[i]->setEnabled(Pioche.contains(LettreDuBouton(i)));
    const double haut =
        JetonsTop != 0 ? JetonsTop
                       : (ScreenMetrics::HeightTwips() - static_cast<double>(hauteurTwips)) / 3;
    const double gauche =
        JetonsLeft != 0 ? JetonsLeft
                        : (ScreenMetrics::WidthTwips() - static_cast<double>(largeurTwips)) / 2;
    move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
    TimDeb->SetInterval(250);
}

void FrmJetons::TimDeb_Timer()
{
    TimDeb->SetInterval(0);
    if (OptMessages == u"Oui" && EtapeInfo == 1) {
        EtapeInfo = 2;
        NumInfo = 2;
        FrmBoiteI::Montre(this);
    }
}

void FrmJetons::CmdJeton_Click(int Index)
{
    Foc->setFocus();
    const QString lettre = CmdJeton[Index]->text();
    // A button is enabled only while its letter is in the pool, and at most seven are chosen.
    if (!Pioche.contains(lettre) || IndexMaxTirage > 6)
        return;
    JetonsTires[IndexMaxTirage] = lettre;
    PosPioche[IndexMaxTirage] = OperationsPioche::Retire(Pioche, lettre);
    plateau_.AffichePioche();
    ++IndexMaxTirage;
    ImgJ[IndexMaxTirage]->setPixmap(ImgMod[Index]);
    CmdAnnuler->setEnabled(true);
    if (IndexMaxTirage == NbAChoisir) {
        CmdValider->setEnabled(true);
        for (int i = 1; i <= 27; ++i)
            CmdJeton[i]->setEnabled(false);
    }
    if (FinPioche == 1 && IndexMaxTirage >= 1)
        CmdValider->setEnabled(true);
    for (int i = 1; i <= 27; ++i) {
        if (!Pioche.contains(LettreDuBouton(i)))
            CmdJeton[i]->setEnabled(false);
    }
}

void FrmJetons::CmdAnnuler_Click()
{
    Foc->setFocus();
    if (IndexMaxTirage < 1)
        return;
    ImgJ[IndexMaxTirage]->setPixmap(ImgMod[0]);
    --IndexMaxTirage;
    // Choices are undone in reverse order, so the letter goes back exactly where it was taken.
    const QString& lettre = JetonsTires[IndexMaxTirage];
    OperationsPioche::Remet(Pioche, PosPioche[IndexMaxTirage], lettre);
    plateau_.AffichePioche();
    CmdJeton[lettre == u"?" ? 27 : lettre.at(0).unicode() - 64]->setEnabled(true);
    for (int i = 1; i <= 26; ++i) {
        if (Pioche.contains(LettreDuBouton(i)))
            CmdJeton[i]->setEnabled(true);
    }
    CmdJeton[27]->setEnabled(Pioche.contains(u'?'));
    if (IndexMaxTirage == 0)
        CmdAnnuler->setEnabled(false);
    CmdValider->setEnabled(false);
}

void FrmJetons::CmdValider_Click()
{
    --IndexMaxTirage;
    Decharge();
}

void FrmJetons::CmdInfo_Click()
{
    Foc->setFocus();
    NumInfo = 10;
    FrmBoiteI::Montre(this);
}

void FrmJetons::CmdQ_Click()
{
    Foc->setFocus();
    TexteMsg = QStringLiteral("Voulez-vous abandonner la partie en cours ?   ");
    MsgBox(TexteMsg, MessageBox::Buttons::YesNo, MessageBox::Icon::None, 2);
    if (RepMsg != 6)
        return;
    plateau_.hide();
    WindowLock::SetEnabled(*this, false);
    plateau_.CmdEnregistre_Click();
    ProgramEnd::End(0);
    // The end leaves every event loop; the modal display is ended too, so that nothing waits
    // on a dialog of a program that is ending.
    Decharge();
}

void FrmJetons::Form_Unload()
{
    JetonsTop = Twips::FromPixels(y());
    JetonsLeft = Twips::FromPixels(x());
}

void FrmJetons::Decharge()
{
    TimDeb->SetInterval(0);
    Form_Unload();
    done(QDialog::Accepted);
}
