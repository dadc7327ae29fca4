// SPDX-License-Identifier: MIT
#include "icon_label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace launcher {

IconLabel::IconLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void IconLabel::set_picture(const QString &picture)
{
    // Rendered straight from the SVG: no image plug-in to look up before the bar shows.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(QSize(32, 32) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(picture).render(&painter, QRectF(0, 0, 32, 32));
    painter.end();
    setPixmap(pixmap);
}

void IconLabel::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void IconLabel::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

void IconLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    bool click = pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}

void IconLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is no click of its own.
    pressed = false;
    event->accept();
}

}
