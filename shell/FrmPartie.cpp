#include "FrmPartie.h"

#include "CheckBox.h"
#include "CommonGlobals.h"
#include "Fenetres.h"
#include "MsgBox.h"
#include "PictureButton.h"
#include "ScreenMetrics.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
// The characters a game name may hold.
const QString caracteresAutorises = QStringLiteral(
    " -aàäAbBcçCdDeéèêëEfFgGhHiïîIjJkKlLmMnNoöôOpPqQrRsStTuùüûUvVwWxXyYzZ0123456789");

QString NomPropose(int numero)
{
    return QStringLiteral("Partie vocar %1").arg(numero, 2, 10, QLatin1Char('0'));
}
} // namespace

FrmPartie::FrmPartie(QWidget* parent) : FormDialog(parent, TitleBar::None) {}

void FrmPartie::Load()
{
    // The controls of an earlier load go; the object stays.
    ChargeControles();
    Form_Load();
}

QString FrmPartie::sChangeCaractere(const QString& source, const QString& cherche,
                                    const QString& remplace)
{
    if (cherche.isEmpty() || source.count(u' ') == source.size())
        return source;
    const qsizetype position = source.indexOf(cherche, 0, Qt::CaseSensitive);
    if (position < 0)
        return source;
    return source.left(position) + remplace + source.mid(position + cherche.size());
}

void FrmPartie::Form_Load()
{
    PlaceFenetre();
    ChargementFini = false;
    TxtNom->setText(NomPartie);
    Coche(ChkMess, OptMessages == u"Oui");
    Coche(ChkSons, OptSon != 0);
    Coche(ChrDuree, OptDuree != 0);
    // A board style outside 2..4 selects no style button.
    if (OptImgPlateau >= 2 && OptImgPlateau <= 4)
        OptAff[OptImgPlateau]->setChecked(true);
    Coche(ChkDef23, OptDefMots23 == 1);
    Coche(ChkCadre, OptEncadrement == 1);
    ChargementFini = true;
}

void FrmPartie::Coche(CheckBox* boite, bool coche)
{
    boite->setChecked(coche);
}

void FrmPartie::PlaceFenetre()
{
    ScreenMetrics::Centre(this);
}

void FrmPartie::TimDeb_Timer()
{
    TimDeb->SetInterval(0);
    const int largeur = Twips::FromPixels(width());
    const int hauteur = Twips::FromPixels(height());
    const QRect contour = Twips::Rect(60, 60, largeur - 200, hauteur - 200);
    ShaContour->setGeometry(contour);
    LblS->setGeometry(Twips::Rect(60 + 30, 5940, largeur - 200 - 60, 220));
    MontreAvecFocus(TxtNom);
    ++NumPartie;
    TxtNom->setText(NomPropose(NumPartie));
}

void FrmPartie::TxtNom_Change()
{
    const QString texte = TxtNom->text();
    for (const QChar c : texte) {
        if (!caracteresAutorises.contains(c)) {
            // Setting the text runs this handler again on the shortened name.
            TxtNom->setText(sChangeCaractere(texte, QString(c), QString()));
            break;
        }
    }
    const bool nomValable = TxtNom->text().size() >= 2;
    CmdQ->setEnabled(nomValable);
    Lbl[0]->setText(nomValable ? QStringLiteral("Nom de la partie:")
                               : QStringLiteral("Donnez un nom à cette partie:"));
}

void FrmPartie::ChkMess_Click()
{
    if (ChargementFini)
        CmdFoc->setFocus();
}

void FrmPartie::ChkSons_Click()
{
    if (ChargementFini)
        CmdFoc->setFocus();
}

void FrmPartie::ChrDuree_Click()
{
    if (ChargementFini)
        CmdFoc->setFocus();
}

void FrmPartie::ChkDef23_Click()
{
    if (ChargementFini)
        CmdFoc->setFocus();
}

void FrmPartie::ChkCadre_Click()
{
    if (ChargementFini)
        CmdFoc->setFocus();
}

void FrmPartie::OptAff_Click(int Index)
{
    if (!ChargementFini)
        return;
    OptImgPlateau = Index;
    CmdFoc->setFocus();
}

void FrmPartie::CmdDefaut_Click()
{
    TexteMsg = QStringLiteral("Appliquer les options par défaut ?      ");
    MsgBox(TexteMsg, MessageBox::Buttons::YesNo, MessageBox::Icon::None, 1);
    CmdFoc->setFocus();
    if (RepMsg != 6)
        return;
    NumPartie = 1;
    TxtNom->setText(NomPropose(1));
    Coche(ChkSons, true);
    Coche(ChkMess, true);
    Coche(ChrDuree, true);
    OptAff[2]->setChecked(true);
    OptImgPlateau = 2;
    Coche(ChkDef23, true);
    Coche(ChkCadre, true);
}

void FrmPartie::CmdFoc_Click()
{
    if (CmdQ->isEnabled()) {
        CmdQ_Click();
        return;
    }
    TexteMsg = QStringLiteral("Vous devez donner un nom à la partie.      ");
    MsgBox(TexteMsg, MessageBox::Buttons::Ok, MessageBox::Icon::Information);
    TxtNom->setFocus();
}

void FrmPartie::CmdQ_Click()
{
    NomPartie = TxtNom->text();
    close();
}

bool FrmPartie::Fermeture()
{
    hide();
    Form_Unload();
    return true;
}

void FrmPartie::Form_Unload()
{
    OptLigne2 = 5;
    OptMessages = ChkMess->isChecked() ? QStringLiteral("Oui") : QStringLiteral("Non");
    OptSon = ChkSons->isChecked() ? -1 : 0;
    OptDuree = ChrDuree->isChecked() ? -1 : 0;
    OptDefMots23 = ChkDef23->isChecked() ? 1 : 0;
    OptEncadrement = ChkCadre->isChecked() ? 1 : 0;
    Fenetres::ChargeFrmPlateau();
}
