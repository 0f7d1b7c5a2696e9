#include "Joueur.h"

#include "Captures.h"
#include "CheckBox.h"
#include "FrmEcranResol.h"
#include "PictureButton.h"
#include "Pilote.h"
#include "Programme.h"
#include "WindowLock.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Pilote;

namespace {
// The visible top-level window of class `classe`, nullptr when there is none.
QWidget* Fenetre(const char* classe)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && EstDeClasse(w, classe))
            return w;
    return nullptr;
}

// The first line of the best-games list `liste`, once the list has read its file.
QString PremiereLigne(QWidget* liste)
{
    QString ligne;
    Attend(
        [&] {
            auto* lignes = liste->findChild<QListWidget*>();
            if (lignes && lignes->count() > 0)
                ligne = lignes->item(0)->text();
            return !ligne.isEmpty();
        },
        3000);
    return ligne;
}

// Answers the next message box with the button `bouton`; `attendu` is part of its text.
bool RepondMessage(const QString& attendu, const QString& bouton)
{
    QDialog* boite = AttendModal("QMessageBox", 5000);
    if (!boite) {
        ADD_FAILURE() << "no message box saying " << attendu.toStdString();
        return false;
    }
    const QString texte = Gui([boite] { return static_cast<QMessageBox*>(boite)->text(); });
    EXPECT_TRUE(texte.contains(attendu)) << texte.toStdString();
    return CliqueBouton(boite, bouton);
}
} // namespace

bool Joueur::Demarre(bool attendVerification, bool coupeVerification)
{
    FrmPlateau& jeu = programme_.Plateau;
    Frm11Dem& demarrage = programme_.Demarrage;
    if (Attend([&] { return demarrage.isVisible(); }, 5000))
        Gui([&] { Captures::Prend(&demarrage, QStringLiteral("01-demarrage")); });
    bool verificationVue = false;
    const bool partieVue = Attend(
        [&] {
            FrmEcranResol* verification = demarrage.EcranResol();
            if (verification && verification->isVisible())
                verificationVue = true;
            return verificationVue || programme_.Partie.isVisible();
        },
        20000);
    if (!partieVue) {
        ADD_FAILURE() << "neither the display check nor the new-game window came up";
        return false;
    }
    EXPECT_EQ(verificationVue, attendVerification) << "display check shown";
    if (verificationVue) {
        FrmEcranResol* verification = Gui([&] { return demarrage.EcranResol(); });
        Gui([&] { Captures::Prend(verification, QStringLiteral("02-verification-affichage")); });
        if (coupeVerification)
            Clique(Gui([&] { return static_cast<QWidget*>(verification->ChkResolution); }));
        else
            CliqueBouton(verification, QStringLiteral("Continuer"));
    }
    EXPECT_FALSE(Gui([&] { return jeu.isVisible(); }));
    return Attend([&] { return programme_.Partie.isVisible() && programme_.Partie.ChargementFini; },
                  5000);
}

bool Joueur::RemplitNouvellePartie(const QString& nom)
{
    FrmPartie& partie = programme_.Partie;
    Gui([&] { Captures::Prend(&partie, QStringLiteral("03-nouvelle-partie")); });
    QWidget* nomPartie = Gui([&] { return static_cast<QWidget*>(partie.TxtNom); });
    Clique(nomPartie);
    Touche(nomPartie, Qt::Key_A, Qt::ControlModifier);
    Tape(nomPartie, nom);
    EXPECT_TRUE(Attend([&] { return partie.TxtNom->text() == nom; }, 2000))
        << "the name typed: " << Gui([&] { return partie.TxtNom->text(); }).toStdString();
    for (CheckBox* option : Gui([&] { return std::array{partie.ChkMess, partie.ChkSons}; }))
        if (Gui([&] { return option->isChecked(); }))
            Clique(option);
    EXPECT_TRUE(Attend([&] { return !partie.ChkMess->isChecked(); }, 2000)) << "help messages";
    EXPECT_TRUE(Attend([&] { return !partie.ChkSons->isChecked(); }, 2000)) << "sounds";
    Clique(Gui([&] { return static_cast<QWidget*>(partie.CmdQ); }));
    FrmPlateau& jeu = programme_.Plateau;
    if (!Attend([&] { return jeu.isVisible() && !partie.isVisible(); })) {
        ADD_FAILURE() << "the game window did not come up";
        return false;
    }
    EXPECT_EQ(Gui([&] { return jeu.LblNomP->text(); }), nom);
    Gui([&] { Captures::Prend(&jeu, QStringLiteral("04-jeu-vide")); });
    return true;
}

