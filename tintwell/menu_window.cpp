// SPDX-License-Identifier: MIT
#include "menu_window.h"

#include "common/twips.h"

#include <QMenuBar>

namespace tintwell {

MenuWindow::MenuWindow(Qt::WindowFlags flags)
    : QWidget(nullptr, flags)
    , bar(new QMenuBar(this))
    , client_area(new QWidget(this))
{
    // A desktop's global menu would take the bar out of the window and change the client area.
    bar->setNativeMenuBar(false);
    client_area->setObjectName(QStringLiteral("client"));
}

void MenuWindow::set_client_size(double width, double height, double twips_per_pixel, bool fixed)
{
    QSize size(common::twips_to_pixels(width, twips_per_pixel),
               common::twips_to_pixels(height, twips_per_pixel));
    size.rheight() += bar->sizeHint().height();
    if (fixed)
        setFixedSize(size);
    else
        resize(size);
    place_bar_and_client();
}

void MenuWindow::resizeEvent(QResizeEvent *event)
{
    place_bar_and_client();
    QWidget::resizeEvent(event);
}

void MenuWindow::place_bar_and_client()
{
    int bar_height = bar->sizeHint().height();
    bar->setGeometry(0, 0, width(), bar_height);
    client_area->setGeometry(0, bar_height, width(), std::max(0, height() - bar_height));
}

}
