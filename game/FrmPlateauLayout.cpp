// The design of the game window: its controls at their places (pixels of the client area,
// twips where the design gives twips).
#include "FrmPlateau.h"

#include "BackColor.h"
#include "FabriqueControles.h"
#include "Ligne.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "PoliceAjustee.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using FabriqueControles::Etiquette;

namespace {
// The window's background grey.
const QColor fondFenetre(212, 208, 200);

QImage Image(const QString& nom)
{
    // A picture from the program's resources. A missing name gives a null image.
    return QImage(QStringLiteral(":/pictures/") + nom).convertToFormat(QImage::Format_RGB32);
}

// A label showing the program's picture `nom`.
QLabel* ImageFixe(QWidget* parent, const QString& nom, const QRect& zone)
{
    return FabriqueControles::Image(parent, QStringLiteral(":/pictures/") + nom, zone);
}

// Sets only the weight; the size and face of the control's font stay.
void Gras(QWidget* controle)
{
    QFont police = controle->font();
    police.setBold(true);
    controle->setFont(police);
}

PictureButton* Bouton(QWidget* parent, const QString& texte, const QRect& zone)
{
    auto* bouton = new PictureButton(texte, parent);
    bouton->setGeometry(zone);
    // Tab focus only: a click on the button does not take the focus, so the word box, for example,
    // keeps it.
    bouton->setFocusPolicy(Qt::TabFocus);
    return bouton;
}

PictureBox* Reserve(QWidget* parent, const QString& nom)
{
    auto* boite = new PictureBox(parent);
    const QImage image = Image(nom);
    // Off-screen and hidden, at its picture's size: a store of pictures that other code copies
    // onto tiles.
    boite->setGeometry(QRect(QPoint(-1000, -1000), image.size()));
    boite->SetPicture(image);
    boite->hide();
    return boite;
}
} // namespace

void FrmPlateau::ConstruitControles()
{
    // The client area is fixed, and controles_ covers it exactly; the coordinates below are in its
    // pixels.
    setFixedSize(847, 578);
    controles_->setGeometry(0, 0, 847, 578);
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    SetBackColor(this, fondFenetre);
    // Siblings created later are drawn above earlier ones, so the tiles, built near the end, lie
    // above the board and the rack.
    ConstruitReserves();
    ConstruitPlateau();
    ConstruitAttente();
    ConstruitColonne();
    ConstruitPanneauScore();
    ConstruitDefinition();
    ConstruitBoutons();
    ConstruitPetitsBoutons();
    ConstruitHistorique();
    ConstruitVerification();
    ConstruitJetons();
    ConstruitCadreCache();
    ConstruitCoup();
    // x 920 lies past the 847-pixel width, so this box is never seen; it only takes the focus away
    // from the other controls.
    Foc = new QLineEdit(controles_);
    Foc->setGeometry(920, 16, 33, 21);
    // The blink, the clock and the steps of a game's end follow a test's time when one is set.
    const auto source = StepTimer::Horloge::Source;
    TimDeb = new StepTimer(controles_);
    TimCligno = new StepTimer(controles_, source);
    TimDeplace = new StepTimer(controles_);
    TimerEpie = new StepTimer(controles_, source);
    // The only timer given an interval here: 1000 ms.
    TimerEpie->SetInterval(1000);
    TimChrono = new StepTimer(controles_);
    TimFrmFin = new StepTimer(controles_, source);
    TimScore = new StepTimer(controles_, source);
}

