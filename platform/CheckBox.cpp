#include "CheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

namespace {
// Room between the box and its caption.
constexpr int marge = 6;
} // namespace

int CheckBox::CaptionWidth() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return width() - style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this).width() -
           marge;
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect boite = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Two pixels down, unless the control is too low to hold the whole box there.
    boite.moveTop(std::clamp(height() - boite.height(), 0, 2));
    option.rect = boite;
    peintre.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    // The caption's first line stands level with the box, whatever the caption's size (a caption
    // shrunk to fit its line is lower than the box); a longer caption starts higher if it must,
    // to end within the control.
    QRect zoneTexte = rect().adjusted(boite.width() + marge, 0, 0, 0);
    const QFontMetrics mesures = fontMetrics();
    const int hauteurTexte =
        mesures.boundingRect(zoneTexte, Qt::AlignLeft | Qt::TextWordWrap, text()).height();
    const int haut = boite.top() + (boite.height() - mesures.height()) / 2;
    zoneTexte.setTop(std::max(0, std::min(haut, height() - hauteurTexte)));
    peintre.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    peintre.drawText(zoneTexte, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
