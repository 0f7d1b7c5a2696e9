#include "Frm11Dem.h"

#include "CommonGlobals.h"
#include "Cp1252.h"
#include "EmbeddedWordLists.h"
#include "FichierOptions.h"
#include "FrmEcranResol.h"
#include "LigneScore.h"
#include "MousePointer.h"
#include "MsgBox.h"
#include "ProgramEnd.h"
#include "QtEngineHost.h"
#include "ScreenMetrics.h"
#include "SingleInstance.h"
#include "StepTimer.h"
#include "TextFile.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>

#include <string>

namespace {
constexpr int largeurFraLoad = 4875;
constexpr int hauteurFraLoad = 2175;
constexpr int departProgression = -3960;

QString Description(const QString& type)
{
    if (type == u"DICO")
        return QStringLiteral("liste principale des mots de 2 à 9 lettres");
    if (type == u"M23")
        return QStringLiteral("définitions des mots de deux et trois lettres");
    return QStringLiteral("liste des mots de %1 lettres").arg(type.mid(3));
}
} // namespace

Frm11Dem::Frm11Dem(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    ConstruitControles();
    ConnecteMinuteries();
}

Frm11Dem::~Frm11Dem()
{
    QtEngineHost::Program().SetLoadingView(nullptr);
}

void Frm11Dem::Load()
{
    Form_Load();
    if (!ProgramEnd::Requested())
        show();
}

void Frm11Dem::Form_Load()
{
    CheminProg = QDir::toNativeSeparators(QDir::currentPath());
    if (!CheminProg.endsWith(QDir::separator()))
        CheminProg += QDir::separator();
    setFixedSize(Twips::ToPixels(largeurFraLoad + 90), Twips::ToPixels(hauteurFraLoad + 90));
    PlaceFenetre();
    RetourLigne = QStringLiteral("\r\n");
    TitreProg = QStringLiteral("Ardoisine");
    VersionProg = LblVersion->text();
    JetonsTop = 0;
    JetonsLeft = 0;
    EtapeInfo = 1;
    QtEngineHost::Program().SetTitle(TitreProg);
    if (SingleInstance::PrevInstance()) {
        MsgBox(QStringLiteral("Le programme est déja lancé."), MessageBox::Buttons::Ok,
               MessageBox::Icon::Exclamation);
        ProgramEnd::End(0);
        return;
    }
    // What writes of the two files stopped part way in an earlier run left beside them goes.
    TextFile::RemoveLeftovers(CheminFichierOptions());
    TextFile::RemoveLeftovers(LigneScore::Chemin());
    MousePointer::Hourglass(this);
    PlaceProgression(departProgression);
    LitFichierOptions();
    QtEngineHost::Program().SetLoadingView(this);
    Tim1a9->SetInterval(100);
}

void Frm11Dem::PlaceFenetre()
{
    const double largeur = Twips::FromPixels(width());
    const double hauteur = Twips::FromPixels(height());
    const double gauche = (ScreenMetrics::WidthTwips() - largeur) / 2;
    double haut = (ScreenMetrics::HeightTwips() - hauteur) / 3 - 500;
    if (haut < 0)
        haut = 120;
    move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
}

void Frm11Dem::ShowLoadingStatus(const QString& text)
{
    QFont police = LblInfo2->font();
    police.setBold(false);
    LblInfo2->setFont(police);
    LblInfo2->setText(text);
}

void Frm11Dem::ShowLoadingProgress(const QString& percentText)
{
    LblCharge->setText(percentText);
    DeplaceProgression(220);
}

void Frm11Dem::PlaceProgression(int gauche)
{
    progressLeft_ = gauche;
    ImgProgress->move(Twips::ToPixels(progressLeft_), 0);
}

void Frm11Dem::DeplaceProgression(int twips)
{
    PlaceProgression(progressLeft_ + twips);
}

void Frm11Dem::Tim1a9_Timer()
{
    Tim1a9->SetInterval(0);
    QFont police = LblInfo2->font();
    police.setBold(true);
    LblInfo2->setFont(police);
    LblInfo2->setText(QStringLiteral("Initialisation"));
    if (!ChargeEtape(PieceListes::Principale))
        return;
    Tim10->SetInterval(20);
}

void Frm11Dem::EtapeListeLongue(StepTimer* propre, PieceListes piece, const char* pourcentage,
                                StepTimer* suivante)
{
    propre->SetInterval(0);
    if (!ChargeEtape(piece))
        return;
    DeplaceProgression(50);
    LblCharge->setText(QString::fromLatin1(pourcentage));
    suivante->SetInterval(20);
}

void Frm11Dem::Tim10_Timer()
{
    EtapeListeLongue(Tim10, PieceListes::Mots10, "95 %", Tim11);
}
void Frm11Dem::Tim11_Timer()
{
    EtapeListeLongue(Tim11, PieceListes::Mots11, "96 %", Tim12);
}
void Frm11Dem::Tim12_Timer()
{
    EtapeListeLongue(Tim12, PieceListes::Mots12, "97 %", Tim13);
}
void Frm11Dem::Tim13_Timer()
{
    EtapeListeLongue(Tim13, PieceListes::Mots13, "98 %", Tim14);
}
void Frm11Dem::Tim14_Timer()
{
    EtapeListeLongue(Tim14, PieceListes::Mots14, "99 %", Tim15);
}
void Frm11Dem::Tim15_Timer()
{
    EtapeListeLongue(Tim15, PieceListes::Mots15, "100 %", Tim23);
}

void Frm11Dem::Tim23_Timer()
{
    Tim23->SetInterval(0);
    if (!ChargeEtape(PieceListes::Definitions))
        return;
    TimFin->SetInterval(50);
}

void Frm11Dem::TimFin_Timer()
{
    TimFin->SetInterval(0);
    ecranResol_ = std::make_unique<FrmEcranResol>();
    ecranResol_->Load();
    Unload();
}

void Frm11Dem::Unload()
{
    QtEngineHost::Program().SetLoadingView(nullptr);
    hide();
}

bool Frm11Dem::ChargeEtape(PieceListes piece)
{
    EmbeddedWordLists ressources;
    std::string erreur;
    const ResultatChargement resultat = ChargePiece(piece, ressources, erreur);
    if (resultat == ResultatChargement::Chargee)
        return true;
    ErreurChargement(EmbeddedWordLists::Type(piece), EmbeddedWordLists::Number(piece),
                     resultat == ResultatChargement::Introuvable
                         ? QStringLiteral("Elle est introuvable.")
                         : Cp1252::ToUnicode(erreur));
    return false;
}

void Frm11Dem::ErreurChargement(const QString& type, int numero, const QString& detail)
{
    TexteMsg = QStringLiteral("Impossible de charger la ressource %1 %2 (%3).")
                   .arg(type)
                   .arg(numero)
                   .arg(Description(type)) +
               RetourLigne + detail + RetourLigne + RetourLigne +
               QStringLiteral("Le programme ne peut pas fonctionner sans elle et va se fermer.");
    MsgBox(TexteMsg, MessageBox::Buttons::Ok, MessageBox::Icon::Critical);
    ProgramEnd::End(1);
}
