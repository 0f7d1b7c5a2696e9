#pragma once

#include "LecteurSon.h"
#include "MessageBox.h"
#include "ServicesProgramme.h"
#include "SourceSecondes.h"

#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The desktop as the window tests see it: it takes no address, so no test ever starts a browser
// or a mail program. main() installs it; the fixtures' guard of the services puts it back.
bool RefuseLesOuvertures(const QUrl& adresse);

class FrmBoiteI;

// One showing of the information box, as the user saw it when it came up.
struct PageInfo
{
    int numInfo = 0;
    QString titre;       // LblInfoBis, "" when hidden
    QString corps;       // LblInfo
    QString mot;         // LblInfoTer (the best word), "" when hidden
    bool active = false; // its "Fermer" button can be clicked
};

// Records the sounds asked of the sound output instead of playing them.
class SonsEnregistres : public LecteurSon
{
public:
    void Joue(int numero, const QByteArray& image) override
    {
        numeros.push_back(numero);
        images.push_back(image);
    }
    std::vector<int> numeros;
    std::vector<QByteArray> images;
};

// What every window test needs: a fresh program folder as the current directory, the shared
// and engine variables at their start values, message boxes answered and recorded, the end of
// the program and the hand-over to the new-game window recorded instead of done, a lock file of
// its own, a screen of a chosen size (768 pixels high unless the test says otherwise), the
// information box recorded and closed with "Fermer", the sounds recorded instead of played, and
// the test's own time: the timers that follow one (the game clock, the marker's blink, the steps
// of a game's end, the mail form's closing) stand still until the test advances `temps_`.
class EnvironnementFenetres : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the program folder, Windows-1252, the text taken as it is.
    void EcritFichier(const QString& nom, const QString& texte) const;
    // The bytes of a file of the program folder ("" when it is missing).
    std::string LitFichier(const QString& nom) const;
    // Puts small word lists, definitions included, where the program's resources are read.
    void InstalleListesDeTest(int nbMotsPrincipaux = 18252);
    // Removes one resource of those lists.
    void RetireRessource(const QString& type, int numero) const;
    // Replaces one resource with the given bytes.
    void RemplaceRessource(const QString& type, int numero, const std::string& octets) const;

    // Changes some of the services the windows reach; the fixture puts them all back.
    static void Services(const std::function<void(ServicesProgramme&)>& change);

    // Presses Tab `fois` times in `fenetre`, from the control that has the focus, and returns
    // the controls the focus landed on that lie outside `client` (the window's client area),
    // `parking` excepted: the control the window parks the focus on, out of sight on purpose.
    static std::vector<QWidget*> AtteintsHorsDeVue(QWidget& fenetre, const QWidget* client,
                                                   const QWidget* parking, int fois = 30);

    QTemporaryDir dossier_;
    QString ancienDossier_;
    std::vector<MessageRequest> messages_;
    int reponse_ = 1;              // answer given to every message box
    std::vector<int> fins_;        // exit codes of each end of the program
    int chargementsFrmPartie_ = 0; // hand-overs to the new-game window
    std::vector<PageInfo> pages_;  // information pages shown
    // Answers the information box after it is recorded; by default "Fermer" until it closes.
    std::function<void(FrmBoiteI&)> repondeurInfo_;
    SonsEnregistres sons_;
    SourceSecondes temps_;

private:
    std::optional<GardeServices> services_;    // puts the services of the run back
    std::unique_ptr<QObject> observateurInfo_; // answers the information boxes
};