bool Joueur::RetrouveOptions()
{
    FrmPartie& partie = programme_.Partie;
    EXPECT_EQ(Gui([&] { return partie.TxtNom->text(); }), QStringLiteral("Partie vocar 01"));
    EXPECT_FALSE(Gui([&] { return partie.ChkMess->isChecked(); })) << "help messages";
    EXPECT_FALSE(Gui([&] { return partie.ChkSons->isChecked(); })) << "sounds";
    EXPECT_TRUE(Gui([&] { return partie.ChrDuree->isChecked(); })) << "game duration";
    Clique(Gui([&] { return static_cast<QWidget*>(partie.CmdQ); }));
    FrmPlateau& jeu = programme_.Plateau;
    return Attend([&] { return jeu.isVisible() && !partie.isVisible(); });
}

QString Joueur::TermineLaPartie(const QString& nom)
{
    FrmPlateau& jeu = programme_.Plateau;
    QDialog* fin = AttendModal("FrmFini", 5000);
    if (!fin) {
        ADD_FAILURE() << "no final-score box";
        return {};
    }
    const QString score = Gui([&] { return jeu.LblPtsJoueur->text(); });
    Gui([&] { Captures::Prend(fin, QStringLiteral("10-score-final")); });
    const bool scoreMontre = Gui([&] {
        for (QLabel* l : fin->findChildren<QLabel*>())
            if (l->text() == score + QStringLiteral(" points"))
                return true;
        return false;
    });
    EXPECT_TRUE(scoreMontre) << "the final-score box shows " << score.toStdString() << " points";
    CliqueBouton(fin, QStringLiteral("Fermer"));
    RepondMessage(QStringLiteral("Vous avez réalisé un score de ") + score +
                      QStringLiteral(" points."),
                  QStringLiteral("Oui"));
    QWidget* liste = nullptr;
    if (!Attend([&] { return (liste = Fenetre("FrmBest")) != nullptr; }, 5000)) {
        ADD_FAILURE() << "no best-games list after the recording";
        return score;
    }
    // The new line, first of the list, is selected once the list has scrolled to it.
    const QString ligne = PremiereLigne(liste);
    EXPECT_TRUE(ligne.startsWith(QStringLiteral("001  ") + score + u' ') && ligne.contains(nom))
        << ligne.toStdString();
    EXPECT_TRUE(Attend([&] { return liste->findChild<QListWidget*>()->currentRow() == 0; }, 2000));
    Gui([&] { Captures::Prend(liste, QStringLiteral("11-meilleures-parties")); });
    CliqueBouton(liste, QStringLiteral("Fermer"));
    EXPECT_TRUE(Attend([&] { return !liste->isVisible() && WindowLock::IsEnabled(jeu); }));
    return score;
}

bool Joueur::VerifieMeilleurePartie(const QString& nom, const QString& score)
{
    FrmPlateau& jeu = programme_.Plateau;
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdMeilleur); }));
    QWidget* liste = nullptr;
    if (!Attend([&] { return (liste = Fenetre("FrmBest")) != nullptr; }, 5000)) {
        ADD_FAILURE() << "no best-games list";
        return false;
    }
    const QString ligne = PremiereLigne(liste);
    EXPECT_TRUE(ligne.startsWith(QStringLiteral("001  ") + score + u' ') && ligne.contains(nom))
        << ligne.toStdString();
    CliqueBouton(liste, QStringLiteral("Fermer"));
    return Attend([&] { return !liste->isVisible() && WindowLock::IsEnabled(jeu); });
}

bool Joueur::Quitte()
{
    FrmPlateau& jeu = programme_.Plateau;
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdQuitte); }));
    return RepondMessage(QStringLiteral("Quitter le programme ?"), QStringLiteral("Oui"));
}
