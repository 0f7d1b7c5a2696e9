#include "Captures.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace Captures {
namespace {
QString Dossier()
{
    return qEnvironmentVariable("ARDOISINE_CAPTURES");
}
} // namespace

bool Actives()
{
    return !Dossier().isEmpty();
}

void Prend(QWidget* fenetre, const QString& nom)
{
    if (!Actives() || !fenetre)
        return;
    QDir().mkpath(Dossier());
    const QString chemin = QDir(Dossier()).filePath(nom + QStringLiteral(".png"));
    if (fenetre->window()->grab().save(chemin))
        std::printf("picture: %s\n", qPrintable(chemin));
    else
        std::printf("picture %s: could not be written\n", qPrintable(chemin));
    std::fflush(stdout);
}

void Saute(const QString& nom, const QString& raison)
{
    if (!Actives())
        return;
    std::printf("skipped: %s (%s)\n", qPrintable(nom), qPrintable(raison));
    std::fflush(stdout);
}
} // namespace Captures