void FrmPlateau::ConstruitReserves()
{
    for (int i = 0; i < 27; ++i) {
        // 27 pictures in two sets: a to z, and index 26 for the blank. Example: i 2 gives
        // lettre_c.png and joker_c.png with tag "C"; i 26 gives tag "?".
        const QString lettre = i < 26 ? QString(QChar('a' + i)) : QStringLiteral("blanc");
        ImgLet[i] = Reserve(controles_, QStringLiteral("lettre_%1.png").arg(lettre));
        ImgJok[i] = Reserve(controles_, QStringLiteral("joker_%1.png").arg(lettre));
        ImgLet[i]->Tag = ImgJok[i]->Tag = i < 26 ? QString(QChar('A' + i)) : QStringLiteral("?");
    }
    PicTemp = new PictureBox(controles_);
    // A drawing surface the size of a tile (35 by 35); the tile drawing code copies its image onto
    // tiles.
    PicTemp->setGeometry(-1000, -1000, 35, 35);
    PicTemp->hide();
    Plateau2 = Reserve(controles_, QStringLiteral("plateau_classique.png"));
    Plateau3 = Reserve(controles_, QStringLiteral("plateau_chocolat.png"));
    Plateau4 = Reserve(controles_, QStringLiteral("plateau_relief.png"));
    ImgHP1 = ImageFixe(controles_, QStringLiteral("haut_parleur.png"), QRect(-1000, -1000, 16, 16));
    ImgHP2 = ImageFixe(controles_, QStringLiteral("haut_parleur_coupe.png"),
                       QRect(-1000, -1000, 16, 16));
    ImgHP1->hide();
    ImgHP2->hide();
}

void FrmPlateau::ConstruitPlateau()
{
    Plateau1 = new PictureBox(controles_);
    // 542 pixels: 15 squares of 36 plus a 2-pixel border, the numbers PlaceSurCase and
    // DepotPlateau rely on.
    Plateau1->setGeometry(16, 15, 542, 542);
    const QColor guide(192, 0, 0);
    // Red guide lines and the direction arrows, drawn over the board and hidden until used.
    LinVx = new Ligne(QLine(272, 5, 272, 520), guide, Plateau1);
    LinVy = new Ligne(QLine(5, 164, 450, 164), guide, Plateau1);
    ImgClassicHor = ImageFixe(Plateau1, QStringLiteral("fleche_droite.png"), QRect(0, 0, 41, 41));
    ImgClassicVer = ImageFixe(Plateau1, QStringLiteral("fleche_bas.png"), QRect(0, 0, 41, 41));
    ImgXY = ImageFixe(Plateau1, QStringLiteral("fleche_droite.png"), QRect(288, 104, 41, 41));
    for (QWidget* cache : {static_cast<QWidget*>(LinVx), static_cast<QWidget*>(LinVy),
                           static_cast<QWidget*>(ImgClassicHor),
                           static_cast<QWidget*>(ImgClassicVer), static_cast<QWidget*>(ImgXY)})
        cache->hide();
}

void FrmPlateau::ConstruitAttente()
{
    PicWait = new QFrame(controles_);
    PicWait->setGeometry(72, 108, 425, 35);
    static_cast<QFrame*>(PicWait)->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBackColor(PicWait, QColor(255, 255, 225));
    LblWait = Etiquette(
        PicWait, QStringLiteral("Recherche de la meilleure solution possible. Patientez     "),
        QRect(12, 10, 360, 15), Qt::AlignLeft | Qt::AlignVCenter);
    Gras(LblWait);
    const QString images[] = {QStringLiteral("attente_1.png"), QStringLiteral("attente_2.png"),
                              QStringLiteral("attente_3.png")};
    // Filled from index 1 to 3; index 0 is not set here.
    for (int i = 1; i <= 3; ++i) {
        Iabc[i] = ImageFixe(PicWait, images[i - 1], QRect(380, 15, 25, 5));
        Iabc[i]->hide();
    }
    PicWait->hide();
}

