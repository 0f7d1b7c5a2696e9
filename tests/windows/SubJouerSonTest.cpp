// The sounds: which sound plays, from which image, and the speaker button.
#include "SubJouerSon.h"

#include "CommonGlobals.h"
#include "EmbeddedResource.h"
#include "EnvironnementJeu.h"
#include "FormatWav.h"
#include "FrmPlateau.h"
#include "PictureButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace {
class SubJouerSonTest : public EnvironnementJeu
{
};

QByteArray Ressource(int numero)
{
    std::string octets;
    EXPECT_TRUE(EmbeddedResource::Load(QStringLiteral("SONS"), numero, octets)) << numero;
    return QByteArray(octets.data(), static_cast<qsizetype>(octets.size()));
}
} // namespace

TEST_F(SubJouerSonTest, TheSixSoundsAreShortMonoPcmImages)
{
    const struct
    {
        int numero;
        int frequence;
        double duree;
    } cas[] = {{101, 11025, 0.24}, {102, 11025, 0.99}, {103, 22050, 0.52},
               {104, 11025, 1.85}, {105, 11025, 2.83}, {106, 22050, 1.40}};
    for (const auto& c : cas) {
        FormatWav wav;
        ASSERT_TRUE(wav.Lit(Ressource(c.numero))) << c.numero;
        EXPECT_EQ(wav.format.channelCount(), 1);
        EXPECT_EQ(wav.format.sampleFormat(), QAudioFormat::Int16);
        EXPECT_EQ(wav.format.sampleRate(), c.frequence) << c.numero;
        EXPECT_NEAR(wav.Duree(), c.duree, 0.001) << c.numero;
    }
}

TEST_F(SubJouerSonTest, ImagesThePlayerCannotReadAreRefused)
{
    const QByteArray bon = Ressource(101);
    QByteArray compresse = bon;
    compresse[20] = 85; // MPEG Layer-3
    QByteArray sansDonnees = bon.left(36);
    QByteArray tronque = bon.left(bon.size() - 10);
    for (const QByteArray& image :
         {QByteArray(), QByteArray("RIFF\0\0\0\0WAVX", 12), compresse, sansDonnees, tronque}) {
        FormatWav wav;
        EXPECT_FALSE(wav.Lit(image)) << image.size();
    }
}

TEST_F(SubJouerSonTest, PlaysTheAskedSoundOnlyWhenSoundsAreOn)
{
    OptSon = 0;
    for (int n = 0; n <= 7; ++n)
        SubJouerSon(n);
    EXPECT_TRUE(sons_.numeros.empty());
    EXPECT_TRUE(SonBuffer.isEmpty()) << "with sounds off nothing is even loaded";

    OptSon = -1;
    for (int n : {-1, 0, 4, 7, 106})
        SubJouerSon(n);
    EXPECT_TRUE(sons_.numeros.empty()) << "sound 4 and numbers outside 1 to 6 are silent";
    for (int n : {1, 2, 3, 5, 6, 1, 1}) {
        SubJouerSon(n);
        EXPECT_EQ(SonBuffer, Ressource(100 + n)) << n;
        EXPECT_EQ(sons_.images.back(), SonBuffer) << n;
    }
    EXPECT_EQ(sons_.numeros, (std::vector<int>{1, 2, 3, 5, 6, 1, 1}));

    // A sound that cannot be loaded simply does not play.
    Services([&](ServicesProgramme& s) { s.ressources = dossier_.path(); });
    SubJouerSon(3);
    EXPECT_EQ(sons_.numeros.size(), 7u);
}

TEST_F(SubJouerSonTest, WithoutAnAudioDeviceTheRealOutputIsSilentAndReturnsAtOnce)
{
    Services([&](ServicesProgramme& s) { s.son = nullptr; });
    OptSon = -1;
    QElapsedTimer duree;
    duree.start();
    for (int n : {6, 1, 3, 6})
        SubJouerSon(n);
    // Sound 6 lasts 1.4 s: a player that waited for it could not be back yet.
    EXPECT_LT(duree.elapsed(), 1400);
    EXPECT_EQ(SonBuffer, Ressource(106));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SubJouerSonTest, TheSpeakerButtonSwitchesSoundsAndPlaysWhenSwitchedOn)
{
    FrmPlateau jeu;
    OptMessages = QStringLiteral("Non");
    Affiche(jeu);
    jeu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&jeu));
    jeu.TxtCtrl->setFocus();
    QTest::mouseClick(jeu.CmdSon, Qt::LeftButton);
    EXPECT_EQ(OptSon, 0);
    EXPECT_EQ(jeu.CmdSon->Picture().toImage(), jeu.ImgHP2->pixmap().toImage());
    EXPECT_TRUE(sons_.numeros.empty()) << "switching off is silent";
    EXPECT_TRUE(jeu.Foc->hasFocus());

    QTest::mouseClick(jeu.CmdSon, Qt::LeftButton);
    EXPECT_EQ(OptSon, -1);
    EXPECT_EQ(jeu.CmdSon->Picture().toImage(), jeu.ImgHP1->pixmap().toImage());
    EXPECT_EQ(sons_.numeros, std::vector<int>{3});

    QTest::mouseClick(jeu.CmdSon, Qt::LeftButton);
    reponse_ = 6;
    QTest::mouseClick(jeu.CmdQuitte, Qt::LeftButton);
    EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")).substr(0, 18), "Non\r\n3\r\n120\r\nSonNo");
}
