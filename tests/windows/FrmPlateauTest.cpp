#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "EnvironnementJeu.h"
#include "FichierOptions.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "StepTimer.h"
#include "TextFile.h"
#include "WindowLock.h"
#include "search/ClsExpressions.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {
class FrmPlateauTest : public EnvironnementJeu
{
protected:
    FrmPlateau fenetre_;
};

const QString questionQuitter = QStringLiteral("        Quitter le programme ?");
const QString questionAbandon = QStringLiteral("Voulez-vous abandonner la partie en cours ?   ");
} // namespace

TEST_F(FrmPlateauTest, ShowsItselfIdleWithThePoolBuilt)
{
    NomPartie = QStringLiteral("Partie vocar 01");
    Affiche(fenetre_);
    EXPECT_EQ(fenetre_.windowTitle(), QStringLiteral("Ardoisine"));
    EXPECT_EQ(fenetre_.size(), QSize(847, 578));
    // Left (15360 - 12690) / 2 = 1335 twips; top (11520 - 9035) / 2 = 1242.5 twips.
    EXPECT_EQ(fenetre_.pos(), QPoint(89, 83));
    EXPECT_EQ(fenetre_.LblVer->text(), QStringLiteral("Version 1.23"));
    EXPECT_EQ(fenetre_.LblNomP->text(), QStringLiteral("Partie vocar 01"));
    EXPECT_EQ(fenetre_.CmdAbout->toolTip(), QStringLiteral("A propos de Ardoisine"));
    EXPECT_EQ(fenetre_.LblIndic->text(),
              QStringLiteral("Pour commencer,\r\ncliquez sur\r\n''Débuter une partie''."));
    EXPECT_EQ(Pioche.size(), 102);
    EXPECT_EQ(fenetre_.LblLetReste->text(), QStringLiteral("AAAAAAAAABBCCDDDEEEEEEEEEEEEEEEFFG\r\n"
                                                           "GHHIIIIIIIIJKLLLLLMMMNNNNNNOOOOOOP\r\n"
                                                           "PQRRRRRRSSSSSSTTTTTTUUUUUUVVWXYZ??"));
    EXPECT_FALSE(fenetre_.LblLetReste->isVisible()) << "shown only once a game starts";
    EXPECT_FALSE(fenetre_.LblLTitre->isVisible());
    EXPECT_TRUE(fenetre_.CmdNew->isEnabled());
    EXPECT_TRUE(fenetre_.CmdGame->isVisible());
    EXPECT_FALSE(fenetre_.CmdGame->isEnabled());
    EXPECT_FALSE(fenetre_.CmdArret->isVisible());
    EXPECT_FALSE(fenetre_.CmdRanger->isEnabled());
    EXPECT_FALSE(fenetre_.CmdValider->isEnabled());
    EXPECT_FALSE(fenetre_.PicDef->isVisible());
    EXPECT_FALSE(fenetre_.PicWait->isVisible());
    EXPECT_EQ(fenetre_.LargeurCase, 36);
    EXPECT_EQ(fenetre_.TailleJeton, 35);
    EXPECT_EQ(fenetre_.MonPlateau, nullptr) << "no board model before a game";
    EXPECT_NE(fenetre_.MesExpressions, nullptr);
    EXPECT_EQ(fenetre_.Tour.NumTirage, 0);
    EXPECT_EQ(ModeBest, -1);
    EXPECT_EQ(NumInfo, 1) << "help messages on: the introduction page";
    EXPECT_GE(fenetre_.Foc->x(), fenetre_.width()) << "Foc lies outside the client area";
    EXPECT_GE(fenetre_.PicGamer[0]->y(), fenetre_.height());
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FrmPlateauTest, TheIntroductionPageOnlyWithHelpMessages)
{
    const struct
    {
        QString messages;
        int numInfo;
    } cas[] = {{QStringLiteral("Non"), 7}, {QStringLiteral("oui"), 7}, {QStringLiteral("Oui"), 1}};
    for (const auto& c : cas) {
        OptMessages = c.messages;
        NumInfo = 7;
        FrmPlateau fenetre;
        Affiche(fenetre);
        EXPECT_EQ(NumInfo, c.numInfo) << c.messages.toStdString();
        EXPECT_EQ(fenetre.LblIndic->text(),
                  QStringLiteral("Pour commencer,\r\ncliquez sur\r\n''Débuter une partie''."));
    }
}

