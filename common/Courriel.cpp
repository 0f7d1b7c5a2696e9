#include "Courriel.h"

#include "CommonGlobals.h"
#include "SiteWeb.h"
#include "SubShellOpen.h"

#include <QStringList>

namespace {
bool ResteTelQuel(unsigned char octet)
{
    return (octet >= '0' && octet <= '9') || (octet >= 'A' && octet <= 'Z') ||
           (octet >= 'a' && octet <= 'z');
}

// An address that cannot change the request it goes into.
bool AdresseSimple(const QString& adresse)
{
    for (const QChar c : adresse) {
        if (c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7F ||
            QStringLiteral("?&%#").contains(c))
            return false;
    }
    return true;
}

// Adds one `champ` item per address of the list; false when an address is not plain.
bool AjouteAdresses(QStringList& items, const QString& champ, const QString& liste)
{
    for (const QString& adresse : liste.split(u';', Qt::SkipEmptyParts)) {
        if (!AdresseSimple(adresse))
            return false;
        items.append(champ + adresse);
    }
    return true;
}
} // namespace

QString GetUrlEncode(const QString& Texte)
{
    static constexpr char chiffres[] = "0123456789ABCDEF";
    QString code;
    // A mail program reads the bytes of a mailto request as UTF-8.
    for (const char c : Texte.toUtf8()) {
        const auto octet = static_cast<unsigned char>(c);
        if (ResteTelQuel(octet)) {
            code += QLatin1Char(static_cast<char>(octet));
            continue;
        }
        code += QLatin1Char('%');
        code += QLatin1Char(chiffres[octet >> 4]);
        code += QLatin1Char(chiffres[octet & 0x0F]);
    }
    return code;
}

void SubMailTo(const QString& Destinataires, const QString& Copies, const QString& CopiesCachees,
               const QString& Objet, const QString& Texte)
{
    if (Destinataires.isEmpty())
        return;
    QStringList items;
    if (!AjouteAdresses(items, QStringLiteral("to="), Destinataires) ||
        !AjouteAdresses(items, QStringLiteral("cc="), Copies) ||
        !AjouteAdresses(items, QStringLiteral("bcc="), CopiesCachees))
        return;
    QString requete = QStringLiteral("mailto:?") + items.join(u'&');
    // The subject is encoded like the body: a typed "&" stays inside it.
    const QString objet = GetUrlEncode(Objet);
    if (!objet.isEmpty())
        requete += QStringLiteral("&Subject=") + objet;
    const QString corps = GetUrlEncode(Texte);
    if (!corps.isEmpty())
        requete += QStringLiteral("&Body=") + corps;
    SubShellOpen(requete);
}

void SubEnvoiMail()
{
    SubMailTo(AdresseContact, QString(), QString(), MailObjet, MailTexte);
}
