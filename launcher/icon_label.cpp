// SPDX-License-Identifier: MIT
#include "icon_label.h"

#include <QIcon>
#include <QMouseEvent>

namespace launcher {

IconLabel::IconLabel(const QString &name, const QString &picture, const QString &tip,
                     QWidget *parent)
    : QLabel(parent)
{
    setObjectName(name);
    setToolTip(tip);
    setAlignment(Qt::AlignCenter);
    setPixmap(QIcon(picture).pixmap(QSize(32, 32), devicePixelRatioF()));
}

void IconLabel::mousePressEvent(QMouseEvent *event)
{
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void IconLabel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void IconLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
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
