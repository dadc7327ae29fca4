// SPDX-License-Identifier: MIT
#include "controls.h"

#include "app_setup.h"
#include "frame.h"
#include "twips.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace common {

QRect control_rect(double left, double top, double width, double height, double twips_per_pixel)
{
    QRect place = twips_rect(left, top, width, height, twips_per_pixel);
    // A line has no width or height of its own: it is drawn one pixel wide at every scale.
    if (width == 0)
        place.setWidth(1);
    if (height == 0)
        place.setHeight(1);
    return place;
}

}

namespace common::detail {

QWidget *container_of(QWidget &window, const char *row, const char *container)
{
    if (!container)
        return &window;
    auto *found = window.findChild<QWidget *>(QLatin1String(container));
    // A misspelt row would leave its control at the window's corner; nothing can go on then.
    if (!found)
        qFatal("control table of %s: row \"%s\" names \"%s\", which does not exist",
            qPrintable(window.objectName()), row, container);
    return found;
}

namespace {

    void set_caption(QWidget *control, const QString &caption)
    {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(caption);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(caption);
        else if (auto *frame = qobject_cast<Frame *>(control))
            frame->setTitle(caption);
        else if (auto *box = qobject_cast<QGroupBox *>(control))
            box->setTitle(caption);
        else
            qFatal("control table: row \"%s\" gives a caption to a %s, which shows none",
                qPrintable(control->objectName()), control->metaObject()->className());
    }

}

void declare(QWidget &window, QWidget *control, const char *name, double left, double top,
    double width, double height, const Declaration &is, double twips_per_pixel)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(control_rect(left, top, width, height, twips_per_pixel));
    const char *context = window.metaObject()->className();
    if (is.caption)
        set_caption(control, control_text(context, is.caption));
    if (is.tooltip)
        control->setToolTip(control_text(context, is.tooltip));
    if (is.font.family)
        control->setFont(ui_font(QString::fromUtf8(is.font.family), is.font.points, is.font.bold));
    if (is.accessible_name)
        control->setAccessibleName(control_text(context, is.accessible_name));
    if (is.label) {
        auto *label = qobject_cast<QLabel *>(container_of(window, name, is.label));
        if (!label)
            qFatal(
                "control table: row \"%s\" is named by \"%s\", which is no label", name, is.label);
        label->setBuddy(control);
    }
}

void chain_focus(std::span<QWidget *const> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

}

namespace common {

QString control_text(const char *context, const char *text)
{
    // The row's text is the source text of the window's context (its class name), as tr() in the
    // window's own code looks it up; without a translation it comes back as it stands.
    return QCoreApplication::translate(context, text);
}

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
