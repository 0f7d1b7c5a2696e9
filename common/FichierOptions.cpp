#include "FichierOptions.h"

#include "CommonGlobals.h"
#include "EchecFichier.h"
#include "ItemReader.h"
#include "MsgBox.h"
#include "TextFile.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {
const QString nomFichier = QStringLiteral("Option.ret");

// Why a value could not be taken: the two failures the reading tells apart.
enum class Echec
{
    Aucun,
    TypeIncompatible,
    Autre
};

// Converts a decimal text to a whole number in [min, max], rounding halves to even.
Echec ConvertitNombre(const QString& texte, int64_t min, int64_t max, int64_t& valeur)
{
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!nombre.match(texte).hasMatch())
        return Echec::TypeIncompatible;
    const double reel = std::nearbyint(texte.trimmed().toDouble());
    if (reel < static_cast<double>(min) || reel > static_cast<double>(max))
        return Echec::Autre;
    valeur = static_cast<int64_t>(reel);
    return Echec::Aucun;
}

// The last character of a labelled line, as a digit.
Echec DernierChiffre(const QString& ligne, int& valeur)
{
    if (ligne.isEmpty() || !ligne.back().isDigit() || ligne.back().unicode() > u'9')
        return Echec::TypeIncompatible;
    valeur = ligne.back().unicode() - u'0';
    return Echec::Aucun;
}

// Reads the nine items into the options, in the file's order.
Echec LitLignes(ItemReader& lecteur)
{
    QString ligne;
    int64_t nombre = 0;
    int chiffre = 0;
    for (int numero = 1; numero <= 9; ++numero) {
        if (!lecteur.ReadItem(ligne))
            return Echec::Autre;
        Echec echec = Echec::Aucun;
        switch (numero) {
        case 1: OptMessages = ligne; break;
        case 2:
            echec = ConvertitNombre(ligne, -32768, 32767, nombre);
            if (echec == Echec::Aucun)
                OptLigne2 = static_cast<int>(nombre);
            break;
        case 3:
            echec = ConvertitNombre(ligne, INT32_MIN, INT32_MAX, nombre);
            if (echec == Echec::Aucun)
                OptLigne3 = static_cast<int32_t>(nombre);
            break;
        case 4: OptSon = ligne == QStringLiteral("SonNo") ? 0 : -1; break;
        case 5: OptDuree = ligne == QStringLiteral("DureeNo") ? 0 : -1; break;
        default:
            echec = DernierChiffre(ligne, chiffre);
            if (echec != Echec::Aucun)
                break;
            if (numero == 6)
                OptImgPlateau = (chiffre >= 2 && chiffre <= 4) ? chiffre : 2;
            else if (numero == 7)
                OptDefMots23 = chiffre;
            else if (numero == 8)
                OptEncadrement = chiffre;
            else
                OptResolutionE = static_cast<uint8_t>(chiffre);
            break;
        }
        if (echec != Echec::Aucun)
            return echec;
    }
    return Echec::Aucun;
}
} // namespace

QString CheminFichierOptions()
{
    return CheminProg + nomFichier;
}

void OptionsParDefaut()
{
    OptMessages = QStringLiteral("Oui");
    OptLigne2 = 3;
    OptLigne3 = 120;
    OptSon = -1;
    OptDuree = -1;
    OptImgPlateau = 2;
    OptDefMots23 = 1;
    OptEncadrement = 1;
    OptResolutionE = 0;
}

void LitFichierOptions()
{
    QString texte;
    if (!TextFile::ReadText(CheminFichierOptions(), texte)) {
        OptionsParDefaut();
        return;
    }
    ItemReader lecteur(texte);
    if (LitLignes(lecteur) == Echec::Autre)
        OptionsParDefaut();
}

bool EcritFichierOptions()
{
    const QString& rl = QStringLiteral("\r\n");
    const QString texte =
        OptMessages + rl + QString::number(OptLigne2) + rl + QString::number(OptLigne3) + rl +
        (OptSon == -1 ? QStringLiteral("SonYes") : QStringLiteral("SonNo")) + rl +
        (OptDuree == -1 ? QStringLiteral("DureeYes") : QStringLiteral("DureeNo")) + rl +
        QStringLiteral("Img plateau ") + QString::number(OptImgPlateau) + rl +
        QStringLiteral("Def mots 23 ") + QString::number(OptDefMots23) + rl +
        QStringLiteral("Encadrement ") + QString::number(OptEncadrement) + rl +
        QStringLiteral("ResolutionE ") + QString::number(OptResolutionE) + rl;
    return TextFile::ReplaceText(CheminFichierOptions(), texte);
}

void EcritFichierOptionsEnSortant()
{
    if (EcritFichierOptions())
        return;
    const TextFile::Failure& echec = TextFile::LastFailure();
    const QString raison = echec.accessDenied ? QStringLiteral("Fichier uniquement en lecture.")
                                              : EchecFichier::Raison(echec);
    TexteMsg = QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier ") +
               nomFichier + QStringLiteral(".      ") + RetourLigne + raison +
               QStringLiteral("      ") + RetourLigne + RetourLigne +
               QStringLiteral("Les options changées pendant cette séance ne seront pas gardées.");
    MsgBox(TexteMsg, MessageBox::Buttons::Ok, MessageBox::Icon::Exclamation);
}
