#include "EnvironnementTirage.h"

#include "CommonGlobals.h"
#include "PictureBox.h"
#include "board/ClsPlateau.h"
#include "partie/TextePioche.h"

#include <QLabel>

#include <algorithm>

namespace {
// A tile as the pool holds it: a joker, whatever letter it plays, is "?".
QChar Jeton(QChar c)
{
    return c.isUpper() ? QChar(u'?') : c.toUpper();
}
} // namespace

void EnvironnementTirage::SetUp()
{
    EnvironnementJeu::SetUp();
    Affiche(fenetre_);
}

void EnvironnementTirage::FixePioche(const QString& pioche)
{
    Pioche = pioche;
    fenetre_.AffichePioche();
}

QString EnvironnementTirage::TousLesJetons(const FrmPlateau& fenetre)
{
    QString tous = Pioche;
    for (const QString& tag : fenetre.Reglette.Tags) {
        if (!tag.isEmpty())
            tous += Jeton(tag.at(0));
    }
    if (fenetre.MonPlateau) {
        for (int x = 0; x < 15; ++x) {
            for (int y = 0; y < 15; ++y) {
                const std::string contenu = fenetre.MonPlateau->SubCase(x, y);
                if (!contenu.empty())
                    tous += Jeton(QChar::fromLatin1(contenu[0]));
            }
        }
    }
    std::sort(tous.begin(), tous.end());
    return tous;
}

QString EnvironnementTirage::Reglette() const
{
    QString tags;
    for (const CaseReglette& c : fenetre_.Reglette)
        tags += c.Lettre.isEmpty() ? QStringLiteral(".") : c.Lettre;
    return tags;
}
