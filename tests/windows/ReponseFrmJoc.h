#pragma once

#include <QString>

#include <functional>

class FrmJoc;

// Answers the joker-letter dialog from a test as a person would: keys typed into its box.
namespace ReponseFrmJoc {
// Runs `action` on the next joker-letter dialog once it is open. Call it before the code that
// opens it. The test fails, and the dialog is ended, when the action leaves it open without a
// letter (its timer not running) or when a dialog opens with no action waiting; Verifie() fails
// it when no dialog took the action.
void QuandOuvert(std::function<void(FrmJoc&)> action);
// At the end of a test: fails when an action is still waiting for its dialog, and forgets it.
void Verifie();
// Types one key into the letter box, carrying `texte` ("e", "é", "3"...).
void Tape(FrmJoc& dialogue, const QString& texte);
// The whole answer of the next dialog: `texte` typed; the dialog then closes itself.
void Repond(const QString& texte);
} // namespace ReponseFrmJoc
