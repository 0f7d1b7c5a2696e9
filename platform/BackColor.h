#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The colours of a control.

// Fills the control's whole background with one colour.
inline void SetBackColor(QWidget* control, const QColor& colour)
{
    control->setAutoFillBackground(true);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
}

// The colour of the control's text (a label's, a text box's).
inline void SetForeColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}
