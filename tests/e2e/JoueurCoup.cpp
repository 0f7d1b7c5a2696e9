#include "Joueur.h"

#include "Captures.h"
#include "FrmJetons.h"
#include "FrmJoc.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "Pilote.h"
#include "Programme.h"
#include "ReponseFrmJetons.h"
#include "ReponseFrmJoc.h"
#include "StepTimer.h"
#include "WindowLock.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Pilote;

namespace {
// Where a tile lies when it stands on square (colonne, ligne) of the board.
QPoint Case(int colonne, int ligne)
{
    return {36 * colonne + 18, 36 * ligne + 17};
}
// Where the cursor takes hold of a tile.
const QPoint prise(10, 12);

// The pool as the game window shows it, in alphabetical order.
QString PiocheMontree(const FrmPlateau& jeu)
{
    QString pioche;
    for (const QChar c : jeu.LblLetReste->text())
        if ((c >= u'A' && c <= u'Z') || c == u'?')
            pioche += c;
    std::sort(pioche.begin(), pioche.end());
    return pioche;
}
} // namespace

bool Joueur::DebuteLaPartie()
{
    FrmPlateau& jeu = programme_.Plateau;
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdNew); }));
    return EntreReglette() && LitSuggestion();
}

bool Joueur::EntreReglette()
{
    auto* jetons = static_cast<FrmJetons*>(AttendModal("FrmJetons", 5000));
    if (!jetons) {
        ADD_FAILURE() << "no tile-entry dialog";
        return false;
    }
    Attend([&] { return jetons->TimDeb->Interval() == 0; });
    if (tours_ == 0) {
        Gui([&] { Captures::Prend(jetons, QStringLiteral("05-saisie-jetons")); });
        CaptureInformation(jetons);
    }
    QString pioche = Gui([&] { return PiocheMontree(programme_.Plateau); });
    reglette_.clear();
    const int nombre = std::min(7, static_cast<int>(pioche.size()));
    for (int i = 0; i < nombre; ++i) {
        const auto k = static_cast<qsizetype>(hasard_() % static_cast<unsigned>(pioche.size()));
        reglette_ += pioche[k];
        pioche.remove(k, 1);
    }
    posee_ = {};
    Gui([&] { ReponseFrmJetons::Clique(*jetons, reglette_); });
    EXPECT_EQ(Gui([&] { return PiocheMontree(programme_.Plateau); }), pioche)
        << "the pool shown without the rack";
    Lance([jetons] { ReponseFrmJetons::Valide(*jetons); });
    return true;
}

bool Joueur::LitSuggestion()
{
    FrmPlateau& jeu = programme_.Plateau;
    QDialog* boite = AttendModal("FrmBoiteD", 5000);
    if (!boite) {
        ADD_FAILURE() << "no result box after the rack " << reglette_.toStdString();
        return false;
    }
    const bool definition = Gui([&] {
        for (QLabel* l : boite->findChildren<QLabel*>())
            if (l->isVisible() && l->text().startsWith(QStringLiteral("Définition: ")))
                return true;
        return false;
    });
    if (tours_ == 0)
        Gui([&] { Captures::Prend(boite, QStringLiteral("06-boite-resultat")); });
    if (definition && !definitionVue_) {
        definitionVue_ = true;
        Gui([&] { Captures::Prend(boite, QStringLiteral("07-boite-resultat-definition")); });
    }
    CliqueBouton(boite, QStringLiteral("Fermer"));
    const QString prefixe = QStringLiteral("Solution: ");
    if (!Attend([&] {
            return !QApplication::activeModalWidget() && WindowLock::IsEnabled(jeu) &&
                   jeu.LblIndic->text().startsWith(prefixe);
        })) {
        ADD_FAILURE() << "no suggestion for the rack " << reglette_.toStdString() << ": "
                      << Gui([&] { return jeu.LblIndic->text(); }).toStdString();
        return false;
    }
    // "Solution: MOT", "Position: H-8 Horizontal", "Nombre de points: 24"
    const QStringList lignes = Gui([&] { return jeu.LblIndic->text(); }).split(u'\n');
    EXPECT_EQ(lignes.size(), 3);
    mot_ = lignes.value(0).mid(prefixe.size()).trimmed();
    const QString position = lignes.value(1).section(u' ', 1, 1);
    ligne_ = position.front().unicode() - 'A';
    colonne_ = position.mid(2).toInt() - 1;
    horizontal_ = lignes.value(1).contains(QStringLiteral("Horizontal"));
    if (tours_ == 1)
        Gui([&] { Captures::Prend(&jeu, QStringLiteral("08-jeu-en-cours-marqueur")); });
    return !mot_.isEmpty() && ligne_ >= 0 && ligne_ < 15 && colonne_ >= 0 && colonne_ < 15;
}

