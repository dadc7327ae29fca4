// SPDX-License-Identifier: MIT
#include "picture_window.h"

#include "common/twips.h"

#include <QCloseEvent>

namespace tintwell {

namespace {

// Client area, twips.
constexpr double window_width = 8910;
constexpr double window_height = 5145;

}

frmGetFromFile::frmGetFromFile(QWidget &main_window)
    : QWidget(nullptr, Qt::Window)
    , main_window(main_window)
{
    setObjectName(QStringLiteral("frmGetFromFile"));
    setWindowTitle(QStringLiteral("Get color from a picture"));
    setAttribute(Qt::WA_DeleteOnClose);
    double tpp = common::screen_twips_per_pixel();
    resize(common::twips_to_pixels(window_width, tpp),
           common::twips_to_pixels(window_height, tpp));
}

void frmGetFromFile::closeEvent(QCloseEvent *event)
{
    main_window.show();
    event->accept();
}

}
