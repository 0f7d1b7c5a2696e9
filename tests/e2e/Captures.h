#pragma once

#include <QString>

class QWidget;

// Pictures of the windows met on the way, taken when ARDOISINE_CAPTURES names a folder (the
// screenshots script); otherwise nothing is done. Called in the window thread.
namespace Captures {
bool Actives();
// Writes `nom`.png of the window that holds `fenetre`.
void Prend(QWidget* fenetre, const QString& nom);
// Says that the picture `nom` could not be taken, and why.
void Saute(const QString& nom, const QString& raison);
} // namespace Captures