TEST_F(FrmPlateauTest, TheDurationLabelIsGreyWhenTheDurationIsNotShown)
{
    const struct
    {
        int duree;
        QColor couleur;
    } cas[] = {{0, QColor(128, 128, 128)}, {-1, QColor(0, 128, 128)}};
    for (const auto& c : cas) {
        OptDuree = c.duree;
        FrmPlateau fenetre;
        Affiche(fenetre);
        EXPECT_EQ(fenetre.LblDuree->palette().color(QPalette::WindowText), c.couleur) << c.duree;
        EXPECT_EQ(fenetre.LblDuree->text(), QStringLiteral("0:00:00"));
    }
}

TEST_F(FrmPlateauTest, ABoardStyleLineThatDoesNotConvertStillShowsTheClassicBoard)
{
    OptImgPlateau = 0; // as at the start of the program, before the settings are read
    EcritFichier(QStringLiteral("Option.ret"),
                 QStringLiteral("Oui\r\n3\r\n120\r\nSonYes\r\nDureeYes\r\nImg plateau ?\r\n"
                                "Def mots 23 1\r\nEncadrement 1\r\nResolutionE 0\r\n"));
    LitFichierOptions();
    ASSERT_EQ(OptImgPlateau, 0) << "the reading stops at the style line";
    Affiche(fenetre_);
    EXPECT_EQ(fenetre_.Plateau1->Image(), fenetre_.Plateau2->Image());
    EXPECT_EQ(OptImgPlateau, 0) << "drawing does not change the setting";
}

TEST_F(FrmPlateauTest, TheKeyboardReachesNoControlOutOfSight)
{
    Affiche(fenetre_);
    fenetre_.Foc->setFocus();
    EXPECT_EQ(AtteintsHorsDeVue(fenetre_, &fenetre_, fenetre_.Foc), std::vector<QWidget*>{});
}

