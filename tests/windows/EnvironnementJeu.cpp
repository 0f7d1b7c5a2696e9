#include "EnvironnementJeu.h"

#include "CommonGlobals.h"
#include "EngineGlobals.h"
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
    ServicesProgramme services = ServicesProgramme::Installes();
    services.frmBest = [this] { ++chargementsBest_; };
    services.frmAbout = [this] { ++chargementsAbout_; };
    services.bureau = [this](const QUrl& adresse) {
        ouvertures_.urls.push_back(adresse);
        return ouvertures_.accepte;
    };
    ServicesProgramme::Installe(services);
}
