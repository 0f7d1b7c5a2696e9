#include "TextFile.h"

#include "Cp1252.h"
#include "TemporaryTextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {
using Fault = TextFile::Fault;

TextFile::Failure derniereEchec;
std::optional<Fault> panneArmee;

// The armed fault holds for one operation only.
std::optional<Fault> PrendPanne()
{
    std::optional<Fault> panne = panneArmee;
    panneArmee.reset();
    return panne;
}

bool Echec(const TextFile::Failure& echec)
{
    derniereEchec = echec;
    return false;
}

TextFile::Failure EchecDuSysteme(int numero)
{
    if (numero == 0)
        numero = EIO;
    TextFile::Failure echec;
    echec.number = numero;
    echec.text = QString::fromLocal8Bit(std::strerror(numero));
    return echec;
}

// A write or removal that failed; a refusal is that of a read-only file or folder.
bool EchecSysteme(int numero)
{
    TextFile::Failure echec = EchecDuSysteme(numero);
    echec.accessDenied = echec.number == EACCES || echec.number == EPERM || echec.number == EROFS;
    return Echec(echec);
}

bool EchecLecture(int numero)
{
    TextFile::Failure echec = EchecDuSysteme(numero);
    echec.reading = true;
    return Echec(echec);
}

bool Refus()
{
    return EchecSysteme(EACCES);
}

bool DisquePlein()
{
    return EchecSysteme(ENOSPC);
}

// True when the name leads to something other than a regular file: a folder, a device, a pipe,
// or a link that leads nowhere (a link to a regular file stands for it). Nothing at all is not
// refused here.
bool PasUnFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    return info.exists() ? !info.isFile() : info.isSymLink();
}

bool EchecPasUnFichier(const QString& chemin, bool lecture)
{
    TextFile::Failure echec = EchecDuSysteme(QFileInfo(chemin).isDir() ? EISDIR : EINVAL);
    echec.reading = lecture;
    echec.notAFile = true;
    return Echec(echec);
}

// Reads the bytes of a regular file, at most `limite` of them (none: no limit).
bool Lit(const QString& chemin, std::string& octets, std::optional<qint64> limite)
{
    if (PasUnFichier(chemin))
        return EchecPasUnFichier(chemin, true);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return EchecLecture(errno);
    const QByteArray contenu = limite ? fichier.read(*limite + 1) : fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return EchecLecture(errno);
    if (limite && contenu.size() > *limite)
        return EchecLecture(EFBIG);
    octets.assign(contenu.constData(), static_cast<size_t>(contenu.size()));
    return true;
}

bool DisquePleinA(const std::optional<Fault>& panne, qint64 taille, bool aLaVidange)
{
    return panne && panne->kind == Fault::Kind::DiskFull && panne->atFlush == aLaVidange &&
           panne->byte < taille;
}

// Hands the bytes to the file; false, with the failure noted, when it took fewer. Under a fault
// the disk takes the bytes before the chosen one and refuses the rest.
bool Ecrit(QFileDevice& fichier, const std::string& octets, const std::optional<Fault>& panne)
{
    const qint64 taille = static_cast<qint64>(octets.size());
    if (DisquePleinA(panne, taille, false)) {
        fichier.write(octets.data(), std::max<qint64>(panne->byte, 0));
        fichier.flush();
        return DisquePlein();
    }
    if (fichier.write(octets.data(), taille) != taille)
        return EchecSysteme(errno);
    return true;
}

// Flushes what the file holds in memory and waits until the disk has it; false, with the
// failure noted, when any of it was refused. Under a fault the file keeps only the bytes before
// the chosen one.
bool Vide(QFileDevice& fichier, qint64 taille, const std::optional<Fault>& panne)
{
    if (!fichier.flush())
        return EchecSysteme(errno);
    if (DisquePleinA(panne, taille, true)) {
        fichier.resize(std::max<qint64>(panne->byte, 0));
        return DisquePlein();
    }
    if (::fsync(fichier.handle()) != 0 && errno != EINVAL)
        return EchecSysteme(errno);
    return true;
}

// `nombre` bytes of empty lines: CR LF pairs, behind a lone LF when the number is odd.
std::string LignesVides(qint64 nombre)
{
    std::string lignes(nombre % 2 == 1 ? "\n" : "");
    for (qint64 i = 0; i < nombre / 2; ++i)
        lignes += "\r\n";
    return lignes;
}

// Rewrites a file in place, for a folder where no new file may be made (see
// TextFile::ReplaceText for what a kill leaves). Should any byte be refused, the old bytes,
// which fit where they were, are put back.
bool ReecritSurPlace(const QString& chemin, const std::string& octets,
                     const std::optional<Fault>& panne)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return EchecSysteme(errno);
    // The old bytes are kept to be put back, and padded over: no more of them than a read takes.
    if (fichier.size() > TextFile::MaxTextBytes)
        return EchecSysteme(EFBIG);
    const QByteArray anciens = fichier.read(TextFile::MaxTextBytes + 1);
    if (fichier.error() != QFileDevice::NoError || !fichier.seek(0))
        return EchecSysteme(errno);
    if (anciens.size() > TextFile::MaxTextBytes)
        return EchecSysteme(EFBIG);
    const qint64 taille = static_cast<qint64>(octets.size());
    const std::string tampon = octets + LignesVides(std::max<qint64>(anciens.size() - taille, 0));
    bool ecrit =
        Ecrit(fichier, tampon, panne) && Vide(fichier, static_cast<qint64>(tampon.size()), panne);
    if (ecrit && panne && panne->kind == Fault::Kind::KillBeforeCut)
        ::raise(SIGKILL);
    if (ecrit && !fichier.resize(taille))
        ecrit = EchecSysteme(errno);
    if (ecrit && ::fsync(fichier.handle()) != 0 && errno != EINVAL)
        ecrit = EchecSysteme(errno);
    if (ecrit)
        return true;
    // What could not be written is dropped with the handle; a fresh one puts the old bytes back.
    fichier.close();
    QFile retour(chemin);
    if (retour.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) {
        retour.write(anciens);
        retour.resize(anciens.size());
        retour.flush();
    }
    return false;
}

