#include "FabriqueControles.h"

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
