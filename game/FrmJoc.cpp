#include "FrmJoc.h"

#include "CommonGlobals.h"
#include "FabriqueControles.h"
#include "StepTimer.h"
#include "Twips.h"
#include "WindowDrag.h"

#include <QLabel>
#include <QLineEdit>

FrmJoc::FrmJoc(QWidget* plateau)
    : ButtonsOnlyDialog(plateau, Qt::Dialog | Qt::FramelessWindowHint), plateau_(plateau)
{
    setModal(true);
    ConstruitControles();
    connect(TxtJok, &QLineEdit::textChanged, this, &FrmJoc::TxtJok_Change);
    connect(TimQuit, &StepTimer::Timer, this, &FrmJoc::TimQuit_Timer);
}

void FrmJoc::Montre(QWidget* plateau)
{
    FrmJoc fenetre(plateau);
    fenetre.Form_Load();
    fenetre.exec();
}

void FrmJoc::ConstruitControles()
{
    setFixedSize(Twips::ToPixels(3570), Twips::ToPixels(1890));
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    ImgFond = FabriqueControles::Image(this, QStringLiteral(":/pictures/fond_joker.png"),
                                       Twips::Rect(0, 0, 3750, 2025));
    WindowDrag::Install(ImgFond);
    Lbl = FabriqueControles::Etiquette(
        this, QStringLiteral("Quelle lettre voulez-vous attribuer au joker ?"),
        Twips::Rect(660, 300, 2235, 555));
    Lbl->setWordWrap(true);
    WindowDrag::Install(Lbl);
    TxtJok = new QLineEdit(this);
    TxtJok->setGeometry(Twips::Rect(1500, 1020, 600, 420));
    TxtJok->setMaxLength(1);
    TxtJok->setAlignment(Qt::AlignCenter);
    QFont grande = TxtJok->font();
    grande.setBold(true);
    grande.setPointSize(12);
    TxtJok->setFont(grande);
    Image1 = FabriqueControles::Image(this, QStringLiteral(":/pictures/image_joker.png"),
                                      Twips::Rect(540, 960, 525, 570));
    TimQuit = new StepTimer(this);
    setFocusProxy(TxtJok);
}

void FrmJoc::Form_Load()
{
    const QRect jeu = plateau_ ? plateau_->frameGeometry() : QRect();
    const double haut = Twips::FromPixels(jeu.y()) + Twips::FromPixels(jeu.height()) / 6.0;
    const double gauche = Twips::FromPixels(jeu.x()) + Twips::FromPixels(jeu.width()) / 4.5;
    move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
    Lbl->setText(QStringLiteral("Quelle lettre voulez-vous") + RetourLigne +
                 QStringLiteral("attribuer au joker ?"));
    TxtJok->setFocus();
}

void FrmJoc::TxtJok_Change()
{
    // Upper-cased character by character, so that a letter never becomes two (ß stays ß).
    QString haut = TxtJok->text();
    for (QChar& c : haut)
        c = c.toUpper();
    if (haut != TxtJok->text())
        TxtJok->setText(haut); // runs this handler again, which finds the text in upper case
    const QString texte = TxtJok->text();
    if (texte.isEmpty())
        return;
    const char16_t code = texte.at(0).unicode();
    if (code >= 65 && code <= 90) {
        LettreJoker = texte;
        TimQuit->SetInterval(250);
    } else {
        TxtJok->clear();
    }
}

void FrmJoc::TimQuit_Timer()
{
    TimQuit->SetInterval(0);
    if (TxtJok->text().isEmpty())
        LettreJoker = QStringLiteral("Nul");
    done(QDialog::Accepted);
}
