#pragma once

#include <QString>

// Mail requests of the "mailto:" scheme, handed to the user's mail program, which opens a new
// message ready to send. The program sends nothing itself.

// Percent-encodes the text's UTF-8 bytes, as mail programs decode mailto requests: the digits
// and the letters A-Z, a-z stay, every other byte becomes "%" and two upper-case hexadecimal
// digits (a blank %20, CR LF %0D%0A, "é" %C3%A9). An empty text gives "".
QString GetUrlEncode(const QString& Texte);

// Opens a new message. The three recipient lists hold addresses separated by ";" (empty items
// are skipped). The request is "mailto:?", the "to=", "cc=" and "bcc=" items joined by "&", then
// "&Subject=" and the encoded subject, "&Body=" and the encoded body, each only when not empty.
// Opens nothing when the recipient list is empty, or when an address is not a plain address
// (it holds a blank, a control character or one of ? & % #), since it would add fields to the
// request.
void SubMailTo(const QString& Destinataires, const QString& Copies, const QString& CopiesCachees,
               const QString& Objet, const QString& Texte);

// Opens the contact mail composed by the e-mail form (MailObjet, MailTexte), addressed to the
// maker's contact address.
void SubEnvoiMail();
