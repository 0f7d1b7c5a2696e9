/*
 * Checks the French text that EchecFichier::ErreurInterne builds from a file failure, using
 * internal code 112 and CR LF line breaks. Each case gives the failure's reading, refusal and
 * not-a-file flags and its number, together with the text expected after the fixed prefix; every
 * message ends with six spaces.
 */
#include "EchecFichier.h"
#include "CommonGlobals.h"

#include <cerrno>

#include <gtest/gtest.h>

TEST(EchecFichier, TheUserIsToldWhatWentWrongInFrench)
{
    // The expected texts contain CR LF, so the global line break is set before the cases are
    // built.
    RetourLigne = QStringLiteral("\r\n");
    const auto echec = [](bool lecture, bool refus, bool pasUnFichier, int numero) {
        TextFile::Failure f;
        f.reading = lecture;
        f.accessDenied = refus;
        f.notAFile = pasUnFichier;
        f.number = numero;
        f.text = QStringLiteral("texte du système");
        return f;
    };
    const QString lu = QStringLiteral("Le fichier ne peut pas être lu. ");
    const struct
    {
        TextFile::Failure echec;
        QString texte; // after "Erreur interne 112 - "
    } cas[] = {
        {echec(false, true, false, EACCES),
         QStringLiteral("75      \r\nFichier uniquement en lecture.")},
        {echec(false, true, false, EROFS),
         QStringLiteral("75      \r\nFichier uniquement en lecture.")},
        {echec(false, false, false, ENOSPC), QStringLiteral("28      \r\nLe disque est plein.")},
        {echec(false, false, false, EDQUOT), QStringLiteral("122      \r\nLe disque est plein.")},
        {echec(false, false, true, EISDIR),
         QStringLiteral("21      \r\nCe nom n'est pas celui d'un fichier.")},
        {echec(false, false, false, ENOENT), QStringLiteral("2      \r\nLe fichier n'existe pas.")},
        {echec(true, false, false, ENOTDIR),
         QStringLiteral("20      \r\n") + lu +
             QStringLiteral("Ce nom n'est pas celui d'un fichier.")},
        {echec(false, false, false, EIO), QStringLiteral("5      \r\ntexte du système")},
        {echec(true, false, false, EACCES),
         QStringLiteral("13      \r\n") + lu + QStringLiteral("Accès refusé.")},
        {echec(true, false, true, EINVAL),
         QStringLiteral("22      \r\n") + lu +
             QStringLiteral("Ce nom n'est pas celui d'un fichier.")},
        {echec(true, false, false, EFBIG),
         QStringLiteral("27      \r\n") + lu + QStringLiteral("Le fichier est trop grand.")},
        {echec(true, false, false, EIO),
         QStringLiteral("5      \r\n") + lu + QStringLiteral("texte du système")},
    };
    // A refused write shows 75 and the read-only text for both EACCES and EROFS. Read failures
    // start with "Le fichier ne peut pas être lu. ", and EIO falls back to the system's own text.
    for (const auto& c : cas)
        EXPECT_EQ(EchecFichier::ErreurInterne(112, c.echec),
                  QStringLiteral("Erreur interne 112 - ") + c.texte + QStringLiteral("      "))
            << c.texte.toStdString();
}
