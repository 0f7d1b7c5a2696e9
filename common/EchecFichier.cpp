#include "EchecFichier.h"

#include "CommonGlobals.h"

#include <cerrno>

QString EchecFichier::Raison(const TextFile::Failure& echec)
{
    if (echec.notAFile || echec.number == EISDIR || echec.number == ENOTDIR)
        return QStringLiteral("Ce nom n'est pas celui d'un fichier.");
    switch (echec.number) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Le disque est plein.");
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("Accès refusé.");
    case ENOENT: return QStringLiteral("Le fichier n'existe pas.");
    case EFBIG: return QStringLiteral("Le fichier est trop grand.");
    default: return echec.text;
    }
}

QString EchecFichier::ErreurInterne(int numero, const TextFile::Failure& echec)
{
    const QString sixBlancs(6, u' ');
    // Only a write or a removal is refused as to a read-only file.
    const bool lectureSeule = echec.accessDenied;
    QString texte = Raison(echec);
    if (lectureSeule)
        texte = QStringLiteral("Fichier uniquement en lecture.");
    else if (echec.reading)
        texte = QStringLiteral("Le fichier ne peut pas être lu. ") + texte;
    return QStringLiteral("Erreur interne %1 - %2")
               .arg(numero)
               .arg(lectureSeule ? 75 : echec.number) +
           sixBlancs + RetourLigne + texte + sixBlancs;
}
