// SPDX-License-Identifier: MIT
#include "icon_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace launcher {

namespace {

    constexpr int icon_pixels = 32;
    // Light on the bar's dark shade, two pixels wide: seen at a glance.
    const QColor focus_ring(0xff, 0xd0, 0x60);

}

IconButton::IconButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(icon_pixels, icon_pixels));
    // The bar's picture is the whole button: no hover or pressed panel hides it.
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: none; }"));
}

void IconButton::set_picture(const QString &picture)
{
    // Rendered straight from the SVG: no image plug-in to look up before the bar shows.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(QSize(icon_pixels, icon_pixels) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(picture).render(&painter, QRectF(0, 0, icon_pixels, icon_pixels));
    painter.end();
    setIcon(QIcon(pixmap));
}

void IconButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    event->accept();
}

void IconButton::mouseMoveEvent(QMouseEvent *event)
{
    QToolButton::mouseMoveEvent(event);
    event->accept();
}

void IconButton::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
    event->accept();
}

void IconButton::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

void IconButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An X server sends each repeat of a held key as a release and a press of the same
        // moment, which Qt marks as a repeat only when it finds both already queued: the same
        // time as the last release tells the rest, so a held key starts its tool once.
        if (!event->isAutoRepeat()
            && (event->timestamp() == 0 || event->timestamp() != enter_released_at))
            animateClick();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit arrow_pressed(false);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit arrow_pressed(true);
        return;
    default:
        // Space is the button's own; Escape goes on to the bar.
        QToolButton::keyPressEvent(event);
    }
}

void IconButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enter_released_at = event->timestamp();
        return;
    }
    QToolButton::keyReleaseEvent(event);
}

void IconButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(focus_ring, 2));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
}

}
