#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// Program-wide variables shared by the windows (the engine keeps its own in EngineGlobals.h).
// A yes/no value kept in a number holds -1 for yes and 0 for no. All start as 0, "" or no;
// ResetCommonGlobals() puts them back there.

// Program folder, ending in the native separator; line break CR LF; message-box title; version.
extern QString CheminProg;
extern QString RetourLigne;
extern QString TitreProg;
extern QString VersionProg;

// Text of the next message box; answer of the last one (1 OK, 6 Yes, 7 No).
extern QString TexteMsg;
extern int RepMsg;

// The nine options of the settings file Option.ret (see FichierOptions.h).
extern QString OptMessages;    // "Oui" or "Non": help messages and first-game guide
extern int OptLigne2;          // carried through the file
extern int32_t OptLigne3;      // carried through the file
extern int OptSon;             // sound effects on (-1) or off
extern int OptDuree;           // game duration shown (-1) or not
extern int OptImgPlateau;      // board style: 2, 3 or 4
extern int OptDefMots23;       // 1 = show the definitions of two- and three-letter words
extern int OptEncadrement;     // 1 = frame the first square of the suggested word
extern uint8_t OptResolutionE; // 1 = skip the display check at start-up

// Game name, and the count of names proposed in this run.
extern QString NomPartie;
extern int NumPartie;

// Pool of unseen tiles (upper-case letters and "?"), and the pool found empty by a refill.
extern QString Pioche;
extern bool PiocheVide;

// Input and result of the tile-entry dialog, and its last position.
extern int NbLettresPioche;
extern std::array<QString, 7> JetonsTires;
extern std::array<int, 7> PosPioche;
extern int IndexMaxTirage;
extern int JetonsTop;
extern int JetonsLeft;

// Letter given to a joker.
extern QString LettreJoker;

// Page of the information box; step of the first-game guide.
extern int NumInfo;
extern uint8_t EtapeInfo;

// Image of the last sound played.
extern QByteArray SonBuffer;

// Score being recorded; mode of the best-games list.
extern int ScoreFinal;
extern int ModeBest;

// Subject and body of the contact mail.
extern QString MailObjet;
extern QString MailTexte;

// Puts every variable above back to its start value.
void ResetCommonGlobals();
