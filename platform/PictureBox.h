#pragma once

#include <QImage>
#include <QWidget>

// A picture box with a persistent image: what is painted into it stays, and the control
// repaints itself from that image. Its drawing area is the control's size, in pixels; pixels
// can be read and set one by one. `Tag` holds a short text of the caller's. A mouse button
// pressed on the box is reported, and so is its release, which goes to the box that was pressed
// wherever the cursor then stands (the mouse stays captured).
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Sets the back colour and clears the image to it.
    void SetBackColor(const QColor& couleur);
    // Clears the image and paints `picture` at (0, 0), at its own size.
    void SetPicture(const QImage& picture);

    // Paints `source` (or the part `zoneSource` of it) into the image, stretched to `cible`.
    void PaintPicture(const QImage& source, const QRect& cible, const QRect& zoneSource = {});
    // Paints `source` at `coin`, at its own size.
    void PaintPicture(const QImage& source, const QPoint& coin);

    // The colour of one pixel of the image (white outside it), and setting one (no effect
    // outside the image).
    QRgb Point(int x, int y) const;
    void PSet(int x, int y, QRgb couleur);

    // The persistent image.
    const QImage& Image() const;
    // Shows the image as it now stands.
    void Refresh();

    QString Tag;

signals:
    // A mouse button went down or up; `position` is the cursor inside the box, in pixels.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Brings the image to the control's size, keeping what it holds.
    void AjusteImage() const;

    mutable QImage image_;
    QColor fond_ = Qt::white;
};
