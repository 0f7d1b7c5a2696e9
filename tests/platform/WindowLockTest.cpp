#include "WindowLock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
// A window with a coloured label, a button and a text box, counting what reaches it.
struct Fenetre : QWidget
{
    Fenetre()
    {
        etiquette = new QLabel(QStringLiteral("Score 120"), this);
        etiquette->setGeometry(0, 0, 80, 20);
        etiquette->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128)"));
        bouton = new QPushButton(QStringLiteral("Valider"), this);
        bouton->setGeometry(0, 20, 80, 20);
        QObject::connect(bouton, &QPushButton::clicked, [this] { ++clics; });
        texte = new QLineEdit(this);
        texte->setGeometry(0, 40, 80, 20);
        resize(100, 70);
        show();
        texte->setFocus();
    }
    void closeEvent(QCloseEvent* e) override
    {
        ++fermetures;
        e->ignore();
    }
    // What the user does: a click, a key, the close box.
    void Utilisateur()
    {
        QTest::mouseClick(bouton, Qt::LeftButton);
        QTest::keyClick(texte, Qt::Key_A);
        QCloseEvent fermeture;
        QSpontaneKeyEvent::setSpontaneous(&fermeture);
        QApplication::instance()->notify(windowHandle(), &fermeture);
    }
    QLabel* etiquette;
    QPushButton* bouton;
    QLineEdit* texte;
    int clics = 0;
    int fermetures = 0;
};
} // namespace

TEST(WindowLock, ALockedWindowTakesNoInputAndKeepsItsLook)
{
    Fenetre fenetre;
    const QImage ouverte = fenetre.grab().toImage();
    WindowLock::SetEnabled(fenetre, false);
    EXPECT_FALSE(WindowLock::IsEnabled(fenetre));
    fenetre.Utilisateur();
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
    EXPECT_EQ(fenetre.clics, 2);
    EXPECT_EQ(fenetre.texte->text(), QStringLiteral("a"));
    EXPECT_EQ(fenetre.fermetures, 1);

    // What the lock spares: Qt's own disabling greys the window.
    fenetre.texte->clear();
    fenetre.setEnabled(false);
    EXPECT_NE(fenetre.grab().toImage(), ouverte);
    EXPECT_FALSE(WindowLock::IsEnabled(fenetre));
}

TEST(WindowLock, TheDialogsOfALockedWindowStillTakeInput)
{
    Fenetre fenetre;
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
