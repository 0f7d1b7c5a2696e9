#include "PlieAccents.h"

#include <QStringView>

namespace {
struct Pliage
{
    char16_t accentuee;
    const char16_t* simple;
};

constexpr Pliage pliages[] = {
    {u'é', u"e"}, {u'è', u"e"},  {u'ê', u"e"},  {u'ë', u"e"}, {u'à', u"a"},  {u'â', u"a"},
    {u'ç', u"c"}, {u'î', u"i"},  {u'ï', u"i"},  {u'ô', u"o"}, {u'ù', u"u"},  {u'û', u"u"},
    {u'ü', u"u"}, {u'œ', u"oe"}, {u'æ', u"ae"}, {u'É', u"E"}, {u'È', u"E"},  {u'Ê', u"E"},
    {u'Ë', u"E"}, {u'À', u"A"},  {u'Â', u"A"},  {u'Ç', u"C"}, {u'Î', u"I"},  {u'Ï', u"I"},
    {u'Ô', u"O"}, {u'Ù', u"U"},  {u'Û', u"U"},  {u'Ü', u"U"}, {u'Œ', u"OE"}, {u'Æ', u"AE"},
};
} // namespace

QString PlieAccents(const QString& texte)
{
    QString plie;
    plie.reserve(texte.size());
    for (const QChar c : texte) {
        const Pliage* pliage = nullptr;
        for (const Pliage& p : pliages)
            if (p.accentuee == c.unicode())
                pliage = &p;
        if (pliage)
            plie += QStringView(pliage->simple);
        else
            plie += c;
    }
    return plie;
}
