#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

// A window for the tests of blocked input: a coloured label, a button and a text box with the
// focus, counting the clicks and the close requests that reach it.
struct FenetreDeTest : QWidget
{
    FenetreDeTest()
    {
        etiquette = new QLabel(QStringLiteral("Score 120"), this);
        etiquette->setGeometry(0, 0, 80, 20);
        etiquette->setStyleSheet(QStringLiteral("color: rgb(0, 128, 128)"));
        bouton = new QPushButton(QStringLiteral("Nouvelle partie"), this);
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
    // What the user does: a click, a key, the close box (delivered now, and queued).
    void Utilisateur()
    {
        QTest::mouseClick(bouton, Qt::LeftButton);
        QTest::keyClick(texte, Qt::Key_A);
        QCloseEvent maintenant;
        QSpontaneKeyEvent::setSpontaneous(&maintenant);
        QApplication::instance()->notify(windowHandle(), &maintenant);
        auto* plusTard = new QCloseEvent;
        QSpontaneKeyEvent::setSpontaneous(plusTard);
        QCoreApplication::postEvent(windowHandle(), plusTard);
    }
    QLabel* etiquette;
    QPushButton* bouton;
    QLineEdit* texte;
    int clics = 0;
    int fermetures = 0;
};
