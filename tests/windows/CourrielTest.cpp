#include "Courriel.h"
#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "SiteWeb.h"
#include "SubShellOpen.h"

#include <QUrlQuery>

namespace {
// The mail requests and the other targets handed to the desktop, as the desktop receives them.
class CourrielTest : public EnvironnementJeu
{
protected:
    // The requests opened so far, as text.
    std::vector<QString> Requetes() const
    {
        std::vector<QString> requetes;
        for (const QUrl& url : ouvertures_.urls)
            requetes.push_back(url.toString(QUrl::FullyEncoded));
        return requetes;
    }
};
} // namespace

TEST_F(CourrielTest, EveryByteButDigitsAndLettersIsPercentEncodedInUtf8)
{
    const struct
    {
        QString texte, code;
    } cas[] = {
        {QString(), QString()},
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("AZaz09"), QStringLiteral("AZaz09")},
        {QStringLiteral("a b"), QStringLiteral("a%20b")},
        {QStringLiteral("-_."), QStringLiteral("%2D%5F%2E")},
        {QStringLiteral("\r\n"), QStringLiteral("%0D%0A")},
        {QStringLiteral("\t"), QStringLiteral("%09")},
        {QStringLiteral("été"), QStringLiteral("%C3%A9t%C3%A9")},
        {QStringLiteral("€ÿ"), QStringLiteral("%E2%82%AC%C3%BF")},
        {QStringLiteral("&=?%"), QStringLiteral("%26%3D%3F%25")},
        {QStringLiteral("Ωœ"), QStringLiteral("%CE%A9%C5%93")}, // beyond Windows-1252 as well
    };
    for (const auto& c : cas)
        EXPECT_EQ(GetUrlEncode(c.texte), c.code) << c.texte.toStdString();
}

TEST_F(CourrielTest, TheRequestListsTheRecipientsThenTheEncodedSubjectAndBody)
{
    const struct
    {
        QString a, cc, cci, objet, texte;
        QString requete; // "" when nothing is opened
    } cas[] = {
        {QStringLiteral("un@x.org"),
         {},
         {},
         QStringLiteral("S"),
         QStringLiteral("x y"),
         QStringLiteral("mailto:?to=un@x.org&Subject=S&Body=x%20y")},
        // Empty items skipped, the order kept.
        {QStringLiteral("un@x.org;;deux@y.org;"),
         {},
         {},
         {},
         {},
         QStringLiteral("mailto:?to=un@x.org&to=deux@y.org")},
        {QStringLiteral("un@x.org"),
         QStringLiteral("c@x.org"),
         QStringLiteral(";d@x.org;e@x.org"),
         QStringLiteral("S"),
         {},
         QStringLiteral("mailto:?to=un@x.org&cc=c@x.org&bcc=d@x.org&bcc=e@x.org&Subject=S")},
        // Lists of separators only: the subject and body items follow "mailto:?" directly.
        {QStringLiteral(";;"),
         QStringLiteral(";"),
         {},
         QStringLiteral("S"),
         QStringLiteral("B"),
         QStringLiteral("mailto:?&Subject=S&Body=B")},
        // Accents and line breaks in UTF-8, in the subject as in the body.
        {QStringLiteral("un@x.org"),
         {},
         {},
         QStringLiteral("Objet été"),
         QStringLiteral("é\r\nà"),
         QStringLiteral(
             "mailto:?to=un@x.org&Subject=Objet%20%C3%A9t%C3%A9&Body=%C3%A9%0D%0A%C3%A0")},
        // An accented address stays an address (the desktop encodes it in UTF-8).
        {QStringLiteral("zoé@x.org"), {}, {}, {}, {}, QStringLiteral("mailto:?to=zo%C3%A9@x.org")},
        // No recipient list: nothing, whatever the rest.
        {{},
         QStringLiteral("c@x.org"),
         QStringLiteral("d@x.org"),
         QStringLiteral("S"),
         QStringLiteral("B"),
         {}},
        // An address that would add fields to the request: nothing.
        {QStringLiteral("un@x.org?cc=z@z.org"), {}, {}, {}, {}, {}},
        {QStringLiteral("un@x.org&bcc=z@z.org"), {}, {}, {}, {}, {}},
        {QStringLiteral("un%40x.org"), {}, {}, {}, {}, {}},
        {QStringLiteral("un @x.org"), {}, {}, {}, {}, {}},
        {QStringLiteral("un@x.org#Body=z"), {}, {}, {}, {}, {}},
        {QStringLiteral("un@x.org"), {}, QStringLiteral("d@x.org;z@z.org&x=y"), {}, {}, {}},
    };
    for (const auto& c : cas) {
        ouvertures_.urls.clear();
        SubMailTo(c.a, c.cc, c.cci, c.objet, c.texte);
        const std::vector<QString> attendu =
            c.requete.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.requete};
        EXPECT_EQ(Requetes(), attendu) << c.a.toStdString() << " / " << c.objet.toStdString();
    }
}

TEST_F(CourrielTest, AnAmpersandTypedInTheSubjectStaysInsideTheSubject)
{
    SubMailTo(QStringLiteral("un@x.org"), {}, {}, QStringLiteral("Salut&bcc=x@y.org"),
              QStringLiteral("&cc=z@z.org"));
    ASSERT_EQ(ouvertures_.urls.size(), 1u);
    const QUrlQuery champs(ouvertures_.urls[0]);
    const auto items = champs.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 3) << Requetes()[0].toStdString();
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("to"), QStringLiteral("un@x.org")));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("Subject"), QStringLiteral("Salut&bcc=x@y.org")));
    EXPECT_EQ(items[2], qMakePair(QStringLiteral("Body"), QStringLiteral("&cc=z@z.org")));
}

TEST_F(CourrielTest, TheContactMailGoesToTheMakerWithTheFormsSubjectAndBody)
{
    MailObjet = QStringLiteral("Une question");
    MailTexte = QStringLiteral("Nom: A") + RetourLigne + QStringLiteral("Prénom: B");
    SubEnvoiMail();
    EXPECT_EQ(Requetes(),
              std::vector<QString>{QStringLiteral("mailto:?to=") + AdresseContact +
                                   QStringLiteral("&Subject=Une%20question") +
                                   QStringLiteral("&Body=Nom%3A%20A%0D%0APr%C3%A9nom%3A%20B")});
    // A mail program decodes the request as UTF-8 and finds the accents again.
    const QUrlQuery champs(ouvertures_.urls[0]);
    EXPECT_EQ(champs.queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded), MailTexte);
    ouvertures_.accepte = false; // a mail program that cannot start: nothing reported
    SubEnvoiMail();
    EXPECT_EQ(ouvertures_.urls.size(), 2u);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(CourrielTest, AnAddressKeepsItsSchemeAndAnythingElseIsAFileOfTheCurrentFolder)
{
    SubShellOpen(QStringLiteral("https://www.example.org/page.htm"));
    SubShellOpen(QStringLiteral("aide.htm"));
    SubShellOpen(QStringLiteral("un document.txt"));
    SubShellOpen(QString());
    ASSERT_EQ(ouvertures_.urls.size(), 3u);
    EXPECT_EQ(ouvertures_.urls[0], QUrl(QStringLiteral("https://www.example.org/page.htm")));
    EXPECT_EQ(ouvertures_.urls[1], QUrl::fromLocalFile(CheminProg + QStringLiteral("aide.htm")));
    EXPECT_EQ(ouvertures_.urls[2],
              QUrl::fromLocalFile(CheminProg + QStringLiteral("un document.txt")));
}
