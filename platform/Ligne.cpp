#include "Ligne.h"

#include <QPainter>

Ligne::Ligne(const QLine& ligne, const QColor& couleur, QWidget* parent)
    : QWidget(parent), couleur_(couleur)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    SetPoints(ligne);
}

void Ligne::SetPoints(const QLine& ligne)
{
    ligne_ = ligne;
    const QRect zone = QRect(ligne.p1(), ligne.p2()).normalized();
    setGeometry(zone.adjusted(0, 0, 1, 1));
    update();
}

void Ligne::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setPen(couleur_);
    peintre.drawLine(ligne_.translated(-pos()));
}
