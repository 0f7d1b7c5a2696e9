#pragma once

#include <QString>

#include <functional>

class FrmJetons;

// Answers the tile-entry dialog from a test as a person would: clicks on its letter buttons, then
// on "Valider".
namespace ReponseFrmJetons {
// Runs `action` on the next tile-entry dialog once it is open and its start step has run (as a
// person is slower than 250 ms). Call it before the code that opens the dialog. The test fails,
// and the dialog is ended, when the action leaves it open or when a dialog opens with no action
// waiting; Verifie() fails it when no dialog took the action.
void QuandOuvert(std::function<void(FrmJetons&)> action);
// At the end of a test: fails when an action is still waiting for its dialog, and forgets it.
void Verifie();
// Clicks the letter buttons of `lettres` in order: "A".."Z" in either case, "?" for a joker.
void Clique(FrmJetons& dialogue, const QString& lettres);
// Clicks "Valider". When it is disabled the test fails and the dialog is ended anyway, so that
// the test does not hang.
void Valide(FrmJetons& dialogue);
// The whole answer of the next dialog: the letters of `lettres`, then "Valider".
void Repond(const QString& lettres);
} // namespace ReponseFrmJetons
