#include "PartieDeTest.h"

#include "CommonGlobals.h"
#include "EngineGlobals.h"
#include "FrmBoiteD.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ReponseFrmJetons.h"
#include "Sonde.h"
#include "StepTimer.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"
#include "lexicon/ClsDico.h"
#include "lexicon/WordListFormat.h"
#include "partie/OperationsPioche.h"
#include "partie/TextePioche.h"

#include <QCursor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

void PartieDeTest::SetUp()
{
    EnvironnementJeu::SetUp();
    OptMessages = QStringLiteral("Non");
    ChargeMots({"CHAT", "CHATS", "AH", "HA", "TA", "AS", "BAC", "HAS", "HAT", "KWXYZ"});
    Affiche(fenetre_);
    NouvellePartie();
}

namespace {
std::string Liste(const std::vector<std::string>& mots)
{
    std::string texte;
    for (const auto& mot : mots)
        texte += mot + "\r\n";
    return texte;
}
} // namespace

void PartieDeTest::ChargeMots(const std::vector<std::string>& mots)
{
    Dico = std::make_unique<ClsDico>();
    ASSERT_TRUE(Dico->DictionaryOrg(Liste(mots)));
}

void PartieDeTest::ChargeListeLongue(const std::vector<std::string>& mots)
{
    const int longueur = static_cast<int>(mots.front().size());
    std::string erreur;
    ASSERT_TRUE(::ChargeListeLongue(Liste(mots), longueur, *ListeDeLongueur(longueur), erreur));
}

void PartieDeTest::NouvellePartie()
{
    WindowLock::SetEnabled(fenetre_, true);
    fenetre_.TimFrmFin->SetInterval(0); // no final-score box from an earlier game
    fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
    fenetre_.DrawGrille();
    fenetre_.Tour.Commence();
    fenetre_.AfficheTour();
    fenetre_.VideReglette();
    for (int i = 0; i < 7; ++i)
        fenetre_.PicGamer[i]->move(576 + 36 * i, 596);
    Pioche = TextePioche::Construit(DistribJetons);
}

void PartieDeTest::Valide(const std::string& mot, const std::string& place)
{
    ClsWord w;
    w.Express(mot);
    w.Place(place);
    fenetre_.MonPlateau->SubCaserWord(w);
    fenetre_.MonPlateau->SubWordFirst(false);
    for (char c : mot)
        OperationsPioche::Retire(Pioche, QString(QChar(c).toUpper()));
    fenetre_.DrawGrille();
}

void PartieDeTest::PoseReglette(const std::string& rack)
{
    for (size_t k = 0; k < rack.size(); ++k) {
        const QString lettre(QChar(rack[k]));
        fenetre_.PoseSurReglette(static_cast<int>(k), lettre, static_cast<int>(k));
        fenetre_.PicGamer[k]->setEnabled(true);
        OperationsPioche::Retire(Pioche, lettre.toUpper());
    }
}

void PartieDeTest::Presse(QPoint point, Qt::MouseButton bouton)
{
    QCursor::setPos(fenetre_.mapToGlobal(point));
    QTest::mousePress(fenetre_.windowHandle(), bouton, {}, point);
}

void PartieDeTest::Relache(QPoint point, Qt::MouseButton bouton)
{
    QCursor::setPos(fenetre_.mapToGlobal(point));
    QTest::mouseRelease(fenetre_.windowHandle(), bouton, {}, point);
}

void PartieDeTest::Bouge(QPoint point)
{
    // A drag's timer reads the cursor: its next tick has seen the move. Without a drag nothing
    // reads it.
    QSignalSpy tic(fenetre_.TimDeplace, &StepTimer::Timer);
    QCursor::setPos(fenetre_.mapToGlobal(point));
    if (fenetre_.TimDeplace->Interval() > 0)
        EXPECT_TRUE(tic.wait(5000)) << "the drag's timer ticks";
    else
        QCoreApplication::processEvents();
}

void PartieDeTest::Glisse(int index, QPoint coin, const std::function<void()>& avantRelache)
{
    const QPoint prise(10, 12);
    const QPoint depart = fenetre_.PicGamer[index]->pos() + prise;
    const QPoint arrivee = coin + prise;
    Presse(depart);
    for (int pas = 1; pas <= 3; ++pas)
        Bouge(depart + (arrivee - depart) * pas / 3);
    if (avantRelache)
        avantRelache();
    Relache(arrivee);
}

void PartieDeTest::CliqueValider(const QString& prochainTirage)
{
    if (!prochainTirage.isEmpty())
        ReponseFrmJetons::Repond(prochainTirage);
    const Sonde fermeBoite([] {
        if (FrmBoiteD* boite = DialogueOuvert<FrmBoiteD>())
            QTest::mouseClick(boite->CmdQ, Qt::LeftButton);
    });
    QTest::mouseClick(fenetre_.CmdValider, Qt::LeftButton);
}

int PartieDeTest::TotalDesJetons() const
{
    int total = static_cast<int>(Pioche.size());
    for (const QString& tag : fenetre_.Reglette.Tags)
        total += tag.isEmpty() ? 0 : 1;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            total += fenetre_.MonPlateau->SubCase(x, y).empty() ? 0 : 1;
    return total;
}

std::string PartieDeTest::Carres() const
{
    std::string carres;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const std::string c = fenetre_.MonPlateau->SubCase(x, y);
            carres += c.empty() ? "." : c;
        }
    return carres;
}