void FrmPlateau::ConstruitColonne()
{
    ImgLogoGauche =
        ImageFixe(controles_, QStringLiteral("logo_plateau.png"), QRect(572, 2, 265, 69));
    LblVer = Etiquette(controles_, QString(), QRect(669, 51, 67, 11), Qt::AlignCenter);
    QFont petite = LblVer->font();
    petite.setPixelSize(9);
    LblVer->setFont(petite);
    LblIndic = Etiquette(controles_, QString(), QRect(576, 77, 251, 47), Qt::AlignCenter);
    LblIndic->setWordWrap(true);
    SetBackColor(LblIndic, QColor(192, 192, 192));
    LblLTitre = Etiquette(controles_, QStringLiteral("Lettres qu'il reste à piocher"),
                          QRect(580, 130, 247, 13), Qt::AlignCenter);
    LblLTitre->hide();
    LblLetReste = Etiquette(controles_, QString(), QRect(580, 144, 247, 47), Qt::AlignCenter);
    // A fixed-pitch font for the letters left in the pool, so they line up.
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setPixelSize(11);
    LblLetReste->setFont(fixe);
    SetBackColor(LblLetReste, QColor(255, 255, 192));
    LblLetReste->hide();
    PicReglette = new PictureBox(controles_);
    // 255 pixels wide: seven slots of about 36 past a 2-pixel border, the width PicGamer_MouseDown
    // divides.
    PicReglette->setGeometry(576, 248, 255, 39);
    PicReglette->SetPicture(Image(QStringLiteral("reglette.png")));
}

void FrmPlateau::ConstruitPanneauScore()
{
    Pic4 = new QFrame(controles_);
    Pic4->setGeometry(578, 197, 251, 47);
    static_cast<QFrame*>(Pic4)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SetBackColor(Pic4, QColor(236, 233, 226));
    // Grey captions for the score panel; their labels are not kept.
    const auto titre = [this](const QString& texte, const QRect& zone) {
        SetForeColor(Etiquette(Pic4, texte, zone), QColor(96, 96, 96));
    };
    titre(QStringLiteral("Partie :"), QRect(6, 3, 50, 13));
    titre(QStringLiteral("Score :"), QRect(6, 17, 50, 13));
    titre(QStringLiteral("Tirage :"), QRect(128, 17, 50, 13));
    titre(QStringLiteral("Durée :"), QRect(6, 31, 50, 13));
    titre(QStringLiteral("Mot posé :"), QRect(128, 31, 60, 13));
    LblNomP = Etiquette(Pic4, QString(), QRect(58, 3, 188, 13));
    Gras(LblNomP);
    SetForeColor(LblNomP, QColor(255, 128, 0));
    LblPtsJoueur = Etiquette(Pic4, QStringLiteral("0"), QRect(58, 17, 60, 13));
    Gras(LblPtsJoueur);
    LblTirage = Etiquette(Pic4, QStringLiteral("00"), QRect(188, 17, 40, 13));
    Gras(LblTirage);
    LblDuree = Etiquette(Pic4, QStringLiteral("0:00:00"), QRect(58, 31, 60, 13));
    LblDuree->setToolTip(QStringLiteral("Durée de la partie"));
    SetForeColor(LblDuree, QColor(0, 128, 128));
    // Right-aligned, so the number ends just before "pts".
    LblPts =
        Etiquette(Pic4, QStringLiteral("0"), QRect(188, 31, 30, 13), Qt::AlignRight | Qt::AlignTop);
    Gras(LblPts);
    LblPtsBis = Etiquette(Pic4, QStringLiteral("pts"), QRect(221, 31, 25, 13));
}

void FrmPlateau::ConstruitDefinition()
{
    PicDef = new QWidget(controles_);
    PicDef->setGeometry(Twips::Rect(8640, 1155, 3765, 705));
    SetBackColor(PicDef, QColor(128, 128, 128));
    LblDef = Etiquette(PicDef, QStringLiteral("Définition:"), Twips::Rect(30, 20, 3705, 195));
    SetBackColor(LblDef, QColor(128, 128, 128));
    SetForeColor(LblDef, QColor(64, 64, 64));
    // Dark grey on mid grey: smoothed edges blend the thin strokes into the ground and the title
    // fades; drawn without smoothing, every stroke keeps the dark grey.
    QFont nette = LblDef->font();
    // Smoothing turned off for the title.
    nette.setStyleStrategy(QFont::NoAntialias);
    LblDef->setFont(nette);
    LblShowDef = Etiquette(PicDef, QString(), Twips::Rect(30, 50, 3705, 405));
    LblShowDef->setWordWrap(true);
    SetForeColor(LblShowDef, QColor(128, 0, 0));
    // The ticked and empty boxes share the same place, and only one is shown; ImgA_Click swaps
    // them.
    ImgA = ImageFixe(PicDef, QStringLiteral("case_cochee.png"), Twips::Rect(180, 510, 150, 150));
    ImgB = ImageFixe(PicDef, QStringLiteral("case_vide.png"), Twips::Rect(180, 510, 150, 150));
    ImgB->hide();
    Lbl[3] = Etiquette(PicDef,
                       QStringLiteral("Ne pas afficher la définition des mots de 2 et 3 lettres"),
                       Twips::Rect(360, 495, 3345, 195));
    AjustePoliceSurUneLigne(Lbl[3], 6.5);
    PicDef->hide();
}

