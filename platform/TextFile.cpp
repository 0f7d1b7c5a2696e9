#include "TextFile.h"

#include "Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

bool Echec(bool refus, int numero, const QString& texte)
{
    derniereEchec = {refus, numero, texte};
    return false;
}

bool EchecSysteme(int numero)
{
    if (numero == 0)
        numero = EIO;
    return Echec(numero == EACCES || numero == EPERM, numero,
                 QString::fromLocal8Bit(std::strerror(numero)));
}

bool Refus()
{
    return EchecSysteme(EACCES);
}

bool DisquePlein()
{
    return EchecSysteme(ENOSPC);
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

// Rewrites a file in place, for a folder where no new file may be made. The new bytes go over
// the old ones; should any of them be refused, the old bytes, which fit where they were, are
// put back.
bool ReecritSurPlace(const QString& chemin, const std::string& octets,
                     const std::optional<Fault>& panne)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return EchecSysteme(errno);
    const QByteArray anciens = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError || !fichier.seek(0))
        return EchecSysteme(errno);
    const qint64 taille = static_cast<qint64>(octets.size());
    bool ecrit = Ecrit(fichier, octets, panne);
    if (ecrit && !fichier.resize(taille))
        ecrit = EchecSysteme(errno);
    if (ecrit && Vide(fichier, taille, panne))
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

bool Remplace(const QString& chemin, const std::string& octets, const std::optional<Fault>& panne)
{
    if (panne && panne->kind == Fault::Kind::AccessDenied)
        return Refus();
    const QFileInfo info(chemin);
    if (info.isDir())
        return EchecSysteme(EISDIR);
    if (info.exists() && !info.isWritable())
        return Refus();
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        const int numero = errno;
        // A folder that takes no new file may still hold a file that may be written.
        if (numero == EACCES && info.isFile())
            return ReecritSurPlace(chemin, octets, panne);
        return EchecSysteme(numero);
    }
    const qint64 taille = static_cast<qint64>(octets.size());
    if (!Ecrit(fichier, octets, panne) || !Vide(fichier, taille, panne)) {
        fichier.cancelWriting();
        return false;
    }
    if (!fichier.commit())
        return EchecSysteme(errno);
    return true;
}
} // namespace

bool TextFile::ReadBytes(const QString& path, std::string& bytes)
{
    if (QFileInfo(path).isDir())
        return EchecSysteme(EISDIR);
    QFile fichier(path);
    if (!fichier.open(QIODevice::ReadOnly))
        return EchecSysteme(errno);
    const QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return EchecSysteme(errno);
    bytes.assign(contenu.constData(), static_cast<size_t>(contenu.size()));
    return true;
}

bool TextFile::ReadText(const QString& path, QString& text)
{
    std::string octets;
    if (!ReadBytes(path, octets))
        return false;
    text = Cp1252::ToUnicode(octets);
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
    if (QFileInfo::exists(path) && !ReadBytes(path, octets))
        return false;
    octets += Cp1252::FromUnicode(text);
    return Remplace(path, octets, panne);
}

bool TextFile::Remove(const QString& path)
{
    const std::optional<Fault> panne = PrendPanne();
    if (panne && panne->kind == Fault::Kind::AccessDenied)
        return Refus();
    const QFileInfo info(path);
    if (info.isDir())
        return EchecSysteme(EISDIR);
    if (!info.exists())
        return true;
    // A file that may not be written is kept, as a read-only file is.
    if (!info.isWritable())
        return Refus();
    QFile fichier(path);
    if (!fichier.remove())
        return EchecSysteme(errno);
    return true;
}

const TextFile::Failure& TextFile::LastFailure()
{
    return derniereEchec;
}

void TextFile::SetFaultForTests(std::optional<Fault> fault)
{
    panneArmee = fault;
}
