#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    image_ = QImage(1, 1, QImage::Format_RGB32);
    image_.fill(fond_);
}

void PictureBox::SetBackColor(const QColor& couleur)
{
    fond_ = couleur;
    AjusteImage();
    image_.fill(fond_);
    update();
}

void PictureBox::SetPicture(const QImage& picture)
{
    AjusteImage();
    image_.fill(fond_);
    PaintPicture(picture, QPoint(0, 0));
}

void PictureBox::PaintPicture(const QImage& source, const QRect& cible, const QRect& zoneSource)
{
    AjusteImage();
    QPainter peintre(&image_);
    peintre.drawImage(cible, source, zoneSource.isNull() ? source.rect() : zoneSource);
    update();
}

void PictureBox::PaintPicture(const QImage& source, const QPoint& coin)
{
    AjusteImage();
    QPainter peintre(&image_);
    peintre.drawImage(coin, source);
    update();
}

QRgb PictureBox::Point(int x, int y) const
{
    AjusteImage();
    return image_.valid(x, y) ? image_.pixel(x, y) : qRgb(255, 255, 255);
}

void PictureBox::PSet(int x, int y, QRgb couleur)
{
    AjusteImage();
    if (image_.valid(x, y))
        image_.setPixel(x, y, couleur);
}

void PictureBox::Refresh()
{
    update();
}

const QImage& PictureBox::Image() const
{
    AjusteImage();
    return image_;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    AjusteImage();
    QPainter peintre(this);
    peintre.drawImage(0, 0, image_);
}

void PictureBox::AjusteImage() const
{
    if (image_.size() == size() || size().isEmpty())
        return;
    QImage nouvelle(size(), QImage::Format_RGB32);
    nouvelle.fill(fond_);
    QPainter peintre(&nouvelle);
    peintre.drawImage(0, 0, image_);
    peintre.end();
    image_ = nouvelle;
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(event->button(), event->modifiers(), event->position().toPoint());
}
