#include "FrmBoiteI.h"

#include "BackColor.h"
#include "CheckBox.h"
#include "CommonGlobals.h"
#include "FrmPlateau.h"
#include "PoliceAjustee.h"
#include "ScreenMetrics.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
const QColor fondInfo(255, 255, 192);
const QString titreComment = QStringLiteral("Comment ça marche ?      ");

// The game window the box explains: the caller or one of its parents, else the one on screen.
const FrmPlateau* FenetreDeJeu(const QWidget* appelant)
{
    for (const QWidget* w = appelant; w != nullptr; w = w->parentWidget())
        if (const auto* jeu = qobject_cast<const FrmPlateau*>(w))
            return jeu;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (const auto* jeu = qobject_cast<const FrmPlateau*>(w); jeu && jeu->isVisible())
            return jeu;
    return nullptr;
}

// Moves a control by `haut` twips up and makes it `moinsHaut` twips less high.
void Decale(QWidget* controle, int haut, int moinsHaut)
{
    QRect zone = controle->geometry();
    zone.translate(0, -Twips::ToPixels(haut));
    zone.setHeight(zone.height() - Twips::ToPixels(moinsHaut));
    controle->setGeometry(zone);
}
} // namespace

void FrmBoiteI::Montre(QWidget* parent)
{
    FrmBoiteI boite(parent);
    boite.Form_Load();
    boite.exec();
}

void FrmBoiteI::Form_Load()
{
    PlaceFenetre();
    SetBackColor(LblInfo, fondInfo);
    EcritPage();
    LblInfo->setText(TexteMsg);
}

void FrmBoiteI::PlaceFenetre()
{
    const int largeur = Twips::FromPixels(width());
    const int hauteur = Twips::FromPixels(height());
    move(Twips::ToPixels((ScreenMetrics::WidthTwips() - largeur) / 2.0),
         Twips::ToPixels((ScreenMetrics::HeightTwips() - hauteur) / 4.0));
}

void FrmBoiteI::MontreTitre()
{
    QRect zone = LblInfoBis->geometry();
    zone.moveTop(LblInfo->y() - Twips::ToPixels(120));
    LblInfoBis->setGeometry(zone);
    QFont police = LblInfoBis->font();
    police.setBold(false);
    LblInfoBis->setFont(police);
    SetBackColor(LblInfoBis, fondInfo);
    LblInfoBis->setText(titreComment);
    LblInfoBis->show();
    LblInfoBis->raise(); // over the body's empty first line
}

