#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <random>

class Programme;
class QDialog;

// A person at the program: looks at its windows, clicks, types and drags tiles, and keeps in
// mind only what a person sees (the pool and the suggestion as shown, the tiles laid). Every
// step runs in the driving thread (see Pilote) and reports failures through the test; a step
// that returns false could not be done and the game cannot go on.
class Joueur
{
public:
    explicit Joueur(Programme& programme) : programme_(programme) {}

    // The start-up window, then the display check: switched off when `coupeVerification`,
    // else passed with "Continuer"; true once the new-game window is shown. `attendVerification`
    // false expects no display check at all.
    bool Demarre(bool attendVerification, bool coupeVerification);
    // Fills the new-game window (the name typed, help messages and sounds off) and starts.
    bool RemplitNouvellePartie(const QString& nom);
    // The new-game window of a later run: checks that it shows the options left by the last
    // run and the first proposed name, then starts.
    bool RetrouveOptions();
    // "Débuter la partie": the first rack entered and its best move shown.
    bool DebuteLaPartie();
    // Lays a move (the suggestion, a shorter word on the first turn) and validates it; true
    // while the game goes on, false once its end is shown (or on a failure).
    bool JoueUnTour();
    int Tours() const { return tours_; }
    bool JokerPose() const { return jokerPose_; }
    bool AutreMotPose() const { return autreMot_; }
    // The end of the game: the final-score box closed, the score recorded and the best-games
    // list checked and closed. Returns the score shown.
    QString TermineLaPartie(const QString& nom);
    // Opens the best-games list from the game window and checks its first line.
    bool VerifieMeilleurePartie(const QString& nom, const QString& score);
    // Pictures of the tools met outside a game: word check, about box, e-mail form.
    void CaptureOutils();
    // "Quitter", answered Yes.
    bool Quitte();

private:
    // The tile-entry dialog: the rack drawn from the pool as shown, entered and validated.
    bool EntreReglette();
    // The result box read and closed; the suggestion read from the status text.
    bool LitSuggestion();
    // Lays `mot` from square (colonne, ligne): the squares already holding a tile are passed
    // over, the others get a rack tile of that letter, or a joker given that letter.
    bool Pose(const QString& mot, int colonne, int ligne, bool horizontal);
    bool GlisseTuile(int tuile, int colonne, int ligne, QChar lettre);
    bool Valide(const QString& mot, int colonne, int ligne, bool horizontal);
    // "Ranger les jetons".
    bool Range();
    // Opens the information page from the tile-entry dialog for its picture.
    void CaptureInformation(QDialog* jetons);

    Programme& programme_;
    // The bag: which unseen tiles come to the rack. With the program's word lists this seed
    // gives a game that puts every tile on the board in 27 moves; lists that leave some rack
    // without a move ("Pas de solution possible.") need another seed.
    std::mt19937 hasard_{1};
    QString reglette_; // tile k holds reglette_[k] ("?" a joker)
    std::array<bool, 7> posee_{};
    std::array<QChar, 225> plateau_{}; // validated tiles, row by row
    QString mot_;                      // the suggestion
    int colonne_ = 0, ligne_ = 0;
    bool horizontal_ = true;
    int tours_ = 0;
    bool jokerPose_ = false;
    bool autreMot_ = false;
    bool definitionVue_ = false;
};
