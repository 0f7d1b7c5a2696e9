#include "CheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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
    const QRect indicateur = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect = indicateur;
    option.rect.moveTop(2);
    peintre.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    const QRect zoneTexte = rect().adjusted(indicateur.width() + marge, 0, 0, 0);
    peintre.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    peintre.drawText(zoneTexte, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
