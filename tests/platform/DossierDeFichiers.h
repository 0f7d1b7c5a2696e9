#pragma once

#include "TextFile.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

#include <gtest/gtest.h>

// A fresh folder for the files of a test, and no fault left armed after it.
class DossierDeFichiers : public ::testing::Test
{
protected:
    void TearDown() override { TextFile::SetFaultForTests(std::nullopt); }

    QString Chemin(const char* nom) const { return dossier_.filePath(QString::fromLatin1(nom)); }
    // Writes the bytes as they are into the file of the folder.
    void Ecrit(const char* nom, const std::string& octets) const
    {
        QFile fichier(Chemin(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets.data(), static_cast<qint64>(octets.size()));
    }
    // The bytes of the file of the folder ("" when it cannot be read).
    std::string Lit(const char* nom) const
    {
        std::string octets;
        TextFile::ReadBytes(Chemin(nom), octets);
        return octets;
    }

    QTemporaryDir dossier_;
};
