#pragma once

#include "Bureau.h"
#include "Fenetres.h"
#include "MessageBox.h"
#include "ProgramEnd.h"
#include "TextFile.h"

#include <QSize>
#include <QString>

#include <optional>

class LecteurSon;
class SourceSecondes;

// The process-wide services the windows reach and a test replaces, in one object: message
// boxes, the end of the program, the desktop, the loading of the windows that open one another,
// the single-instance lock, the screen size, the resources, the sound output, the timers' time
// and the faults of file writes. An empty member means the program's own service. The program
// installs its services once (app/Programme); a test installs its own and a GardeServices puts
// the earlier ones back.
struct ServicesProgramme
{
    MessageBox::Responder messages;   // answers the message boxes
    ProgramEnd::Handler finProgramme; // ends the program
    Bureau::Ouvreur bureau;           // opens an address
    Fenetres::Chargeur frmPartie, frmPlateau, frmBest, frmAbout;
    QString verrou = QStringLiteral("ardoisine.lock"); // name of the single-instance lock file
    QSize ecran;                                       // screen size in pixels
    QString ressources;                                // folder of the resources
    LecteurSon* son = nullptr;                         // plays the sounds (kept by the caller)
    SourceSecondes* secondes = nullptr;                // time of the clock and delays (caller's)
    std::optional<TextFile::Fault> fauteFichiers;      // a fault every file write meets

    // Puts every service in place at once.
    static void Installe(const ServicesProgramme& services);
    // The services installed last.
    static const ServicesProgramme& Installes();
};

// Puts back, when it goes, every service installed when it was made.
class GardeServices
{
public:
    GardeServices() : avant_(ServicesProgramme::Installes()) {}
    ~GardeServices() { ServicesProgramme::Installe(avant_); }
    GardeServices(const GardeServices&) = delete;
    GardeServices& operator=(const GardeServices&) = delete;

private:
    ServicesProgramme avant_;
};