TEST_F(FrmPlateauTest, HistoryColumnsAlignAndTheDefinitionPanelShowsItsWholeCaption)
{
    Affiche(fenetre_);
    // Some fixed-pitch faces (Noto Sans Mono) do not carry the fixed-pitch flag: what the
    // columns need is that every character of a history line is as wide as a blank.
    const QFontMetrics histo(fenetre_.TxtHisto->font());
    for (QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        EXPECT_EQ(histo.horizontalAdvance(c), histo.horizontalAdvance(u' ')) << c.toLatin1();
    const QLabel* legende = fenetre_.Lbl[3];
    EXPECT_LE(legende->fontMetrics().horizontalAdvance(legende->text()), legende->width());
}

TEST_F(FrmPlateauTest, TheSoundButtonShowsTheSoundOption)
{
    for (int son : {-1, 0}) {
        OptSon = son;
        FrmPlateau fenetre;
        fenetre.Load();
        const QLabel* attendu = son != 0 ? fenetre.ImgHP1 : fenetre.ImgHP2;
        EXPECT_EQ(fenetre.CmdSon->Picture().toImage(), attendu->pixmap().toImage()) << son;
    }
}

TEST_F(FrmPlateauTest, QuittingAsksTheQuestionOfTheGamesState)
{
    const struct
    {
        int numTour;
        bool piocheVide;
        int reponse;
        QString question;
        int parDefaut;
    } cas[] = {
        {0, false, 7, questionQuitter, 1}, {1, false, 7, questionQuitter, 1},
        {2, true, 7, questionQuitter, 1},  {2, false, 7, questionAbandon, 2},
        {5, false, 7, questionAbandon, 2}, {1, false, 6, questionQuitter, 1},
        {3, false, 6, questionAbandon, 2},
    };
    for (const auto& c : cas) {
        messages_.clear();
        fins_.clear();
        QFile::remove(CheminProg + QStringLiteral("Option.ret"));
        FrmPlateau fenetre;
        Affiche(fenetre);
        fenetre.Tour.NumTour = c.numTour;
        PiocheVide = c.piocheVide;
        OptSon = 0;
        reponse_ = c.reponse;
        QTest::mouseClick(fenetre.CmdQuitte, Qt::LeftButton);
        ASSERT_EQ(messages_.size(), 1u) << c.numTour;
        EXPECT_EQ(messages_[0].text, c.question) << c.numTour;
        EXPECT_EQ(messages_[0].buttons, MessageBox::Buttons::YesNo);
        EXPECT_EQ(messages_[0].icon, MessageBox::Icon::None);
        EXPECT_EQ(messages_[0].defaultButton, c.parDefaut) << c.numTour;
        EXPECT_EQ(TexteMsg, c.question);
        const bool fin = c.reponse == 6;
        EXPECT_EQ(fins_, fin ? std::vector<int>{0} : std::vector<int>{}) << c.numTour;
        if (!fin) {
            EXPECT_TRUE(fenetre.isVisible()) << "No keeps the window";
        }
        EXPECT_EQ(fenetre.Tour.NumTour, c.numTour);
        EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")),
                  fin ? std::string("Oui\r\n3\r\n120\r\nSonNo\r\nDureeYes\r\nImg plateau 2\r\n"
                                    "Def mots 23 1\r\nEncadrement 1\r\nResolutionE 0\r\n")
                      : std::string())
            << "Yes writes the settings, No writes nothing";
    }
    EXPECT_EQ(chargementsFrmPartie_, 0);
}

TEST_F(FrmPlateauTest, ClosingTheWindowAsksToo)
{
    Affiche(fenetre_);
    reponse_ = 7;
    fenetre_.close();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, questionQuitter);
    EXPECT_TRUE(fenetre_.isVisible());
    reponse_ = 6;
    fenetre_.close();
    EXPECT_EQ(fins_, std::vector<int>{0});
    EXPECT_FALSE(LitFichier(QStringLiteral("Option.ret")).empty());
}

TEST_F(FrmPlateauTest, SettingsThatCannotBeWrittenAtTheEndAreReported)
{
    const std::string anciennes = "Non\r\n3\r\n120\r\nSonNo\r\nDureeNo\r\nImg plateau 3\r\n"
                                  "Def mots 23 0\r\nEncadrement 0\r\nResolutionE 1\r\n";
    const struct
    {
        TextFile::Fault panne;
        QString raison;
    } cas[] = {
        {{TextFile::Fault::Kind::DiskFull, 40, true}, QStringLiteral("Le disque est plein.")},
        {{TextFile::Fault::Kind::AccessDenied}, QStringLiteral("Fichier uniquement en lecture.")},
    };
    for (const auto& c : cas) {
        EcritFichier(QStringLiteral("Option.ret"), QString::fromLatin1(anciennes));
        messages_.clear();
        fins_.clear();
        FrmPlateau fenetre;
        Affiche(fenetre);
        reponse_ = 6;
        Services([&](ServicesProgramme& s) { s.fauteFichiers = c.panne; });
        QTest::mouseClick(fenetre.CmdQuitte, Qt::LeftButton);
        ASSERT_EQ(messages_.size(), 2u) << "the question, then the failure";
        EXPECT_EQ(messages_[1].text,
                  QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier "
                                 "Option.ret.      \r\n") +
                      c.raison +
                      QStringLiteral("      \r\n\r\nLes options changées pendant cette séance "
                                     "ne seront pas gardées."));
        EXPECT_EQ(messages_[1].icon, MessageBox::Icon::Exclamation);
        EXPECT_EQ(messages_[1].buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(LitFichier(QStringLiteral("Option.ret")), anciennes) << "the old file is whole";
        EXPECT_EQ(fins_, std::vector<int>{0}) << "the program still ends";
    }
}

