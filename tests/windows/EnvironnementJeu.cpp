#include "EnvironnementJeu.h"

#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "Fenetres.h"
#include "FichierOptions.h"

#include <QDesktopServices>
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
    for (const char* schema : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &ouvertures_, "Ouvre");
}

void EnvironnementJeu::TearDown()
{
    for (const char* schema : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    Fenetres::SetChargeurFrmBest({});
    Fenetres::SetChargeurFrmAbout({});
    EnvironnementFenetres::TearDown();
}
