#include "Joueur.h"

#include "Captures.h"
#include "FrmJetons.h"
#include "PictureButton.h"
#include "Pilote.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Pilote;

namespace {
QList<QWidget*> Visibles()
{
    QList<QWidget*> visibles;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visibles.push_back(w);
    return visibles;
}

// Runs `ouvre` and returns the window it brought up, nullptr when none came within 1.5 s.
QWidget* FenetreOuverte(const std::function<void()>& ouvre)
{
    const QList<QWidget*> avant = Gui([] { return Visibles(); });
    ouvre();
    QWidget* trouvee = nullptr;
    Attend(
        [&] {
            for (QWidget* w : Visibles())
                if (!avant.contains(w))
                    trouvee = w;
            return trouvee != nullptr;
        },
        1500);
    return trouvee;
}

// Takes the picture of the window that `ouvre` brings up, then closes it ("Fermer" or
// "Annuler", as often as it has pages).
void CaptureFenetre(const std::function<void()>& ouvre, const QString& nom, const QString& absente)
{
    QWidget* fenetre = FenetreOuverte(ouvre);
    if (!fenetre) {
        Captures::Saute(nom, absente);
        return;
    }
    Gui([&] { Captures::Prend(fenetre, nom); });
    // A box of several pages goes to the next one at each "Fermer".
    for (int page = 0; page < 4; ++page) {
        if (!CliqueBouton(fenetre, QStringLiteral("Fermer")))
            CliqueBouton(fenetre, QStringLiteral("Annuler"));
        if (Attend([&] { return !fenetre->isVisible(); }, 1000))
            return;
    }
    ADD_FAILURE() << nom.toStdString() << ": the window does not close";
}
} // namespace

void Joueur::CaptureInformation(QDialog* jetons)
{
    if (!Captures::Actives())
        return;
    CaptureFenetre(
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
    QWidget* apropos =
        FenetreOuverte([&] { Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdAbout); })); });
    if (!apropos) {
        Captures::Saute(QStringLiteral("13-a-propos"), QStringLiteral("no about box yet"));
        Captures::Saute(QStringLiteral("14-courriel"), QStringLiteral("no about box yet"));
        return;
    }
    Gui([&] { Captures::Prend(apropos, QStringLiteral("13-a-propos")); });
    CaptureFenetre(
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
