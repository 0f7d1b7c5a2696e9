// The word-check tool: a word of 2 to 15 letters typed into TxtCtrl, checked by CmdCtrl, the
// result above the box and, for a short word, its definition in the panel PicDef.
#include "FrmPlateau.h"

#include "BackColor.h"
#include "CommonGlobals.h"
#include "Cp1252.h"
#include "EngineGlobals.h"
#include "PictureButton.h"
#include "PlieAccents.h"
#include "lexicon/WordListFormat.h"
#include "search/ClsExpressions.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <string>

namespace {
const QColor gris(192, 192, 192);
const QColor grisClair(224, 224, 224);
const QColor grisFonce(128, 128, 128);

// Hands the key presses and focus changes of the box and the clicks on the ticked box to the
// window's handlers. The controls outlive the game window's own part: while the window is being
// destroyed it is no longer a FrmPlateau, and their last events (the box losing the focus) are
// left alone.
class AiguillageVerification : public QObject
{
public:
    AiguillageVerification(FrmPlateau* fenetre, QObject* parent)
        : QObject(parent), fenetre_(fenetre), objetFenetre_(fenetre)
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (!qobject_cast<FrmPlateau*>(objetFenetre_))
            return false;
        if (objet == fenetre_->ImgA) {
            if (evenement->type() == QEvent::MouseButtonRelease)
                fenetre_->ImgA_Click();
            return false;
        }
        switch (evenement->type()) {
        case QEvent::KeyPress: {
            const QString texte = static_cast<QKeyEvent*>(evenement)->text();
            if (texte.size() != 1)
                return false; // arrows, Home, Delete...: no character
            int code = texte[0].unicode();
            fenetre_->TxtCtrl_KeyPress(code);
            return code == 0;
        }
        case QEvent::FocusIn: fenetre_->TxtCtrl_GotFocus(); break;
        case QEvent::FocusOut: fenetre_->TxtCtrl_LostFocus(); break;
        default: break;
        }
        return false;
    }

private:
    FrmPlateau* fenetre_;
    QObject* objetFenetre_; // the same window, as the object its controls' destruction leaves
};

bool LettreAZ(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// The text with only its letters a to z and A to Z, accented letters written without their
// accents, at most 15 of them.
QString LettresSeules(const QString& texte)
{
    QString lettres;
    for (QChar c : PlieAccents(texte))
        if (LettreAZ(c.toUpper()) && c.unicode() < 128 && lettres.size() < 15)
            lettres += c;
    return lettres;
}

} // namespace

void FrmPlateau::RelieVerification()
{
    auto* aiguillage = new AiguillageVerification(this, controles_);
    TxtCtrl->installEventFilter(aiguillage);
    ImgA->installEventFilter(aiguillage);
    connect(TxtCtrl, &QLineEdit::textChanged, this, [this] {
        // A pasted text keeps its letters only, as typed text does.
        const QString lettres = LettresSeules(TxtCtrl->text());
        if (lettres != TxtCtrl->text())
            TxtCtrl->setText(lettres);
        else
            TxtCtrl_Change();
    });
    connect(TxtCtrl, &QLineEdit::returnPressed, this, [this] {
        if (CmdCtrl->isDefault() && CmdCtrl->isEnabled())
            CmdCtrl_Click();
    });
    connect(CmdCtrl, &PictureButton::MouseDown, this, &FrmPlateau::CmdCtrl_MouseDown);
    connect(CmdCtrl, &QPushButton::clicked, this, &FrmPlateau::CmdCtrl_Click);
}

void FrmPlateau::TxtCtrl_KeyPress(int& KeyAscii)
{
    SetForeColor(TxtCtrl, Qt::black);
    // An accented letter passes: the box then writes it without its accent.
    const QChar lettre = PlieAccents(QString(QChar(KeyAscii))).front().toUpper();
    if (!LettreAZ(lettre)) {
        if (KeyAscii >= 32)
            KeyAscii = 0;
        return;
    }
    if (TxtCtrl->text().size() > 14)
        KeyAscii = 0;
}

void FrmPlateau::TxtCtrl_Change()
{
    LblA1->setText(QString());
    const qsizetype n = TxtCtrl->text().size();
    LblN->setText(QString::number(n));
    CmdCtrl->setEnabled(n >= 2);
    CmdCtrl->setDefault(n >= 2);
}

void FrmPlateau::TxtCtrl_GotFocus()
{
    QPalette palette = TxtCtrl->palette();
    palette.setColor(QPalette::Base, grisClair);
    TxtCtrl->setPalette(palette);
    SetBackColor(LblA11, grisClair);
    SetForeColor(LblN, QColor(64, 64, 64));
}

void FrmPlateau::TxtCtrl_LostFocus()
{
    QPalette palette = TxtCtrl->palette();
    palette.setColor(QPalette::Base, gris);
    TxtCtrl->setPalette(palette);
    SetBackColor(LblA11, gris);
    SetForeColor(LblA1, grisFonce);
    SetForeColor(TxtCtrl, grisFonce);
    SetForeColor(LblN, grisClair);
    LblA1->setText(QStringLiteral("Entrez un mot dans la zone de texte."));
    PicDef->hide();
    CmdCtrl->setDefault(false);
}

void FrmPlateau::CmdCtrl_MouseDown()
{
    const qsizetype n = TxtCtrl->text().size();
    if (n > 0 && n <= 2 && OptDefMots23 == 1)
        PicDef->show();
}

void FrmPlateau::CmdCtrl_Click()
{
    PicDef->hide();
    if (TxtCtrl->text().isEmpty())
        return;
    SetForeColor(TxtCtrl, Qt::black);
    const QString mot = TxtCtrl->text().toUpper();
    if (!MesExpressions->SubWordIsTrue(Cp1252::FromUnicode(mot), 0)) {
        LblA1->setText(QStringLiteral("Le mot ") + mot + QStringLiteral(" n'existe pas."));
        SetForeColor(LblA1, QColor(192, 0, 0));
        return;
    }
    LblA1->setText(QStringLiteral("Le mot ") + mot + QStringLiteral(" existe."));
    SetForeColor(LblA1, QColor(0, 0, 192));
    // A word without a definition line shows no panel.
    if (OptDefMots23 != 1 || mot.size() >= 4)
        return;
    const std::optional<std::string> trouvee = DefinitionDe(M23, Cp1252::FromUnicode(mot));
    if (!trouvee)
        return;
    const QString definition = Cp1252::ToUnicode(*trouvee);
    PicDef->show();
    if (definition.size() <= 43) {
        LblDef->show();
        LblShowDef->setText(RetourLigne + definition);
    } else {
        LblDef->hide();
        LblShowDef->setText(definition);
    }
}

void FrmPlateau::ImgA_Click()
{
    ImgA->hide();
    ImgB->show();
    OptDefMots23 = 0;
    PicDef->hide();
}