void FrmBoiteI::EcritPage()
{
    const QString& rl = RetourLigne;
    const FrmPlateau* jeu = FenetreDeJeu(appelant_);
    const QString solution = jeu ? jeu->LblSolution->text() : QString();
    switch (NumInfo) {
    case 1: {
        ChkInfo->hide();
        SetBackColor(LblInfoQuar, fondInfo);
        LblInfoQuar->show();
        QFont police = LblInfo->font();
        police.setPointSizeF(8);
        LblInfo->setFont(police);
        MontreTitre();
        TexteMsg =
            rl +
            QStringLiteral("''Ardoisine'' est un logiciel qui trouvera pour vous le meilleur "
                           "score qu'il est possible de réaliser lors d'un tirage au jeu de "
                           "vocarel.") +
            rl +
            QStringLiteral("Cet utilitaire va reproduire à l'identique le plateau de jeu sur "
                           "lequel vous jouez seul ou avec d'autres partenaires. Pour cela "
                           "vous n'aurez qu'à lui indiquer les jetons piochés par les "
                           "différents joueurs.");
        break;
    }
    case 2: {
        ChkInfo->hide();
        Decale(LblInfo, 0, 480);
        Decale(Fra, 0, 480);
        setFixedSize(width(), height() - Twips::ToPixels(480));
        Decale(CmdQ, 480, 0);
        // Just below the tile-entry dialog.
        if (appelant_ != nullptr) {
            const QRect dialogue = appelant_->window()->frameGeometry();
            move(x(), dialogue.top() + dialogue.height() + Twips::ToPixels(240));
        }
        TexteMsg = QStringLiteral("Vous venez de commencer une partie de vocarel.") + rl +
                   QStringLiteral("Pour que le programme puisse proposer une solution, vous devez "
                                  "sélectionner les lettres qui correspondent aux jetons piochés "
                                  "par le premier joueur.");
        break;
    }
    case 3: {
        QRect zone = LblInfo->geometry();
        zone.moveTop(Twips::ToPixels(840));
        zone.setHeight(zone.height() / 2);
        LblInfo->setGeometry(zone);
        LblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        TexteMsg =
            QStringLiteral("Le programme va maintenant rechercher la meilleure solution possible.");
        break;
    }
    case 4:
        LblInfo->move(LblInfo->x(), Twips::ToPixels(360));
        if (solution.isEmpty()) {
            // A first rack without any placement leaves no word to name: the page says so, over
            // the body's empty second line too, at the body's size.
            LblInfoTer->setText(QStringLiteral("Pas de solution possible."));
            LblInfoTer->resize(LblInfoTer->width(), 2 * LblInfoTer->fontMetrics().lineSpacing());
        } else {
            LblInfoTer->setText(solution);
            AjustePoliceSurUneLigne(LblInfoTer, LblInfoTer->font().pointSizeF());
        }
        SetBackColor(LblInfoTer, fondInfo);
        LblInfoTer->show();
        LblInfoTer->raise();
        TexteMsg = QStringLiteral("Le meilleur mot trouvé est:") + rl + rl +
                   QStringLiteral("Pour placer ce mot, vous devez, à l'aide de la souris, faire "
                                  "glisser les jetons, du chevalet, vers le tableau de jeu.") +
                   rl +
                   QStringLiteral("La première lettre du mot sera positionnée sur la case fléchée "
                                  "en rouge.") +
                   rl +
                   QStringLiteral("Vous restez toute fois libre de placer un mot différent de "
                                  "celui qui est proposé.");
        break;
    case 5:
        TexteMsg = rl + QStringLiteral("Le mot ") + solution +
                   QStringLiteral(" a été validé et rapporte ") +
                   (jeu ? jeu->LblPts->text() : QString()) + QStringLiteral(" points.") + rl + rl +
                   QStringLiteral("Pour continuer la partie, le joueur suivant doit indiquer au "
                                  "programme les lettres qu'il a piochées.");
        break;
    case 10:
        ChkInfo->hide();
        Decale(LblInfo, 0, -330);
        MontreTitre();
        Decale(Fra, 0, -300);
        TexteMsg =
            rl +
            QStringLiteral("''Ardoisine'' est un logiciel qui trouvera pour vous le meilleur "
                           "score qu'il   est possible de réaliser lors d'un tirage au jeu "
                           "de vocarel.") +
            rl +
            QStringLiteral("En effet, cet utilitaire va reproduire à l'identique le plateau "
                           "sur lequel vous jouez (seul ou avec d'autres partenaires).") +
            rl +
            QStringLiteral("Il vous suffira d'indiquer, à chaque tour, les jetons piochés "
                           "par les différents joueurs.");
        break;
    default: break;
    }
}

void FrmBoiteI::CmdQ_Click()
{
    if (NumInfo != 10) {
        accept();
        return;
    }
    const QString& rl = RetourLigne;
    NumInfo = 0;
    LblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LblInfoBis->setText(QStringLiteral("A noter:"));
    LblInfo->setText(rl + rl + QStringLiteral("- Le jeton du joker est représenté") + rl +
                     QStringLiteral("par le point d'interrogation '' ? ''.") + rl + rl +
                     QStringLiteral("- Une fois que les jetons ont été") + rl +
                     QStringLiteral("été sélectionnés, cliquez sur la") + rl +
                     QStringLiteral("commande '' Valider ''.              "));
}

void FrmBoiteI::ChkInfo_Click()
{
    if (ChkInfo->isChecked())
        OptMessages = QStringLiteral("Non");
}
