// SPDX-License-Identifier: MIT
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace common {

double screen_twips_per_pixel()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? twips_per_inch / dpi : 15.0;
}

int twips_to_pixels(double twips, double twips_per_pixel)
{
    // nearbyint rounds half to even in the default rounding mode.
    return int(std::nearbyint(twips / twips_per_pixel));
}

double pixels_to_twips(double pixels, double twips_per_pixel)
{
    return pixels * twips_per_pixel;
}

QRect twips_rect(double left, double top, double width, double height, double twips_per_pixel)
{
    return QRect(twips_to_pixels(left, twips_per_pixel), twips_to_pixels(top, twips_per_pixel),
                 twips_to_pixels(width, twips_per_pixel),
                 twips_to_pixels(height, twips_per_pixel));
}

void place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(twips_rect(left, top, width, height, screen_twips_per_pixel()));
}

void place_controls(QWidget *window, std::span<const ControlPlace> places, double width,
                    double height)
{
    const double per_pixel = screen_twips_per_pixel();
    for (const ControlPlace &p : places) {
        auto *control = window->findChild<QWidget *>(QLatin1String(p.name));
        Q_ASSERT_X(control, "place_controls", p.name);
        if (control)
            control->setGeometry(twips_rect(p.left, p.top, p.width, p.height, per_pixel));
    }
    window->setFixedSize(twips_to_pixels(width, per_pixel), twips_to_pixels(height, per_pixel));
}

}
