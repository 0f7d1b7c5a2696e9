#include "Joueur.h"

#include "Captures.h"
#include "FrmJetons.h"
#include "PictureButton.h"
#include "Pilote.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

using namespace Pilote;

namespace {
// The window that came up over `dessous` after a click: modal or not, nullptr after `ms`.
QWidget* NouvelleFenetre(const QWidget* dessous, int ms = 1500)
{
    QWidget* trouvee = nullptr;
    Attend(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != dessous && w->isVisible() && w->isActiveWindow())
                    trouvee = w;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != dessous && modal->isVisible())
                trouvee = modal;
            return trouvee != nullptr;
        },
        ms);
    return trouvee;
}

// Takes the picture of the window opened by `ouvre` over `dessous`, then closes it.
void CaptureFenetre(const QWidget* dessous, const std::function<void()>& ouvre, const QString& nom,
                    const QString& absente)
{
    ouvre();
    QWidget* fenetre = NouvelleFenetre(dessous);
    if (!fenetre) {
        Captures::Saute(nom, absente);
        return;
    }
    Gui([&] { Captures::Prend(fenetre, nom); });
    CliqueBouton(fenetre, QStringLiteral("Fermer"));
    Attend([&] { return !fenetre->isVisible(); }, 2000);
}
} // namespace

void Joueur::CaptureInformation(QDialog* jetons)
{
    if (!Captures::Actives())
        return;
    CaptureFenetre(
        jetons,
        [&] {
            Clique(Gui(
                [&] { return static_cast<QWidget*>(static_cast<FrmJetons*>(jetons)->CmdInfo); }));
        },
        QStringLiteral("09-page-information"), QStringLiteral("no information box yet"));
}

void Joueur::CaptureOutils()
{
    if (!Captures::Actives())
        return;
    FrmPlateau& jeu = programme_.Plateau;
    // The word check of a short word with its definition panel.
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.TxtCtrl); }));
    Tape(Gui([&] { return static_cast<QWidget*>(jeu.TxtCtrl); }), QStringLiteral("zut"));
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdCtrl); }));
    if (Attend([&] { return jeu.PicDef->isVisible(); }, 1500))
        Gui([&] { Captures::Prend(&jeu, QStringLiteral("12-verification-mot")); });
    else
        Captures::Saute(QStringLiteral("12-verification-mot"), QStringLiteral("no word check yet"));
    // The about box, and the e-mail form behind its hidden "Contact" button.
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdAbout); }));
    QWidget* apropos = NouvelleFenetre(&jeu);
    if (!apropos) {
        Captures::Saute(QStringLiteral("13-a-propos"), QStringLiteral("no about box yet"));
        Captures::Saute(QStringLiteral("14-courriel"), QStringLiteral("no about box yet"));
        return;
    }
    Gui([&] { Captures::Prend(apropos, QStringLiteral("13-a-propos")); });
    CaptureFenetre(
        apropos,
        [&] {
            Lance([apropos] {
                for (QAbstractButton* b : apropos->findChildren<QAbstractButton*>())
                    if (b->text() == QStringLiteral("Contact"))
                        b->click();
            });
        },
        QStringLiteral("14-courriel"), QStringLiteral("no e-mail form yet"));
    CliqueBouton(apropos, QStringLiteral("Fermer"));
    Attend([&] { return !apropos->isVisible(); }, 2000);
}