void FrmPlateau::ConstruitBoutons()
{
    // "Nouvelle partie" and "Arrêter la partie" share the same place, and only one is shown at a
    // time.
    CmdGame = Bouton(controles_, QStringLiteral("Nouvelle partie"), QRect(576, 292, 125, 25));
    CmdGame->setEnabled(false);
    CmdArret = Bouton(controles_, QStringLiteral("Arrêter la partie"), QRect(576, 292, 125, 25));
    CmdArret->setToolTip(QStringLiteral("Arrêter la partie en cours"));
    CmdArret->hide();
    CmdNew = Bouton(controles_, QStringLiteral("Débuter la partie"), QRect(704, 292, 125, 25));
    CmdNew->setToolTip(QStringLiteral("Commencer une partie de vocarel"));
    CmdRanger = Bouton(controles_, QStringLiteral("Ranger les jetons"), QRect(576, 320, 125, 25));
    CmdRanger->setToolTip(QStringLiteral("Ranger les jetons dans le chevalet"));
    CmdRanger->setEnabled(false);
    CmdValider = Bouton(controles_, QStringLiteral("Valider le mot"), QRect(704, 320, 125, 25));
    CmdValider->setEnabled(false);
}

void FrmPlateau::ConstruitPetitsBoutons()
{
    const struct
    {
        PictureButton** bouton;
        int gauche;
        const char* image;
        QString bulle;
    } petits[] = {
        {&CmdMeilleur, 576, "icone_meilleurs.png", QStringLiteral("Les meilleurs scores")},
        {&CmdSon, 617, "haut_parleur.png", QStringLiteral("Sons")},
        {&CmdChercheWeb, 661, "icone_web.png", QStringLiteral("Dictionnaire en ligne")},
        {&CmdAide, 705, "icone_aide.png", QStringLiteral("Aide")},
        {&CmdAbout, 748, "icone_info.png", QStringLiteral("A propos")},
        {&CmdQuitte, 792, "icone_quitter.png", QStringLiteral("Quitter le jeu")},
    };
    for (const auto& p : petits) {
        // The first small button is 34 pixels wide, the others 38.
        const int largeur = p.gauche == 576 ? 34 : 38;
        *p.bouton = Bouton(controles_, QString(), QRect(p.gauche, 348, largeur, 25));
        (*p.bouton)->SetPicture(QPixmap(QStringLiteral(":/pictures/") + p.image));
        (*p.bouton)->setToolTip(p.bulle);
    }
}

void FrmPlateau::ConstruitHistorique()
{
    LblHisto = Etiquette(controles_, QStringLiteral("Historique de la partie de vocarel"),
                         QRect(580, 378, 247, 13), Qt::AlignCenter);
    TxtHisto = new QPlainTextEdit(controles_);
    TxtHisto->setGeometry(580, 392, 248, 114);
    TxtHisto->setReadOnly(true);
    // Focus by click only; tabbing skips the history.
    TxtHisto->setFocusPolicy(Qt::ClickFocus);
    // A fixed-pitch font, so that the columns of the history lines align.
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setPixelSize(11);
    TxtHisto->setFont(fixe);
}

