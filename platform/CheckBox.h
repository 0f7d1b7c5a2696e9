#pragma once

#include <QCheckBox>

// A check box whose caption wraps over several lines within the control's width; a click
// anywhere on the control (caption included) toggles it.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);

    // The width the caption has beside the box.
    int CaptionWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
