#include "TextFile.h"

#include "Cp1252.h"

#include <QFile>
#include <QSaveFile>

bool TextFile::ReadBytes(const QString& path, std::string& bytes)
{
    QFile fichier(path);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return false;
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
    const std::string octets = Cp1252::FromUnicode(text);
    QSaveFile fichier(path);
    // A folder that takes no new file may still hold a file that may be written: that file is
    // then rewritten in place rather than refused.
    fichier.setDirectWriteFallback(true);
    if (!fichier.open(QIODevice::WriteOnly))
        return false;
    const qint64 taille = static_cast<qint64>(octets.size());
    if (fichier.write(octets.data(), taille) != taille) {
        fichier.cancelWriting();
        return false;
    }
    return fichier.commit();
}

bool TextFile::AppendText(const QString& path, const QString& text)
{
    const std::string octets = Cp1252::FromUnicode(text);
    QFile fichier(path);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 taille = static_cast<qint64>(octets.size());
    return fichier.write(octets.data(), taille) == taille && fichier.flush();
}
