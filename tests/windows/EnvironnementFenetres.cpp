/*
 * Gives window tests a private working folder, program services that record calls instead of
 * acting on them, and an automatic answerer for information boxes. SetUp moves into the temporary
 * folder, resets the shared globals and installs services that capture messages, program ends and
 * game-form loads into the fixture's vectors and counters. TearDown checks the scripted dialog
 * answers and then undoes the setup. The other helpers write and read files in the folder, walk
 * the tab order to find controls outside a client area, and fill resource files with generated
 * word lists.
 */
#include "EnvironnementFenetres.h"

#include "CommonGlobals.h"
#include "EmbeddedResource.h"
#include "EngineGlobals.h"
#include "FrmBoiteI.h"
#include "ReponseFrmJetons.h"
#include "ReponseFrmJoc.h"
#include "ServicesProgramme.h"
#include "SingleInstance.h"
#include "TextFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QTimer>

#include <unistd.h>

// Ignores the address and reports that nothing was opened.
bool RefuseLesOuvertures(const QUrl& adresse)
{
    (void)adresse;
    return false;
}

namespace {
// Runs `repond` on every information box once it is up, as a person would answer it, and closes
// a box it leaves open.
class ObservateurInfo : public QObject
{
public:
    explicit ObservateurInfo(std::function<void(FrmBoiteI&)> repond) : repond_(std::move(repond))
    {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    // A filter on the whole application sees every box's Show event. The answer is queued with a
    // zero delay, so it runs once the show has finished, and the filter returns false so the event
    // is still handled normally.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* boite = qobject_cast<FrmBoiteI*>(objet);
        if (boite && evenement->type() == QEvent::Show) {
            QTimer::singleShot(0, boite, [this, boite] {
                repond_(*boite);
                // A box still open after the answer is rejected, so a test never stays stuck on
                // it.
                if (boite->isVisible())
                    boite->done(QDialog::Rejected);
            });
        }
        return false;
    }

private:
    std::function<void(FrmBoiteI&)> repond_;
};
} // namespace

void EnvironnementFenetres::SetUp()
{
    ASSERT_TRUE(dossier_.isValid());
    // The previous folder is kept so that TearDown can return to it.
    ancienDossier_ = QDir::currentPath();
    QDir::setCurrent(dossier_.path());
    ResetCommonGlobals();
    ResetEngineGlobals();
    services_.emplace();
    ServicesProgramme services = ServicesProgramme::Installes();
    services.messages = [this](const MessageRequest& demande) {
        messages_.push_back(demande);
        return reponse_;
    };
    services.finProgramme = [this](int code) { fins_.push_back(code); };
    services.frmPartie = [this] { ++chargementsFrmPartie_; };
    // The process id keeps the lock name distinct between test processes running at the same time.
    services.verrou = QStringLiteral("ardoisine-fenetres-%1.lock").arg(getpid());
    services.ecran = QSize(1024, 768);
    services.son = &sons_;
    services.secondes = &temps_;
    ServicesProgramme::Installe(services);
    observateurInfo_ = std::make_unique<ObservateurInfo>([this](FrmBoiteI& boite) {
        const auto vu = [](const QLabel* l) { return l->isVisible() ? l->text() : QString(); };
        // Each box is recorded with its number, its secondary texts (empty when hidden), its main
        // text, and whether CmdQ could be clicked.
        pages_.push_back({NumInfo, vu(boite.LblInfoBis), boite.LblInfo->text(),
                          vu(boite.LblInfoTer),
                          boite.CmdQ->isEnabled() && boite.CmdQ->isVisible()});
        if (repondeurInfo_) {
            repondeurInfo_(boite);
            return;
        }
        // Without a scripted answer the box is closed by clicking CmdQ at most twice, stopping as
        // soon as it is hidden.
        for (int clic = 0; clic < 2 && boite.isVisible(); ++clic)
            boite.CmdQ->click();
    });
}

void EnvironnementFenetres::TearDown()
{
    // The scripted dialog answers are checked before the observer and the services go away.
    ReponseFrmJetons::Verifie();
    ReponseFrmJoc::Verifie();
    observateurInfo_.reset();
    SingleInstance::Release();
    services_.reset();
    QDir::setCurrent(ancienDossier_);
    ResetEngineGlobals();
}

void EnvironnementFenetres::Services(const std::function<void(ServicesProgramme&)>& change)
{
    ServicesProgramme services = ServicesProgramme::Installes();
    change(services);
    ServicesProgramme::Installe(services);
}

