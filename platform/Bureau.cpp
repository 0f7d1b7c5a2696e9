#include "Bureau.h"

#include <QDesktopServices>

namespace {
Bureau::Ouvreur& OuvreurActuel()
{
    static Bureau::Ouvreur ouvreur;
    return ouvreur;
}
} // namespace

bool Bureau::Ouvre(const QUrl& adresse)
{
    if (OuvreurActuel())
        return OuvreurActuel()(adresse);
    return QDesktopServices::openUrl(adresse);
}

void Bureau::SetOuvreur(Ouvreur ouvreur)
{
    OuvreurActuel() = std::move(ouvreur);
}
