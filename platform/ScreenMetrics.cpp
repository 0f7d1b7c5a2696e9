#include "ScreenMetrics.h"

#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QSize& TailleImposee()
{
    static QSize taille;
    return taille;
}
} // namespace

QSize ScreenMetrics::SizePixels()
{
    if (!TailleImposee().isEmpty())
        return TailleImposee();
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().size() : QSize(1024, 768);
}

int ScreenMetrics::WidthTwips()
{
    return Twips::FromPixels(SizePixels().width());
}

int ScreenMetrics::HeightTwips()
{
    return Twips::FromPixels(SizePixels().height());
}

void ScreenMetrics::SetSizeForTests(QSize pixels)
{
    TailleImposee() = pixels;
}

void ScreenMetrics::Centre(QWidget* window)
{
    const double gauche = (WidthTwips() - Twips::FromPixels(window->width())) / 2.0;
    const double haut = (HeightTwips() - Twips::FromPixels(window->height())) / 2.0;
    window->move(Twips::ToPixels(gauche), Twips::ToPixels(haut));
}