TEST_F(FrmPlateauTest, NewGameAsksNothingAndKeepsTheMembers)
{
    Affiche(fenetre_);
    fenetre_.Tour.NumTour = 4; // a game abandoned after four moves
    fenetre_.CmdGame->setEnabled(true);
    fenetre_.PicDef->show();
    EXPECT_EQ(fenetre_.TimerEpie->Interval(), 1000);
    QTest::mouseClick(fenetre_.CmdGame, Qt::LeftButton);
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(chargementsFrmPartie_, 1);
    EXPECT_FALSE(fenetre_.isVisible());
    EXPECT_TRUE(fins_.empty());
    EXPECT_TRUE(LitFichier(QStringLiteral("Option.ret")).empty()) << "nothing written";
    EXPECT_EQ(fenetre_.TimerEpie->Interval(), 0) << "the clock timer runs until the unload";

    // Loaded again: the controls come from the design, the members keep their values, and the
    // pool is whole again.
    Pioche = QStringLiteral("EZ");
    Affiche(fenetre_);
    EXPECT_EQ(fenetre_.VersOptions, 0);
    EXPECT_FALSE(fenetre_.CmdGame->isEnabled());
    EXPECT_FALSE(fenetre_.PicDef->isVisible());
    EXPECT_EQ(fenetre_.Tour.NumTour, 4);
    EXPECT_EQ(Pioche.size(), 102);
    reponse_ = 7;
    QTest::mouseClick(fenetre_.CmdQuitte, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, questionAbandon) << "NumTour lasts until the next game";
}

TEST_F(FrmPlateauTest, TheHelpPageOpensOnlyWhenItIsInTheCurrentFolder)
{
    Affiche(fenetre_);
    QTest::mouseClick(fenetre_.CmdAide, Qt::LeftButton);
    EXPECT_TRUE(ouvertures_.urls.empty());
    EcritFichier(QStringLiteral("z_a_aide.htm"), QStringLiteral("<html></html>"));
    QTest::mouseClick(fenetre_.CmdAide, Qt::LeftButton);
    ASSERT_EQ(ouvertures_.urls.size(), 1u);
    EXPECT_EQ(ouvertures_.urls[0],
              QUrl::fromLocalFile(CheminProg + QStringLiteral("z_a_aide.htm")));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(fenetre_.focusWidget(), fenetre_.Foc);
}

TEST_F(FrmPlateauTest, TheOnlineDictionaryPageCarriesNoWord)
{
    Affiche(fenetre_);
    QTest::mouseClick(fenetre_.CmdChercheWeb, Qt::LeftButton);
    ASSERT_EQ(ouvertures_.urls.size(), 1u);
    EXPECT_EQ(ouvertures_.urls[0].path(), QStringLiteral("/documents/recherche.htm"));
    EXPECT_TRUE(ouvertures_.urls[0].query().isEmpty());
    EXPECT_GT(fenetre_.RepShell, 32);
}

TEST_F(FrmPlateauTest, TheBestGamesAndAboutButtonsOpenTheirWindows)
{
    Affiche(fenetre_);
    fenetre_.PicDef->show();
    QTest::mouseClick(fenetre_.CmdMeilleur, Qt::LeftButton);
    EXPECT_EQ(chargementsBest_, 1);
    EXPECT_EQ(ModeBest, 0);
    EXPECT_FALSE(WindowLock::IsEnabled(fenetre_)) << "until the list closes";
    EXPECT_FALSE(fenetre_.PicDef->isVisible());
    WindowLock::SetEnabled(fenetre_, true);
    QTest::mouseClick(fenetre_.CmdAbout, Qt::LeftButton);
    EXPECT_EQ(chargementsAbout_, 1);
}