bool Joueur::JoueUnTour()
{
    if (tours_ == 0) {
        // Another word than the suggestion: the longest shorter start of it that is a word,
        // across the centre square.
        for (auto n = mot_.size() - 1; n >= 2; --n) {
            if (!Pose(mot_.left(n), 7, 7, true))
                return false;
            // The drop sets the button as it ends: the bound only limits how long a word the
            // lists refuse keeps the player waiting.
            if (Attend([&] { return programme_.Plateau.CmdValider->isEnabled(); }, 300)) {
                autreMot_ = true;
                return Valide(mot_.left(n), 7, 7, true);
            }
            if (!Range())
                return false;
        }
        colonne_ = 7;
        ligne_ = 7;
        horizontal_ = true;
    }
    return Pose(mot_, colonne_, ligne_, horizontal_) && Valide(mot_, colonne_, ligne_, horizontal_);
}

bool Joueur::Pose(const QString& mot, int colonne, int ligne, bool horizontal)
{
    for (int k = 0; k < mot.size(); ++k) {
        const int x = horizontal ? colonne + k : colonne;
        const int y = horizontal ? ligne : ligne + k;
        const QChar lettre = mot[k];
        if (x > 14 || y > 14) {
            ADD_FAILURE() << mot.toStdString() << " runs off the board";
            return false;
        }
        if (!plateau_[static_cast<size_t>(15 * y + x)].isNull()) {
            EXPECT_EQ(plateau_[static_cast<size_t>(15 * y + x)], lettre);
            continue;
        }
        int tuile = -1;
        for (int i = 0; i < reglette_.size() && tuile < 0; ++i)
            if (!posee_[static_cast<size_t>(i)] && reglette_[i] == lettre)
                tuile = i;
        for (int i = 0; i < reglette_.size() && tuile < 0; ++i)
            if (!posee_[static_cast<size_t>(i)] && reglette_[i] == u'?')
                tuile = i;
        if (tuile < 0) {
            ADD_FAILURE() << "no tile for " << QString(lettre).toStdString() << " of "
                          << mot.toStdString() << " on the rack " << reglette_.toStdString();
            return false;
        }
        if (!GlisseTuile(tuile, x, y, lettre))
            return false;
    }
    return true;
}

bool Joueur::GlisseTuile(int tuile, int colonne, int ligne, QChar lettre)
{
    FrmPlateau& jeu = programme_.Plateau;
    PictureBox* image = Gui([&] { return jeu.PicGamer[static_cast<size_t>(tuile)]; });
    const QPoint origine = Gui([&] { return image->parentWidget()->mapTo(&jeu, QPoint(0, 0)); });
    const QPoint depart = origine + Gui([&] { return image->pos(); }) + prise;
    Glisse(&jeu, image, depart, origine + Case(colonne, ligne) + prise);
    posee_[static_cast<size_t>(tuile)] = true;
    if (reglette_[tuile] == u'?') {
        auto* joker = static_cast<FrmJoc*>(AttendModal("FrmJoc", 5000));
        if (!joker) {
            const QPoint ici = Gui([&] { return image->pos(); });
            ADD_FAILURE() << "no joker-letter dialog; the joker lies at " << ici.x() << ","
                          << ici.y();
            return false;
        }
        Lance([joker, lettre] { ReponseFrmJoc::Tape(*joker, QString(lettre).toLower()); });
        jokerPose_ = true;
    }
    const bool pose = Attend(
        [&] { return !QApplication::activeModalWidget() && image->pos() == Case(colonne, ligne); });
    EXPECT_TRUE(pose) << "tile " << tuile << " dropped on " << colonne << "," << ligne;
    return pose;
}

bool Joueur::Range()
{
    FrmPlateau& jeu = programme_.Plateau;
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdRanger); }));
    posee_ = {};
    return Attend([&] { return !jeu.CmdRanger->isEnabled() && jeu.LblPts->text().isEmpty(); });
}

bool Joueur::Valide(const QString& mot, int colonne, int ligne, bool horizontal)
{
    FrmPlateau& jeu = programme_.Plateau;
    if (!Attend([&] { return jeu.CmdValider->isEnabled(); }, 2000)) {
        ADD_FAILURE() << "\"Valider le mot\" stays disabled for " << mot.toStdString();
        return false;
    }
    const int avant = Gui([&] { return jeu.LblPtsJoueur->text().toInt(); });
    const int points = Gui([&] { return jeu.LblPts->text().toInt(); });
    EXPECT_GT(points, 0);
    Clique(Gui([&] { return static_cast<QWidget*>(jeu.CmdValider); }));
    for (int k = 0; k < mot.size(); ++k)
        plateau_[static_cast<size_t>(horizontal ? 15 * ligne + colonne + k
                                                : 15 * (ligne + k) + colonne)] = mot[k];
    ++tours_;
    // The next rack, or the end of the game once no tile is left to draw.
    QWidget* suite = nullptr;
    Attend(
        [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (EstDeClasse(modal, "FrmJetons") || EstDeClasse(modal, "FrmFini"))
                suite = modal;
            return suite != nullptr;
        },
        5000);
    EXPECT_EQ(Gui([&] { return jeu.LblPtsJoueur->text().toInt(); }), avant + points);
    if (EstDeClasse(suite, "FrmJetons"))
        return EntreReglette() && LitSuggestion();
    EXPECT_TRUE(EstDeClasse(suite, "FrmFini")) << "neither a rack nor the end after a move";
    return false;
}
