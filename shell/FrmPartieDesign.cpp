// The design of the new-game window: its controls at their places (twips of the client area).
#include "FrmPartie.h"

#include "BackColor.h"
#include "CheckBox.h"
#include "FabriqueControles.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using FabriqueControles::Etiquette;
using FabriqueControles::Rectangle;

namespace {
// Client area, and the fixed dialog border drawn around it.
constexpr int largeurClient = 6060;
constexpr int hauteurClient = 6255;
constexpr int bordure = 3; // pixels

// The option labels: on the left, centred on their box's line.
constexpr Qt::Alignment aGauche = Qt::AlignLeft | Qt::AlignVCenter;

CheckBox* Case(QWidget* parent, const QString& texte, const QRect& zone)
{
    auto* boite = new CheckBox(texte, parent);
    boite->setGeometry(zone);
    return boite;
}
} // namespace

void FrmPartie::ConstruitControles()
{
    const QSize client(Twips::ToPixels(largeurClient), Twips::ToPixels(hauteurClient));
    setFixedSize(client + QSize(2 * bordure, 2 * bordure));
    FabriqueControles::BordureFixe(this);
    SetBackColor(this, QColor(128, 128, 128));
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    Controles()->setGeometry(QRect(QPoint(bordure, bordure), client));

    Image1 = FabriqueControles::Image(Controles(), QStringLiteral(":/pictures/bandeau.png"),
                                      Twips::Rect(0, 0, 6150, 1260));
    Lab1 = Etiquette(Controles(),
                     QStringLiteral("Ce logiciel trouvera pour vous le meilleur score qu'il est "
                                    "possible"),
                     Twips::Rect(120, 1380, 5775, 255), Qt::AlignCenter);
    Lab2 = Etiquette(Controles(),
                     QStringLiteral("de réaliser aux différents tirages d'une partie de vocarel."),
                     Twips::Rect(120, 1620, 5775, 255), Qt::AlignCenter);
    Lbl[0] = Etiquette(Controles(), QStringLiteral("Nom  de  la  partie"),
                       Twips::Rect(1140, 2100, 3735, 255), Qt::AlignCenter);
    TxtNom = new QLineEdit(Controles());
    TxtNom->setGeometry(Twips::Rect(1680, 2340, 2655, 360));
    TxtNom->setMaxLength(15);
    TxtNom->setToolTip(QStringLiteral("Donnez un nom pour la partie"));
    TxtNom->setStyleSheet(QStringLiteral(
        "QLineEdit { color: rgb(255, 128, 0); background: white; font-weight: bold; }"));
    ConstruitOptions();

    CmdQ = new PictureButton(QStringLiteral("Commencer la partie"), Controles());
    CmdQ->setGeometry(Twips::Rect(1800, 5160, 2475, 480));
    CmdQ->setEnabled(false);
    CmdQ->setAutoDefault(false);
    LblS = Etiquette(Controles(),
                     QStringLiteral("Logiciel gratuit : copie et diffusion libres, sans "
                                    "modification et sans vente."),
                     Twips::Rect(60, 5940, 5895, 220), Qt::AlignCenter);
    QFont petite = LblS->font();
    petite.setPointSizeF(7);
    LblS->setFont(petite);
    ShaContour = Rectangle(Controles(), QRect(), QColor(255, 128, 0));
    ConstruitCadreCache();
    // Every label of the window writes in white.
    for (QLabel* etiquette : Controles()->findChildren<QLabel*>())
        SetForeColor(etiquette, Qt::white);

    CmdFoc = new QPushButton(QStringLiteral("Foc"), Controles());
    CmdFoc->setGeometry(Twips::Rect(7860, 780, 495, 315));
    CmdFoc->setDefault(true);
    TimDeb = new StepTimer(Controles());
    TimDeb->SetInterval(100);
}

