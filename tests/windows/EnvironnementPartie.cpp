#include "EnvironnementPartie.h"

#include "CheckBox.h"
#include "EngineGlobals.h"
#include "ListesMots.h"
#include "PictureButton.h"
#include "QtEngineHost.h"
#include "Sonde.h"
#include "WindowLock.h"
#include "board/ClsPlateau.h"

#include <QLabel>
#include <QTest>

void EnvironnementPartie::SetUp()
{
    EnvironnementJeu::SetUp();
    QtEngineHost::Program();
    ASSERT_TRUE(ChargeListesMots());
    Affiche(fenetre_);
    fenetre_.MonPlateau = std::make_unique<ClsPlateau>();
}

VueBoiteD EnvironnementPartie::Cherche(const std::function<void(FrmBoiteD&)>& dansLaBoite,
                                       const std::function<void()>& lance)
{
    VueBoiteD vue;
    const Sonde sonde([&] {
        FrmBoiteD* boite = DialogueOuvert<FrmBoiteD>();
        if (!boite)
            return;
        ++vue.ouvertures;
        vue.titre = boite->windowTitle();
        vue.coin = boite->pos();
        vue.resultats = boite->Lbl[1]->isVisible() && boite->Sha1->isVisible();
        vue.mot = boite->Lbl[1]->text();
        vue.position = boite->Lbl[3]->text();
        vue.points = boite->Lbl[5]->text();
        vue.messageVisible = boite->LblMsg->isVisible();
        vue.message = boite->LblMsg->text();
        vue.definitionVisible = boite->LblDef->isVisible();
        vue.definition = boite->LblDef->text();
        vue.caseVisible = boite->ChkShowDef->isVisible();
        vue.hauteur = boite->frameGeometry().height();
        vue.client = boite->size();
        vue.hautFermer = boite->CmdQ->y();
        vue.plateauActif = WindowLock::IsEnabled(fenetre_);
        vue.indic = fenetre_.LblIndic->text();
        if (dansLaBoite)
            dansLaBoite(*boite);
        if (boite->isVisible())
            QTest::mouseClick(boite->CmdQ, Qt::LeftButton);
    });
    if (lance)
        lance();
    else
        fenetre_.CmdSolution_Click();
    return vue;
}
