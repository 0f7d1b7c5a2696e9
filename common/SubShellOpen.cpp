#include "SubShellOpen.h"

#include "Bureau.h"

#include <QDir>
#include <QUrl>

void SubShellOpen(const QString& Cible)
{
    if (Cible.isEmpty())
        return;
    QUrl adresse(Cible);
    if (!adresse.isValid() || adresse.scheme().isEmpty())
        adresse = QUrl::fromLocalFile(QDir::current().absoluteFilePath(Cible));
    Bureau::Ouvre(adresse);
}
