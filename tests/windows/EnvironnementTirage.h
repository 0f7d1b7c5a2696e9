#pragma once

#include "EnvironnementJeu.h"
#include "FrmPlateau.h"

#include <QString>

#include <ostream>

// Texts shown as texts in the tests' messages.
inline void PrintTo(const QString& texte, std::ostream* os)
{
    *os << '"' << texte.toStdString() << '"';
}

// A game window shown and waiting, for the tests of the rack entry and the pool.
class EnvironnementTirage : public EnvironnementJeu
{
protected:
    void SetUp() override;

    // Sets the pool and shows it, as a game under way would.
    void FixePioche(const QString& pioche);
    // Every tile of the game, sorted: the pool, the rack (a joker as "?", whatever letter it
    // plays) and the board, of `fenetre` or of the fixture's window. A turn never changes it.
    static QString TousLesJetons(const FrmPlateau& fenetre);
    QString TousLesJetons() const { return TousLesJetons(fenetre_); }
    // The tags of the rack, slot by slot, "." for a free slot.
    QString Reglette() const;

    FrmPlateau fenetre_;
};
