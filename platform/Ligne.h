#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// A line control: a one-pixel line from (X1, Y1) to (X2, Y2) in its parent's pixels.
class Ligne : public QWidget
{
    Q_OBJECT

public:
    Ligne(const QLine& ligne, const QColor& couleur, QWidget* parent = nullptr);

    const QLine& Points() const { return ligne_; }
    // Moves the line's ends.
    void SetPoints(const QLine& ligne);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine ligne_;
    QColor couleur_;
};
