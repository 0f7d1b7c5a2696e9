#include "UserInputBlock.h"

#include "FenetreDeTest.h"
#include "MessageBox.h"
#include "QtEngineHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
using Fenetre = FenetreDeTest;
} // namespace

TEST(UserInputBlock, KeepsTheUsersClicksAndCloseRequestsFromEveryWindow)
{
    Fenetre fenetre;
    {
        const UserInputBlock bloc;
        EXPECT_TRUE(UserInputBlock::Active());
        fenetre.Utilisateur();
        QCoreApplication::processEvents();
        EXPECT_EQ(fenetre.clics, 0);
        EXPECT_EQ(fenetre.fermetures, 0);
        EXPECT_TRUE(fenetre.isVisible());
        // The program's own clicks still work.
        fenetre.bouton->click();
        EXPECT_EQ(fenetre.clics, 1);
    }
    EXPECT_FALSE(UserInputBlock::Active());
    fenetre.Utilisateur();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre.clics, 2);
    EXPECT_EQ(fenetre.fermetures, 2);
}

TEST(UserInputBlock, TheEngineHostRunsTimersButNoInputUnderABlock)
{
    Fenetre fenetre;
    QtEngineHost hote(0);
    int minuteries = 0;
    {
        const UserInputBlock bloc;
        QTimer::singleShot(0, [&] {
            ++minuteries;
            fenetre.Utilisateur();
        });
        hote.ProcessEvents();
        hote.ProcessEvents();
    }
    EXPECT_EQ(minuteries, 1);
    EXPECT_EQ(fenetre.clics, 0);
    EXPECT_EQ(fenetre.fermetures, 0);
}

TEST(UserInputBlock, ThePauseLetsTimersRunButNoInput)
{
    Fenetre fenetre;
    int tics = 0;
    QTimer minuterie;
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        ++tics;
        fenetre.Utilisateur();
    });
    minuterie.start(10);
    UserInputBlock::Pause(200);
    minuterie.stop();
    EXPECT_GT(tics, 0);
    EXPECT_EQ(fenetre.clics, 0);
    EXPECT_EQ(fenetre.fermetures, 0);
    EXPECT_FALSE(UserInputBlock::Active());
}

TEST(UserInputBlock, AMessageBoxCanBeAnsweredUnderABlock)
{
    const UserInputBlock bloc;
    bool repondue = false;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        QTest::keyClick(boite, Qt::Key_Return); // the user's key
        repondue = !boite->isVisible();
        if (!repondue)
            boite->done(0); // leave the test instead of waiting for ever
    });
    EXPECT_EQ(MessageBox::Show(QStringLiteral("Continuer ?"), QStringLiteral("Ardoisine"),
                               MessageBox::Buttons::YesNo),
              6);
    EXPECT_TRUE(repondue);
    EXPECT_TRUE(UserInputBlock::Active()) << "the block is back once the box has closed";
}
