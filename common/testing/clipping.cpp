// SPDX-License-Identifier: MIT
#include "clipping.h"

#include "common/frame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace common::testing {

namespace {

    QString shown(QString caption)
    {
        caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        caption.remove(QLatin1Char('&'));
        caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return caption;
    }

}

QStringList clipped_captions(const QWidget &window)
{
    QStringList clipped;
    auto check = [&clipped](const QWidget *control, int needed, int has) {
        if (needed > has)
            clipped << QStringLiteral("%1: needs %2 px, has %3 px")
                           .arg(control->objectName())
                           .arg(needed)
                           .arg(has);
    };
    auto check_height = [&clipped](const QWidget *control, int needed, int has) {
        if (needed > has)
            clipped << QStringLiteral("%1: needs %2 px of height, has %3 px")
                           .arg(control->objectName())
                           .arg(needed)
                           .arg(has);
    };
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (auto *button = qobject_cast<const QPushButton *>(control)) {
            // The text and the bevel's margins; a push button's own size hint adds a minimum
            // width that has nothing to do with its caption.
            const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            check(button, button->fontMetrics().horizontalAdvance(shown(button->text())) + margin,
                button->width());
        } else if (auto *box = qobject_cast<const QAbstractButton *>(control); box
                   && (qobject_cast<const QCheckBox *>(box)
                       || qobject_cast<const QRadioButton *>(box))) {
            // The room the style leaves for the text beside the indicator.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const bool is_check = qobject_cast<const QCheckBox *>(box);
            QRect text_room = box->style()->subElementRect(
                is_check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
                box);
            check(box, box->fontMetrics().horizontalAdvance(shown(box->text())), text_room.width());
            // Its line of text and its indicator, whole, from top to foot.
            const int indicator = box->style()->pixelMetric(
                is_check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight,
                &option, box);
            if (box->height() < std::max(box->fontMetrics().height(), indicator))
                clipped << QStringLiteral("%1: needs %2 px high, has %3 px")
                               .arg(box->objectName())
                               .arg(std::max(box->fontMetrics().height(), indicator))
                               .arg(box->height());
        } else if (auto *label = qobject_cast<const QLabel *>(control)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QFontMetrics metrics = label->fontMetrics();
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                // Wrapped at the label's width, the lines must fit its height.
                const QRect wrapped = metrics.boundingRect(
                    room, int(label->alignment()) | Qt::TextWordWrap, label->text());
                check_height(label, wrapped.height(), room.height());
                continue;
            }
            int widest = 0;
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            for (const QString &line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            check(label, widest, label->width());
            if (lines.size() > 1)
                check_height(label, int(lines.size()) * metrics.lineSpacing(), room.height());
        } else if (auto *frame = qobject_cast<const Frame *>(control)) {
            if (!frame->title().isEmpty())
                check(frame, frame->caption_gap().right() + 1, frame->width());
        }
    }
    return clipped;
}

}
