#include "ServicesProgramme.h"

#include "EmbeddedResource.h"
#include "LecteurSon.h"
#include "ScreenMetrics.h"
#include "SingleInstance.h"
#include "SourceSecondes.h"

namespace {
ServicesProgramme& Actuels()
{
    static ServicesProgramme services;
    return services;
}
} // namespace

void ServicesProgramme::Installe(const ServicesProgramme& services)
{
    Actuels() = services;
    MessageBox::SetResponder(services.messages);
    ProgramEnd::SetHandler(services.finProgramme);
    Bureau::SetOuvreur(services.bureau);
    Fenetres::SetChargeurFrmPartie(services.frmPartie);
    Fenetres::SetChargeurFrmPlateau(services.frmPlateau);
    Fenetres::SetChargeurFrmBest(services.frmBest);
    Fenetres::SetChargeurFrmAbout(services.frmAbout);
    SingleInstance::SetLockName(services.verrou);
    ScreenMetrics::SetSizeForTests(services.ecran);
    EmbeddedResource::SetRoot(services.ressources);
    LecteurSon::Installe(services.son);
    SourceSecondes::Installe(services.secondes);
    TextFile::SetFaultForTests(services.fauteFichiers);
}

const ServicesProgramme& ServicesProgramme::Installes()
{
    return Actuels();
}
