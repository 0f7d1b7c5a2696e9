#pragma once

#include <QString>

// The maker's addresses: set the real ones here before distributing the program.

// The maker's web site.
inline const QString AdresseSiteWeb = QStringLiteral("https://www.example.org");

// The maker's contact address, to which the e-mail form writes.
inline const QString AdresseContact = QStringLiteral("contact@example.org");

// The online dictionary page of the maker's web site.
inline QString AdresseDictionnaireEnLigne()
{
    return AdresseSiteWeb + QStringLiteral("/documents/recherche.htm");
}
