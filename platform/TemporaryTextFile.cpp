#include "TemporaryTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString marque = QStringLiteral(".ardoisine-");

QByteArray Encode(const QString& chemin)
{
    return QFile::encodeName(chemin);
}

// Six letters or digits drawn at random.
QString Jeton()
{
    static const char signes[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString jeton;
    for (int i = 0; i < 6; ++i)
        jeton += QLatin1Char(signes[QRandomGenerator::global()->bounded(62)]);
    return jeton;
}

// Whether the name still leads to the open file (and not to a file made in its place).
bool MemeFichier(int handle, const QByteArray& chemin)
{
    struct stat ouvert
    {
    };
    struct stat nomme
    {
    };
    return fstat(handle, &ouvert) == 0 && lstat(chemin.constData(), &nomme) == 0 &&
           ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

// Deletes the file when it is a leftover: a regular file of this user, with no other name,
// that no one locks. The lock is held while the name is checked and deleted.
void SupprimeSiAbandonne(const QByteArray& chemin)
{
    struct stat etat
    {
    };
    // Only a regular file is opened: opening a device may act on it.
    if (lstat(chemin.constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return;
    const int handle = open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return;
    if (fstat(handle, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == geteuid() &&
        etat.st_nlink == 1 && flock(handle, LOCK_EX | LOCK_NB) == 0 && MemeFichier(handle, chemin))
        unlink(chemin.constData());
    close(handle);
}

// The leftovers of `cible` in its folder.
void Nettoie(const QString& cible)
{
    const QFileInfo info(cible);
    const QString nom = info.fileName();
    const QRegularExpression modele(QStringLiteral("^") + QRegularExpression::escape(nom + marque) +
                                    QStringLiteral("[1-9][0-9]{0,9}-[A-Za-z0-9]{6}\\.tmp$"));
    const QDir dossier = info.absoluteDir();
    const QStringList noms = dossier.entryList({nom + marque + QStringLiteral("*.tmp")},
                                               QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    for (const QString& reste : noms)
        if (modele.match(reste).hasMatch())
            SupprimeSiAbandonne(Encode(dossier.filePath(reste)));
}
} // namespace

TemporaryTextFile::~TemporaryTextFile()
{
    Close();
}

void TemporaryTextFile::Close()
{
    if (handle_ >= 0)
        close(handle_);
    handle_ = -1;
}

bool TemporaryTextFile::Create(const QString& target, std::optional<mode_t> mode)
{
    Close();
    target_ = target;
    const QString debut = target + marque + QString::number(getpid()) + QLatin1Char('-');
    for (int essai = 0; essai < 10; ++essai) {
        path_ = debut + Jeton() + QStringLiteral(".tmp");
        const QByteArray chemin = Encode(path_);
        const int handle =
            open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // A clean-up may have come between the creation and the lock: the name must still lead
        // to this file. A file system without locks has no clean-up that takes them either.
        const bool pris = flock(handle, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (!pris || !MemeFichier(handle, chemin)) {
            close(handle);
            continue;
        }
        handle_ = handle;
        if (mode)
            fchmod(handle_, *mode);
        return true;
    }
    errno = EEXIST;
    return false;
}

bool TemporaryTextFile::RenameOver()
{
    if (rename(Encode(path_).constData(), Encode(target_).constData()) != 0)
        return false;
    Close();
    return true;
}

void TemporaryTextFile::Discard()
{
    if (handle_ < 0)
        return;
    const int numero = errno;
    unlink(Encode(path_).constData());
    Close();
    errno = numero;
}

void TemporaryTextFile::RemoveLeftovers(const QString& path)
{
    const QFileInfo info(path);
    Nettoie(info.absoluteFilePath());
    // A file replaced through a link gets its temporary file beside the file it links to.
    if (info.isSymLink() && info.exists())
        Nettoie(info.canonicalFilePath());
}
