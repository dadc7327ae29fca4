// SPDX-License-Identifier: MIT
#include "controls.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace common::detail {

QWidget *container_of(QWidget &window, const char *row, const char *container)
{
    if (!container)
        return &window;
    auto *found = window.findChild<QWidget *>(QLatin1String(container));
    // A misspelt row would leave its control at the window's corner; nothing can go on then.
    if (!found)
        qFatal("control table of %s: row \"%s\" names the container \"%s\", which does not exist",
            qPrintable(window.objectName()), row, container);
    return found;
}

void name_and_place(QWidget *control, const char *name, double left, double top, double width,
    double height, double twips_per_pixel)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twips_rect(left, top, width, height, twips_per_pixel));
}

}

namespace common {

void move_to(QWidget &window, double left, double top, double twips_per_pixel)
{
    window.move(twips_to_pixels(left, twips_per_pixel), twips_to_pixels(top, twips_per_pixel));
}

void move_client_to(QWidget &window, double left, double top, double twips_per_pixel)
{
    // setGeometry, not move: before the window exists Qt takes a move as the frame's place,
    // and a window manager then puts the client area below its title bar.
    QRect client(
        QPoint(twips_to_pixels(left, twips_per_pixel), twips_to_pixels(top, twips_per_pixel)),
        window.size());
    // Never off-screen: a place meant for a larger screen is pulled back onto this one.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect room = screen->availableGeometry();
        client.moveLeft(
            std::max(room.left(), std::min(client.left(), room.right() + 1 - client.width())));
        client.moveTop(
            std::max(room.top(), std::min(client.top(), room.bottom() + 1 - client.height())));
    }
    window.setGeometry(client);
}

void set_client_size(
    QWidget &window, double width, double height, double twips_per_pixel, bool fixed)
{
    QSize size(twips_to_pixels(width, twips_per_pixel), twips_to_pixels(height, twips_per_pixel));
    if (fixed)
        window.setFixedSize(size);
    else
        window.resize(size);
}

}
