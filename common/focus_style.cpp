// SPDX-License-Identifier: MIT
#include "focus_style.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

namespace common {

QColor FocusStyle::unfocused_selection(const QPalette &colors)
{
    const QColor selection = colors.color(QPalette::Active, QPalette::Highlight);
    const QColor background = colors.color(QPalette::Active, QPalette::Base);
    auto blend = [](int a, int b) { return (a + 2 * b) / 3; };
    return QColor(blend(selection.red(), background.red()),
        blend(selection.green(), background.green()), blend(selection.blue(), background.blue()));
}

void FocusStyle::draw_focus_frame(
    QPainter &painter, const QRect &area, const QPalette &colors, int width)
{
    painter.save();
    painter.setPen(colors.color(QPalette::Active, QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    for (int ring = 0; ring < width; ++ring)
        painter.drawRect(area.adjusted(ring, ring, -1 - ring, -1 - ring));
    painter.restore();
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
    const QWidget *widget) const
{
    if (element == CE_ItemViewItem && (option->state & State_Selected)
        && qobject_cast<const QAbstractItemView *>(widget) && !widget->hasFocus()) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
            QStyleOptionViewItem faded(*item);
            const QColor row = unfocused_selection(item->palette);
            const QColor text = item->palette.color(QPalette::Active, QPalette::Text);
            for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
                faded.palette.setColor(group, QPalette::Highlight, row);
                faded.palette.setColor(group, QPalette::HighlightedText, text);
            }
            QProxyStyle::drawControl(element, &faded, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // A list or a multi-line box with the focus: its frame in the selection colour, two pixels
    // wide where the frame is.
    if (element == CE_ShapedFrame && (option->state & State_HasFocus)
        && qobject_cast<const QAbstractScrollArea *>(widget)) {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        const int width
            = frame ? std::max(1, std::min(2, frame->lineWidth + frame->midLineWidth)) : 1;
        draw_focus_frame(*painter, option->rect, option->palette, width);
    }
}

}
