#include "WindowLock.h"

#include "FenetreDeTest.h"

#include <QDialog>

#include <gtest/gtest.h>

TEST(WindowLock, ALockedWindowTakesNoInputAndKeepsItsLook)
{
    FenetreDeTest fenetre;
    const QImage ouverte = fenetre.grab().toImage();
    WindowLock::SetEnabled(fenetre, false);
    EXPECT_FALSE(WindowLock::IsEnabled(fenetre));
    fenetre.Utilisateur();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre.clics, 0);
    EXPECT_EQ(fenetre.texte->text(), QString());
    EXPECT_EQ(fenetre.fermetures, 0);
    EXPECT_TRUE(fenetre.isVisible());
    // The controls keep their state and their colours.
    EXPECT_TRUE(fenetre.bouton->isEnabled());
    EXPECT_EQ(fenetre.grab().toImage(), ouverte);
    // The program's own clicks still work.
    fenetre.bouton->click();
    EXPECT_EQ(fenetre.clics, 1);

    WindowLock::SetEnabled(fenetre, true);
    EXPECT_TRUE(WindowLock::IsEnabled(fenetre));
    fenetre.Utilisateur();
    QCoreApplication::processEvents();
    EXPECT_EQ(fenetre.clics, 2);
    EXPECT_EQ(fenetre.texte->text(), QStringLiteral("a"));
    EXPECT_EQ(fenetre.fermetures, 2);

    // What the lock spares: Qt's own disabling greys the window.
    fenetre.texte->clear();
    fenetre.setEnabled(false);
    EXPECT_NE(fenetre.grab().toImage(), ouverte);
    EXPECT_FALSE(WindowLock::IsEnabled(fenetre));
}

TEST(WindowLock, TheDialogsOfALockedWindowStillTakeInput)
{
    FenetreDeTest fenetre;
    WindowLock::SetEnabled(fenetre, false);
    QDialog dialogue(&fenetre);
    auto* bouton = new QPushButton(QStringLiteral("Fermer"), &dialogue);
    int clics = 0;
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; });
    dialogue.show();
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
    WindowLock::SetEnabled(fenetre, true);
}
