#include "EnvironnementJeu.h"

#include "Bureau.h"
#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "Fenetres.h"
#include "FichierOptions.h"

#include <QDir>

void EnvironnementJeu::SetUp()
{
    EnvironnementFenetres::SetUp();
    CheminProg = dossier_.path() + QDir::separator();
    RetourLigne = QStringLiteral("\r\n");
    TitreProg = QStringLiteral("Ardoisine");
    VersionProg = QStringLiteral("1.23");
    OptionsParDefaut();
    FixeValeursDuJeu(0);
    Fenetres::SetChargeurFrmBest([this] { ++chargementsBest_; });
    Fenetres::SetChargeurFrmAbout([this] { ++chargementsAbout_; });
    Bureau::SetOuvreur([this](const QUrl& adresse) {
        ouvertures_.urls.push_back(adresse);
        return ouvertures_.accepte;
    });
}

void EnvironnementJeu::TearDown()
{
    Bureau::SetOuvreur(RefuseLesOuvertures);
    Fenetres::SetChargeurFrmBest({});
    Fenetres::SetChargeurFrmAbout({});
    EnvironnementFenetres::TearDown();
}