// Stops the process at the point a test chose, once the temporary file is whole.
void ArreteAvantLeRenommage(const std::optional<Fault>& panne)
{
    if (panne && panne->kind == Fault::Kind::KillBeforeRename)
        ::raise(SIGKILL);
    if (panne && panne->kind == Fault::Kind::StopBeforeRename)
        ::raise(SIGSTOP);
}

bool Remplace(const QString& chemin, const std::string& octets, const std::optional<Fault>& panne)
{
    if (panne && panne->kind == Fault::Kind::AccessDenied)
        return Refus();
    // A file is never written larger than a read takes.
    if (static_cast<long long>(octets.size()) > TextFile::MaxTextBytes)
        return EchecSysteme(EFBIG);
    if (PasUnFichier(chemin))
        return EchecPasUnFichier(chemin, false);
    const QFileInfo info(chemin);
    if (info.exists() && !info.isWritable())
        return Refus();
    // Through a link, the file it leads to is replaced and the link kept.
    const QString cible = info.isSymLink() ? info.canonicalFilePath() : chemin;
    std::optional<mode_t> droits;
    struct stat etat
    {
    };
    if (info.exists() && stat(QFile::encodeName(cible).constData(), &etat) == 0)
        droits = etat.st_mode & 07777;
    TemporaryTextFile provisoire;
    if (!provisoire.Create(cible, droits)) {
        const int numero = errno;
        // A folder that takes no new file may still hold a file that may be written.
        if (numero == EACCES && info.isFile())
            return ReecritSurPlace(chemin, octets, panne);
        return EchecSysteme(numero);
    }
    QFile fichier;
    if (!fichier.open(provisoire.Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        const int numero = errno;
        provisoire.Discard();
        return EchecSysteme(numero);
    }
    const qint64 taille = static_cast<qint64>(octets.size());
    if (!Ecrit(fichier, octets, panne) || !Vide(fichier, taille, panne)) {
        provisoire.Discard();
        return false;
    }
    fichier.close();
    ArreteAvantLeRenommage(panne);
    if (!provisoire.RenameOver()) {
        const int numero = errno;
        provisoire.Discard();
        return EchecSysteme(numero);
    }
    return true;
}
} // namespace

bool TextFile::ReadBytes(const QString& path, std::string& bytes)
{
    return Lit(path, bytes, std::nullopt);
}

bool TextFile::ReadText(const QString& path, QString& text)
{
    if (panneArmee && panneArmee->kind == Fault::Kind::ReadDenied) {
        panneArmee.reset();
        return EchecLecture(EACCES);
    }
    std::string octets;
    if (!Lit(path, octets, MaxTextBytes))
        return false;
    // The UTF-8 byte-order mark of a file saved by a text editor, once or, by an editor that
    // keeps the mark it read and adds its own, several times.
    const std::string_view marque = "\xEF\xBB\xBF";
    std::string_view texte(octets);
    while (texte.starts_with(marque))
        texte.remove_prefix(marque.size());
    text = Cp1252::ToUnicode(texte);
    return true;
}

bool TextFile::ReplaceText(const QString& path, const QString& text)
{
    const std::optional<Fault> panne = PrendPanne();
    return Remplace(path, Cp1252::FromUnicode(text), panne);
}

bool TextFile::AppendText(const QString& path, const QString& text)
{
    const std::optional<Fault> panne = PrendPanne();
    std::string octets;
    if (!Missing(path) && !Lit(path, octets, MaxTextBytes))
        return false;
    if (!text.isEmpty() && !octets.empty() && octets.back() != '\n' && octets.back() != '\r')
        octets += "\r\n";
    octets += Cp1252::FromUnicode(text);
    return Remplace(path, octets, panne);
}

bool TextFile::Remove(const QString& path)
{
    const std::optional<Fault> panne = PrendPanne();
    if (panne && panne->kind == Fault::Kind::AccessDenied)
        return Refus();
    struct stat etat
    {
    };
    if (lstat(QFile::encodeName(path).constData(), &etat) != 0)
        return errno == ENOENT ? true : EchecSysteme(errno);
    const QFileInfo info(path);
    if (!info.isFile())
        return EchecPasUnFichier(path, false);
    // A file that may not be written is kept, as a read-only file is.
    if (!info.isWritable())
        return Refus();
    QFile fichier(path);
    if (!fichier.remove())
        return EchecSysteme(errno);
    return true;
}

bool TextFile::Missing(const QString& path)
{
    struct stat etat
    {
    };
    return lstat(QFile::encodeName(path).constData(), &etat) != 0 && errno == ENOENT;
}

void TextFile::RemoveLeftovers(const QString& path)
{
    TemporaryTextFile::RemoveLeftovers(path);
}

const TextFile::Failure& TextFile::LastFailure()
{
    return derniereEchec;
}

void TextFile::SetFaultForTests(std::optional<Fault> fault)
{
    panneArmee = fault;
}