void FrmPlateau::ConstruitVerification()
{
    LblA1 = Etiquette(controles_, QStringLiteral("Vérifier l'existence d'un mot"),
                      Twips::Rect(8730, 7740, 3630, 195));
    SetForeColor(LblA1, QColor(255, 128, 0));
    LblA11 = Etiquette(controles_, QString(), Twips::Rect(8760, 7950, 2430, 375));
    SetBackColor(LblA11, QColor(224, 224, 224));
    TxtCtrl = new QLineEdit(controles_);
    TxtCtrl->setGeometry(Twips::Rect(8850, 8025, 1980, 240));
    // 15, the same limit the letter filter keeps.
    TxtCtrl->setMaxLength(15);
    TxtCtrl->setFrame(false);
    QPalette palette = TxtCtrl->palette();
    palette.setColor(QPalette::Base, QColor(224, 224, 224));
    palette.setColor(QPalette::Text, Qt::black);
    TxtCtrl->setPalette(palette);
    LblN = Etiquette(controles_, QStringLiteral("0"), Twips::Rect(10845, 7995, 300, 285),
                     Qt::AlignCenter);
    SetBackColor(LblN, QColor(192, 192, 192));
    SetForeColor(LblN, QColor(128, 128, 128));
    CmdCtrl = Bouton(controles_, QString(), Twips::Rect(11280, 7950, 570, 375));
    CmdCtrl->SetPicture(QPixmap(QStringLiteral(":/pictures/icone_verifier.png")));
}

void FrmPlateau::ConstruitJetons()
{
    for (int i = 0; i < 7; ++i) {
        PicGamer[i] = new PictureBox(controles_);
        // At y 596, below the 578-pixel-high area, so the tiles cannot be seen until they are
        // placed; they sit 36 pixels apart.
        PicGamer[i]->setGeometry(576 + 36 * i, 596, 35, 35);
    }
}

void FrmPlateau::ConstruitCadreCache()
{
    // Off-screen, hidden and disabled: these controls work only through code, as when ArretPartie
    // calls CmdArretBis_Click.
    Fra2 = new QFrame(controles_);
    Fra2->setGeometry(-1000, -1000, 200, 100);
    CmdRAZ = new QPushButton(QStringLiteral("RAZ"), Fra2);
    CmdArretBis = new QPushButton(QStringLiteral("Arrêt"), Fra2);
    CmdEnregistre = new QPushButton(QStringLiteral("Enregistrer"), Fra2);
    LblTimer = new QLabel(QStringLiteral("00:00:00"), Fra2);
    LblSolution = new QLabel(Fra2);
    Fra2->setEnabled(false);
    Fra2->hide();
    // Hidden, but the end-of-game code enables and disables it.
    CmdSolution = new QPushButton(controles_);
    CmdSolution->hide();
}

void FrmPlateau::Relie()
{
    connect(TimDeb, &StepTimer::Timer, this, &FrmPlateau::TimDeb_Timer);
    connect(CmdGame, &QPushButton::clicked, this, &FrmPlateau::CmdGame_Click);
    connect(CmdQuitte, &QPushButton::clicked, this, &FrmPlateau::CmdQuitte_Click);
    connect(CmdMeilleur, &QPushButton::clicked, this, &FrmPlateau::CmdMeilleur_Click);
    connect(CmdAbout, &QPushButton::clicked, this, &FrmPlateau::CmdAbout_Click);
    connect(CmdAide, &QPushButton::clicked, this, &FrmPlateau::CmdAide_Click);
    connect(CmdChercheWeb, &QPushButton::clicked, this, &FrmPlateau::CmdChercheWeb_Click);
    connect(CmdEnregistre, &QPushButton::clicked, this, &FrmPlateau::CmdEnregistre_Click);
    // The solution, end-of-game, move, word-check and clock connections are made by their own
    // functions.
    RelieSolution();
    RelieFin();
    RelieCoup();
    connect(CmdSon, &QPushButton::clicked, this, &FrmPlateau::CmdSon_Click);
    RelieVerification();
    RelieChrono();
}
