// SPDX-License-Identifier: MIT
#include "frame.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

namespace common {

namespace {

    // Between the frame's left edge and its caption, in pixels.
    constexpr int caption_indent = 8;
    constexpr int caption_padding = 2;

    QString shown_text(const QString &caption)
    {
        // "&&" shows one "&"; a single "&" only marks the access key.
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
                ++i;
            text += caption[i];
        }
        return text;
    }

    // The frame is painted, so nothing of the toolkit knows its caption: a screen reader is
    // told of a group named by it, and reads the question before the options that answer it.
    class FrameAccessible : public QAccessibleWidget {
    public:
        explicit FrameAccessible(Frame *frame)
            : QAccessibleWidget(frame, QAccessible::Grouping)
        {
        }

        QString text(QAccessible::Text which) const override
        {
            if (which != QAccessible::Name || !widget()->accessibleName().isEmpty())
                return QAccessibleWidget::text(which);
            const auto *frame = static_cast<const Frame *>(widget());
            if (!frame->title().isEmpty())
                return shown_text(frame->title());
            // A check box standing in the caption's place names the group.
            if (auto *button = qobject_cast<const QAbstractButton *>(frame->caption_widget()))
                return shown_text(button->text());
            return {};
        }
    };

    QAccessibleInterface *frame_accessible(const QString &class_name, QObject *object)
    {
        if (class_name == QLatin1String(Frame::staticMetaObject.className()))
            return new FrameAccessible(static_cast<Frame *>(object));
        return nullptr;
    }

}

Frame::Frame(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible_installed = (QAccessible::installFactory(&frame_accessible), true);
    (void)accessible_installed;
}

void Frame::setTitle(const QString &text)
{
    caption = text;
    update();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void Frame::set_caption_control(QWidget *control)
{
    caption_control = control;
    update();
}

int Frame::line_y() const { return fontMetrics().height() / 2; }

QRect Frame::caption_gap() const
{
    if (caption_control) {
        QRect place = caption_control->geometry();
        int width = std::min(place.width(), caption_control->sizeHint().width());
        return QRect(place.left(), 0, width, std::max(1, fontMetrics().height()));
    }
    if (caption.isEmpty())
        return {};
    int width = fontMetrics().horizontalAdvance(shown_text(caption)) + 2 * caption_padding;
    return QRect(caption_indent - caption_padding, 0, width, fontMetrics().height());
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colors = palette();
    int y = line_y();
    QRect box(0, y, width() - 1, height() - y - 1);
    QRect gap = caption_gap();

    // Etched: a shadow line with a light line one pixel below and right of it.
    auto draw_box = [&](QRect r, const QColor &color) {
        painter.setPen(color);
        if (gap.isEmpty()) {
            painter.drawLine(r.topLeft(), r.topRight());
        } else {
            painter.drawLine(r.topLeft(), QPoint(std::max(r.left(), gap.left() - 1), r.top()));
            painter.drawLine(QPoint(std::min(r.right(), gap.right() + 1), r.top()), r.topRight());
        }
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    draw_box(box.adjusted(0, 0, -1, -1), colors.color(QPalette::Mid));
    draw_box(box.adjusted(1, 1, 0, 0), colors.color(QPalette::Light));

    if (!caption.isEmpty() && !caption_control) {
        painter.setPen(colors.color(
            isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        QRect text_place(caption_indent, 0, gap.width(), fontMetrics().height());
        style()->drawItemText(&painter, text_place,
            Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, colors, isEnabled(), caption);
    }
}

}