TEST_F(FrmPlateauTest, TheControlsStandWhereTheDesignPutsThem)
{
    Affiche(fenetre_);
    const struct
    {
        QWidget* controle;
        QRect zone;
        QString texte; // caption or tool tip
    } cas[] = {
        {fenetre_.Plateau1, {16, 15, 542, 542}, {}},
        {fenetre_.PicWait, {72, 108, 425, 35}, {}},
        {fenetre_.ImgLogoGauche, {572, 2, 265, 69}, {}},
        {fenetre_.LblVer, {669, 51, 67, 11}, QStringLiteral("Version 1.23")},
        {fenetre_.LblIndic, {576, 77, 251, 47}, {}},
        {fenetre_.PicDef, {576, 77, 251, 47}, {}},
        {fenetre_.LblLTitre, {580, 130, 247, 13}, QStringLiteral("Lettres qu'il reste à piocher")},
        {fenetre_.LblLetReste, {580, 144, 247, 47}, {}},
        {fenetre_.Pic4, {578, 197, 251, 47}, {}},
        {fenetre_.PicReglette, {576, 248, 255, 39}, {}},
        {fenetre_.CmdGame, {576, 292, 125, 25}, QStringLiteral("Nouvelle partie")},
        {fenetre_.CmdArret, {576, 292, 125, 25}, QStringLiteral("Arrêter la partie")},
        {fenetre_.CmdNew, {704, 292, 125, 25}, QStringLiteral("Débuter la partie")},
        {fenetre_.CmdRanger, {576, 320, 125, 25}, QStringLiteral("Ranger les jetons")},
        {fenetre_.CmdValider, {704, 320, 125, 25}, QStringLiteral("Valider le mot")},
        {fenetre_.CmdMeilleur, {576, 348, 34, 25}, QStringLiteral("Les meilleurs scores")},
        {fenetre_.CmdSon, {617, 348, 38, 25}, QStringLiteral("Sons")},
        {fenetre_.CmdChercheWeb, {661, 348, 38, 25}, QStringLiteral("Dictionnaire en ligne")},
        {fenetre_.CmdAide, {705, 348, 38, 25}, QStringLiteral("Aide")},
        {fenetre_.CmdAbout, {748, 348, 38, 25}, QStringLiteral("A propos de Ardoisine")},
        {fenetre_.CmdQuitte, {792, 348, 38, 25}, QStringLiteral("Quitter le jeu")},
        {fenetre_.LblHisto,
         {580, 378, 247, 13},
         QStringLiteral("Historique de la partie de vocarel")},
        {fenetre_.TxtHisto, {580, 392, 248, 114}, {}},
        {fenetre_.Foc, {920, 16, 33, 21}, {}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.controle->parentWidget()->mapTo(&fenetre_, c.controle->pos()), c.zone.topLeft())
            << c.texte.toStdString();
        EXPECT_EQ(c.controle->size(), c.zone.size()) << c.texte.toStdString();
        if (c.texte.isEmpty())
            continue;
        const auto* etiquette = qobject_cast<QLabel*>(c.controle);
        const auto* bouton = qobject_cast<QAbstractButton*>(c.controle);
        const QString texte = etiquette                             ? etiquette->text()
                              : bouton && !bouton->text().isEmpty() ? bouton->text()
                                                                    : c.controle->toolTip();
        EXPECT_EQ(texte, c.texte);
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(fenetre_.PicGamer[i]->geometry(), QRect(576 + 36 * i, 596, 35, 35)) << i;
    EXPECT_EQ(fenetre_.CmdNew->toolTip(), QStringLiteral("Commencer une partie de vocarel"));
    EXPECT_EQ(fenetre_.CmdRanger->toolTip(), QStringLiteral("Ranger les jetons dans le chevalet"));
    EXPECT_FALSE(fenetre_.Fra2->isVisible());
    EXPECT_FALSE(fenetre_.Fra2->isEnabled());
    EXPECT_FALSE(fenetre_.CmdSolution->isVisible());
    EXPECT_EQ(fenetre_.LblTimer->text(), QStringLiteral("00:00:00"));
}
