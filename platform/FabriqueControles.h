#pragma once

#include <QRect>
#include <QString>

class QColor;
class QFrame;
class QLabel;
class QWidget;

// Builds the plain controls the windows' layouts place, each at `zone` of `parent` (pixels of
// the parent's client area).
namespace FabriqueControles {
// A label showing `texte`, aligned as asked.
QLabel* Etiquette(QWidget* parent, const QString& texte, const QRect& zone,
                  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop);
// A label showing the picture read from `chemin` (a resource path such as ":/pictures/x.png").
QLabel* Image(QWidget* parent, const QString& chemin, const QRect& zone);
// A rectangle outline of one pixel in `couleur`, transparent inside and to the mouse.
QFrame* Rectangle(QWidget* parent, const QRect& zone, const QColor& couleur);
// The raised border of a window without a title bar, drawn around its whole area, behind its
// controls. A window built again gets the border it already has.
QFrame* BordureFixe(QWidget* fenetre);
// A fresh holder, child of `fenetre`, for the controls of the window's new load. The holder of
// the previous load (null at the first load) is hidden and silenced at once, and deleted only
// once control is back in the event loop, since an event of one of its controls may still be
// running (a click whose handler loads the window again).
QWidget* NouveauConteneur(QWidget* fenetre, QWidget* precedent);
} // namespace FabriqueControles
