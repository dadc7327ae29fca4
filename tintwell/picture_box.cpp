// SPDX-License-Identifier: MIT
#include "picture_box.h"

#include "common/common_dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tintwell {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    // The colour under the cursor follows every move, not only a drag.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void PictureBox::set_picture(const QImage &picture)
{
    shown = picture;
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
    if (shown.isNull())
        return;
    QPainter painter(this);
    QRect area = event->rect() & shown.rect();
    painter.drawImage(area.topLeft(), shown, area);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    // The pixel the point lies in, also for a fractional position.
    QPointF at = event->position();
    emit mouse_move(
        QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))));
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

}