std::vector<QWidget*> EnvironnementFenetres::AtteintsHorsDeVue(QWidget& fenetre,
                                                               const QWidget* client,
                                                               const QWidget* parking, int fois)
{
    std::vector<QWidget*> horsDeVue;
    for (int tab = 0; tab < fois; ++tab) {
        QTest::keyClick(fenetre.focusWidget(), Qt::Key_Tab);
        QWidget* focus = fenetre.focusWidget();
        // Landing on the parking widget counts as neither inside nor outside the client area.
        if (focus == parking)
            continue;
        if (!focus) { // the focus left the window
            horsDeVue.push_back(nullptr);
            break;
        }
        // The focused widget's rectangle in client coordinates; if any part of it falls outside
        // the client rectangle, the widget goes on the list.
        const QRect zone(focus->mapTo(client, QPoint(0, 0)), focus->size());
        if (!client->rect().contains(zone))
            horsDeVue.push_back(focus);
    }
    return horsDeVue;
}

void EnvironnementFenetres::EcritFichier(const QString& nom, const QString& texte) const
{
    // A failed assertion here only leaves this helper; the calling test carries on.
    ASSERT_TRUE(TextFile::ReplaceText(dossier_.filePath(nom), texte));
}

std::string EnvironnementFenetres::LitFichier(const QString& nom) const
{
    std::string octets;
    TextFile::ReadBytes(dossier_.filePath(nom), octets);
    return octets;
}

namespace {
// Every word of `longueur` letters over the first letters of the alphabet, in order.
void AjouteMots(std::string& liste, int longueur, int lettres, int& reste)
{
    std::string mot(static_cast<size_t>(longueur), 'A');
    while (reste > 0) {
        liste += mot + "\r\n";
        --reste;
        // Counts like an odometer: the last letter steps forward, and letters at the top letter
        // wrap to A and carry to the left. Over 3 letters with length 2 this gives AA, AB, AC, BA
        // and so on to CC, nine words, and then returns with reste holding what is still wanted.
        int i = longueur - 1;
        while (i >= 0 && mot[static_cast<size_t>(i)] == 'A' + lettres - 1)
            mot[static_cast<size_t>(i--)] = 'A';
        if (i < 0)
            return;
        ++mot[static_cast<size_t>(i)];
    }
}
} // namespace

void EnvironnementFenetres::InstalleListesDeTest(int nbMotsPrincipaux)
{
    Services([this](ServicesProgramme& s) {
        s.ressources = dossier_.filePath(QStringLiteral("ressources"));
    });
    std::string principale;
    int reste = nbMotsPrincipaux;
    // The 26 * 26 = 676 two-letter words come first, so a count of 676 or fewer gives only
    // two-letter words.
    for (int longueur = 2; longueur <= 9 && reste > 0; ++longueur)
        AjouteMots(principale, longueur, 26, reste);
    RemplaceRessource(QStringLiteral("DICO"), 101, principale);
    for (int longueur = 10; longueur <= 15; ++longueur) {
        std::string liste;
        int nb = longueur; // a few words, a different count for each list
        AjouteMots(liste, longueur, 3, nb);
        // Lists of odd length end with two NUL bytes; lists of even length do not.
        if (longueur % 2 == 1)
            liste += std::string(2, '\0');
        RemplaceRessource(QStringLiteral("DIC%1").arg(longueur), 100 + longueur, liste);
    }
    // Written as raw bytes, with one NUL appended at the end.
    RemplaceRessource(QStringLiteral("M23"), 116,
                      std::string("AA\xA7"
                                  "AA$n.m. Coul\xE9"
                                  "e de lave.\r\n\xA7$\r\n"
                                  "ZUT\xA7ZUT$interj.") +
                          '\0');
}

void EnvironnementFenetres::RetireRessource(const QString& type, int numero) const
{
    QFile::remove(EmbeddedResource::PathOf(type, numero));
}

void EnvironnementFenetres::RemplaceRessource(const QString& type, int numero,
                                              const std::string& octets) const
{
    const QString chemin = EmbeddedResource::PathOf(type, numero);
    // The resource's folder is created first so that the open can succeed in a fresh temporary
    // folder.
    QDir().mkpath(QFileInfo(chemin).path());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets.data(), static_cast<qint64>(octets.size()));
}