void FrmPartie::ConstruitOptions()
{
    Sha[4] = Rectangle(Controles(), Twips::Rect(1200, 3180, 3645, 1665), Qt::white);
    Lbl[1] = Etiquette(Controles(), QStringLiteral(" Options du programme "),
                       Twips::Rect(2100, 3060, 1815, 255), Qt::AlignCenter);
    Lbl[1]->setStyleSheet(
        QStringLiteral("color: white; background: rgb(128, 128, 128); font-size: 7pt;"));
    ChkMess = Case(Controles(), QString(), Twips::Rect(1380, 3420, 195, 195));
    Lbl[3] = Etiquette(Controles(), QStringLiteral("Afficher les messages d'aide"),
                       Twips::Rect(1680, 3420, 3000, 195), aGauche);
    ChkSons = Case(Controles(), QString(), Twips::Rect(1380, 3720, 195, 195));
    Lbl[4] = Etiquette(Controles(), QStringLiteral("Jouer les sons"),
                       Twips::Rect(1680, 3720, 3000, 195), aGauche);
    ChrDuree = Case(Controles(), QString(), Twips::Rect(1380, 4020, 195, 195));
    Lbl[5] = Etiquette(Controles(), QStringLiteral("Affichage de la durée de la partie"),
                       Twips::Rect(1680, 4020, 3000, 195), aGauche);
    CmdDefaut = new PictureButton(QString(), Controles());
    CmdDefaut->setGeometry(Twips::Rect(1380, 4320, 245, 245));
    CmdDefaut->SetPicture(QPixmap(QStringLiteral(":/pictures/icone_defaut.png")));
    CmdDefaut->setAutoDefault(false);
    Lbl[2] = Etiquette(Controles(), QStringLiteral("Appliquer les options par défaut"),
                       Twips::Rect(1680, 4320, 3000, 195), aGauche);
}

void FrmPartie::ConstruitCadreCache()
{
    Frame1 = new QFrame(Controles());
    Frame1->setGeometry(Twips::Rect(960, 6360, 3495, 1740));
    Sha[7] = Rectangle(Frame1, Twips::Rect(60, 120, 3375, 1560), Qt::white);
    Lbl[7] =
        Etiquette(Frame1, QStringLiteral(" Affichage"), Twips::Rect(180, 0, 900, 255), aGauche);
    const QString styles[] = {QStringLiteral("Classique"), QStringLiteral("Chocolat"),
                              QStringLiteral("Relief")};
    for (int i = 2; i <= 4; ++i) {
        OptAff[i] = new QRadioButton(styles[i - 2], Frame1);
        OptAff[i]->setGeometry(Twips::Rect(180 + (i - 2) * 1080, 225 + 120, 1020, 255));
        OptAff[i]->setEnabled(false);
    }
    ChkCadre = Case(Frame1, QStringLiteral("Encadrer la 1ere lettre du mot suggéré."),
                    Twips::Rect(180, 720, 3195, 255));
    ChkCadre->setEnabled(false);
    ChkDef23 = Case(Frame1,
                    QStringLiteral("Vérification manuelle : afficher la définition des mots de "
                                   "2 et 3 lettres."),
                    Twips::Rect(180, 1080, 3195, 495));
    // The frame lies below the client area, never seen: hidden, its controls take no focus.
    Frame1->hide();
}

void FrmPartie::Relie()
{
    connect(TimDeb, &StepTimer::Timer, this, &FrmPartie::TimDeb_Timer);
    connect(TxtNom, &QLineEdit::textChanged, this, &FrmPartie::TxtNom_Change);
    connect(ChkMess, &QCheckBox::clicked, this, &FrmPartie::ChkMess_Click);
    connect(ChkSons, &QCheckBox::clicked, this, &FrmPartie::ChkSons_Click);
    connect(ChrDuree, &QCheckBox::clicked, this, &FrmPartie::ChrDuree_Click);
    connect(ChkDef23, &QCheckBox::clicked, this, &FrmPartie::ChkDef23_Click);
    connect(ChkCadre, &QCheckBox::clicked, this, &FrmPartie::ChkCadre_Click);
    for (int i = 2; i <= 4; ++i)
        connect(OptAff[i], &QRadioButton::clicked, this, [this, i] { OptAff_Click(i); });
    connect(CmdDefaut, &QPushButton::clicked, this, &FrmPartie::CmdDefaut_Click);
    connect(CmdFoc, &QPushButton::clicked, this, &FrmPartie::CmdFoc_Click);
    connect(CmdQ, &QPushButton::clicked, this, &FrmPartie::CmdQ_Click);
}
