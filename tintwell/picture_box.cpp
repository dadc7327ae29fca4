// SPDX-License-Identifier: MIT
#include "picture_box.h"

#include "arrow_keys.h"

#include "common/common_dialog.h"
#include "common/focus_style.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tintwell {

namespace {

    // Without a role of its own a plain widget is a filler, which a screen reader passes over.
    QAccessibleInterface *picture_accessible(const QString &class_name, QObject *object)
    {
        if (class_name == QLatin1String(PictureBox::staticMetaObject.className()))
            return new QAccessibleWidget(static_cast<PictureBox *>(object), QAccessible::Graphic);
        return nullptr;
    }

}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible_installed
        = (QAccessible::installFactory(&picture_accessible), true);
    (void)accessible_installed;
    // The colour under the cursor follows every move, not only a drag.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Picture"));
    setAccessibleDescription(tr("Move the pick point with the arrow keys (Shift: ten pixels) and "
                                "press Enter to take its color."));
}

void PictureBox::tell_color(const QString &code)
{
    const QString name
        = code.isEmpty() ? tr("Picture") : tr("Picture") + QStringLiteral(": ") + code;
    // The same name again tells a screen reader nothing.
    if (name != accessibleName())
        setAccessibleName(name);
}

void PictureBox::set_picture(const QImage &picture)
{
    shown = picture;
    key_point.reset();
    tell_color({});
    next_start = QPoint(0, 0);
    update();
}

std::optional<int> PictureBox::color_at(QPoint point) const
{
    if (!shown.valid(point))
        return std::nullopt;
    QRgb pixel = shown.pixel(point);
    return common::color_value_of(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QRect area = event->rect() & shown.rect();
    if (!shown.isNull())
        painter.drawImage(area.topLeft(), shown, area);
    if (hasFocus()) {
        // Round the part of the box its view shows: the box is the whole picture, moved under
        // the view as it scrolls.
        const QRect seen = parentWidget()
            ? rect() & QRect(mapFromParent(QPoint(0, 0)), parentWidget()->size())
            : rect();
        common::FocusStyle::draw_focus_frame(painter, seen, palette());
    }
    if (key_point) {
        // A ring around the pixel, black inside white, so it shows on any colour.
        QRect pixel(*key_point, QSize(1, 1));
        painter.setPen(Qt::black);
        painter.drawRect(pixel.adjusted(-2, -2, 1, 1));
        painter.setPen(Qt::white);
        painter.drawRect(pixel.adjusted(-3, -3, 2, 2));
    }
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    // The pixel the point lies in, also for a fractional position.
    QPointF at = event->position();
    last_mouse = QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    // The mouse takes over from the keys: the next key starts where it is.
    if (key_point) {
        key_point.reset();
        update();
    }
    next_start = last_mouse;
    emit mouse_move(last_mouse);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    bool was_pressed = pressed;
    pressed = false;
    if (was_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit click();
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (shown.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // What the title shows is taken: the pick point's pixel, or the one under the mouse.
        emit click();
        return;
    }
    std::optional<QPoint> move = arrow_move(*event);
    if (!move) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The first key shows the point where it starts; the next ones move it.
    QPoint to = key_point ? *key_point + *move : next_start;
    to = QPoint(
        std::clamp(to.x(), 0, shown.width() - 1), std::clamp(to.y(), 0, shown.height() - 1));
    key_point = to;
    update();
    emit mouse_move(to);
}

}
