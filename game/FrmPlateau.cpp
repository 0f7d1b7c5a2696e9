#include "FrmPlateau.h"

#include "BackColor.h"
#include "Bureau.h"
#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "FabriqueControles.h"
#include "Fenetres.h"
#include "FichierOptions.h"
#include "FrmBoiteI.h"
#include "MousePointer.h"
#include "MsgBox.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ProgramEnd.h"
#include "ScreenMetrics.h"
#include "SiteWeb.h"
#include "StepTimer.h"
#include "Twips.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"
#include "partie/TextePioche.h"
#include "search/ClsExpressions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

namespace {
constexpr int largeurTwips = 12690;
constexpr int hauteurTwips = 9035;
} // namespace

FrmPlateau::FrmPlateau(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
}

FrmPlateau::~FrmPlateau() = default;

void FrmPlateau::Load()
{
    // The controls of an earlier load go; the members stay.
    controles_ = FabriqueControles::NouveauConteneur(this, controles_);
    ConstruitControles();
    Relie();
    Form_Load();
}

bool FrmPlateau::Unload()
{
    bool annule = false;
    Form_Unload(annule);
    if (annule || ProgramEnd::Requested())
        return !annule;
    // The controls of this load are done with, its timers with them.
    for (StepTimer* minuterie : controles_->findChildren<StepTimer*>())
        minuterie->SetInterval(0);
    hide();
    return true;
}

void FrmPlateau::Form_Load()
{
    QApplication::processEvents();
    PlaceFenetre();
    VersOptions = 0;
    LblNomP->setText(NomPartie);
    CmdAbout->setToolTip(QStringLiteral("A propos de ") + TitreProg);
    ChronoDemande = 0;
    Heures = QStringLiteral("0");
    ModeBest = -1;
    if (OptDuree == 0)
        SetForeColor(LblDuree, QColor(128, 128, 128));
    Tour.NumTirage = 0;
    setWindowTitle(TitreProg);
    LblVer->setText(QStringLiteral("Version ") + VersionProg);
    LargeurCase = static_cast<int>(std::lrint((PicReglette->width() - 3) / 7.0));
    MesExpressions = std::make_unique<ClsExpressions>();
    MesExpressions->SubDico(Dico.get());
    MonPlateau = std::make_unique<ClsPlateau>();
    DrawGrille();
    MonPlateau.reset();
    CmdSon->SetPicture((OptSon != 0 ? ImgHP1 : ImgHP2)->pixmap());
    QApplication::processEvents();
    TimDeb->SetInterval(100);
}

void FrmPlateau::PlaceFenetre()
{
    const double gauche = (ScreenMetrics::WidthTwips() - largeurTwips) / 2.0;
    const double haut = (ScreenMetrics::HeightTwips() - hauteurTwips) / 2.0;
    move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
}

void FrmPlateau::TimDeb_Timer()
{
    TimDeb->SetInterval(0);
    TailleJeton = 35;
    LblNomP->setText(NomPartie);
    SetForeColor(LblDuree, OptDuree != 0 ? QColor(0, 128, 128) : QColor(128, 128, 128));
    Pioche = TextePioche::Construit(DistribJetons);
    AffichePioche();
    show();
    MousePointer::ScreenDefault();
    if (OptMessages == u"Oui") {
        NumInfo = 1; // the introduction page
        FrmBoiteI::Montre(this);
    }
    TexteMsg = QStringLiteral("Pour commencer,") + RetourLigne + QStringLiteral("cliquez sur") +
               RetourLigne + QStringLiteral("''Débuter une partie''.");
    LblIndic->setText(TexteMsg);
}

void FrmPlateau::Form_Unload(bool& Cancel)
{
    if (VersOptions != 0) {
        Fenetres::ChargeFrmPartie();
        return;
    }
    const bool simpleQuestion = PiocheVide || Tour.NumTour < 2;
    TexteMsg = simpleQuestion ? QStringLiteral("        Quitter le programme ?")
                              : QStringLiteral("Voulez-vous abandonner la partie en cours ?   ");
    MsgBox(TexteMsg, MessageBox::Buttons::YesNo, MessageBox::Icon::None, simpleQuestion ? 1 : 2);
    if (RepMsg == 7) {
        Cancel = true;
        return;
    }
    CmdEnregistre_Click();
    ProgramEnd::End(0);
}

void FrmPlateau::closeEvent(QCloseEvent* event)
{
    bool annule = false;
    Form_Unload(annule);
    if (annule)
        event->ignore();
    else
        event->accept();
}

void FrmPlateau::CmdGame_Click()
{
    // A click right after the final-score box closes comes before the recording of the score:
    // the recording runs now, since unloading stops its timer. When it opens the best-games
    // list, the window stays until the list is closed.
    if (TimScore->Interval() > 0) {
        TimScore_Timer();
        if (!WindowLock::IsEnabled(*this))
            return;
    }
    VersOptions = -1;
    Unload();
}

void FrmPlateau::CmdQuitte_Click()
{
    Foc->setFocus();
    Unload();
}

void FrmPlateau::CmdMeilleur_Click()
{
    Foc->setFocus();
    PicDef->hide();
    ModeBest = 0;
    WindowLock::SetEnabled(*this, false);
    // The best-games list enables this window again when it closes.
    if (!Fenetres::ChargeFrmBest())
        WindowLock::SetEnabled(*this, true);
}

void FrmPlateau::CmdAbout_Click()
{
    Foc->setFocus();
    Fenetres::ChargeFrmAbout();
}

void FrmPlateau::CmdAide_Click()
{
    Foc->setFocus();
    // Looked up by its bare name in the current directory; a missing page is not reported.
    const QString page = QDir::current().absoluteFilePath(QStringLiteral("z_a_aide.htm"));
    if (QFile::exists(page))
        Bureau::Ouvre(QUrl::fromLocalFile(page));
}

void FrmPlateau::CmdChercheWeb_Click()
{
    Foc->setFocus();
    // Above 32 when the desktop took the address, 0 when it refused it.
    RepShell = Bureau::Ouvre(QUrl(AdresseDictionnaireEnLigne())) ? 42 : 0;
}

void FrmPlateau::CmdEnregistre_Click()
{
    EcritFichierOptionsEnSortant();
}
