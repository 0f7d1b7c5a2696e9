#pragma once

#include <QString>

#include <functional>

class FrmJoc;

// Answers the joker-letter dialog from a test as a person would: keys typed into its box.
namespace ReponseFrmJoc {
// Runs `action` on the next joker-letter dialog once it is open, then waits until it has closed
// itself; the test fails when no dialog opens, or when it is still open five seconds later (it
// is then ended, so that the test does not hang). Call it just before the code that opens it.
void QuandOuvert(std::function<void(FrmJoc&)> action);
// Types one key into the letter box, carrying `texte` ("e", "é", "3"...).
void Tape(FrmJoc& dialogue, const QString& texte);
// The whole answer of the next dialog: `texte` typed, then the wait until it closes.
void Repond(const QString& texte);
} // namespace ReponseFrmJoc
