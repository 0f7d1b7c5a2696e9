// The design of the e-mail form: its controls at their places (twips; the fields in the frame).
#include "FrmMail.h"

#include "BackColor.h"
#include "FabriqueControles.h"
#include "PictureButton.h"
#include "SiteWeb.h"
#include "StepTimer.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using FabriqueControles::Etiquette;

namespace {
QLineEdit* Champ(QWidget* parent, int haut)
{
    auto* champ = new QLineEdit(parent);
    champ->setGeometry(Twips::Rect(180, haut, 4035, 285));
    return champ;
}
} // namespace

void FrmMail::ConstruitControles()
{
    setWindowTitle(QStringLiteral("Envoyer un email"));
    SetBackColor(this, QColor(224, 224, 224));
    QFont police = font();
    police.setPointSizeF(8);
    setFont(police);
    Controles()->setGeometry(Twips::Rect(0, 0, 7755, 6135));

    Fra2 = new QFrame(Controles());
    Fra2->setGeometry(Twips::Rect(120, 60, 5955, 5055));
    Fra2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Lbl[5] = Etiquette(Fra2,
                       QStringLiteral("Vous voulez poser une question , envoyer une remarque à "
                                      "propos de ce jeu."),
                       Twips::Rect(180, 210, 5595, 195));
    Lbl[6] = Etiquette(Fra2,
                       QStringLiteral("Remplissez en totalité ce formulaire puis cliquez sur "
                                      "\" Envoyer le message \"."),
                       Twips::Rect(180, 420, 5595, 195));
    ConstruitChamps();
    // The long lines and the address in a smaller type, to fit their labels.
    for (QLabel* etiquette : {Lbl[5], Lbl[6], Lbl[2]}) {
        QFont petite = etiquette->font();
        petite.setPointSizeF(7);
        etiquette->setFont(petite);
    }
    Image2 = FabriqueControles::Image(Fra2, QStringLiteral(":/pictures/logo_mail.png"),
                                      Twips::Rect(4800, 1020, 720, 720));

    CmdMail = new PictureButton(QStringLiteral("Envoyer le message"), Controles());
    CmdMail->setGeometry(Twips::Rect(3000, 5220, 2115, 345));
    CmdMail->setEnabled(false);
    CmdAnnule = new PictureButton(QStringLiteral("Annuler"), Controles());
    CmdAnnule->setGeometry(Twips::Rect(5220, 5220, 795, 345));
    // Right of the client area, never seen: the default button, so Enter sends.
    Foc = new QPushButton(QStringLiteral("Foc"), Controles());
    Foc->setGeometry(Twips::Rect(7200, 360, 555, 375));
    Foc->setDefault(true);
    TimDeb = new StepTimer(Controles());
    TimDeb->SetInterval(500);
    TimEnd = new StepTimer(Controles(), StepTimer::Horloge::Source);
}

void FrmMail::ConstruitChamps()
{
    Lbl[20] = Etiquette(Fra2, QStringLiteral("Nom"), Twips::Rect(240, 750, 1500, 195));
    TxtNom = Champ(Fra2, 960);
    Lbl[0] = Etiquette(Fra2, QStringLiteral("Prénom"), Twips::Rect(240, 1350, 1500, 195));
    TxtPre = Champ(Fra2, 1560);
    Lbl[2] = Etiquette(Fra2, AdresseContact, Twips::Rect(4320, 1800, 1575, 195));
    Lbl[3] = Etiquette(Fra2, QStringLiteral("Objet du message"), Twips::Rect(240, 2610, 1500, 195));
    TxtObj = Champ(Fra2, 2820);
    Lbl[4] = Etiquette(Fra2, QStringLiteral("Texte du message"), Twips::Rect(240, 3210, 1500, 195));
    TxtRem = new QPlainTextEdit(Fra2);
    TxtRem->setGeometry(Twips::Rect(180, 3420, 5655, 1485));
    TxtRem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtRem->setTabChangesFocus(true);
    const struct
    {
        int index, gauche, haut;
    } marques[] = {{1, 4290, 1020}, {2, 4290, 1620}, {4, 4290, 2880}, {5, 1740, 3240}};
    for (const auto& m : marques) {
        ImgF[m.index] =
            FabriqueControles::Image(Fra2, QStringLiteral(":/pictures/marque_champ.png"),
                                     Twips::Rect(m.gauche, m.haut, 375, 150));
        ImgF[m.index]->hide();
    }
    setTabOrder(TxtNom, TxtPre);
    setTabOrder(TxtPre, TxtObj);
    setTabOrder(TxtObj, TxtRem);
}

void FrmMail::Relie()
{
    connect(TimDeb, &StepTimer::Timer, this, &FrmMail::TimDeb_Timer);
    connect(TimEnd, &StepTimer::Timer, this, &FrmMail::TimEnd_Timer);
    connect(TxtNom, &QLineEdit::textChanged, this, &FrmMail::TxtNom_Change);
    connect(TxtPre, &QLineEdit::textChanged, this, &FrmMail::TxtPre_Change);
    connect(TxtObj, &QLineEdit::textChanged, this, &FrmMail::TxtObj_Change);
    connect(TxtRem, &QPlainTextEdit::textChanged, this, &FrmMail::TxtRem_Change);
    connect(CmdMail, &QPushButton::clicked, this, &FrmMail::CmdMail_Click);
    connect(CmdAnnule, &QPushButton::clicked, this, &FrmMail::CmdAnnule_Click);
    connect(Foc, &QPushButton::clicked, this, &FrmMail::Foc_Click);
    TxtRem->installEventFilter(this);
}
