#include "FabriqueControles.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

QLabel* FabriqueControles::Etiquette(QWidget* parent, const QString& texte, const QRect& zone,
                                     Qt::Alignment alignement)
{
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setGeometry(zone);
    etiquette->setAlignment(alignement);
    return etiquette;
}

QLabel* FabriqueControles::Image(QWidget* parent, const QString& chemin, const QRect& zone)
{
    auto* image = new QLabel(parent);
    image->setGeometry(zone);
    image->setPixmap(QPixmap(chemin));
    return image;
}

QFrame* FabriqueControles::Rectangle(QWidget* parent, const QRect& zone, const QColor& couleur)
{
    auto* rectangle = new QFrame(parent);
    rectangle->setGeometry(zone);
    rectangle->setStyleSheet(
        QStringLiteral("border: 1px solid %1; background: transparent;").arg(couleur.name()));
    rectangle->setAttribute(Qt::WA_TransparentForMouseEvents);
    return rectangle;
}

QFrame* FabriqueControles::BordureFixe(QWidget* fenetre)
{
    const QString nom = QStringLiteral("bord");
    auto* bord = fenetre->findChild<QFrame*>(nom, Qt::FindDirectChildrenOnly);
    if (!bord) {
        bord = new QFrame(fenetre);
        bord->setObjectName(nom);
        bord->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        bord->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bord->setGeometry(fenetre->rect());
    bord->lower();
    return bord;
}

QWidget* FabriqueControles::NouveauConteneur(QWidget* fenetre, QWidget* precedent)
{
    if (precedent) {
        precedent->hide();
        // Its timers and controls no longer reach the window's handlers.
        for (QObject* enfant : precedent->findChildren<QObject*>())
            enfant->blockSignals(true);
        precedent->deleteLater();
    }
    return new QWidget(fenetre);
}
