// SPDX-License-Identifier: MIT
#include "wizard_window.h"

#include "common/twips.h"

#include <QCloseEvent>

namespace tintwell {

namespace {

// Client area, twips.
constexpr double window_width = 3615;
constexpr double window_height = 2970;

}

Form2::Form2(QWidget &main_window)
    : QWidget(nullptr,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , main_window(main_window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Color Wizard"));
    setAttribute(Qt::WA_DeleteOnClose);
    double tpp = common::screen_twips_per_pixel();
    setFixedSize(common::twips_to_pixels(window_width, tpp),
                 common::twips_to_pixels(window_height, tpp));
}

void Form2::closeEvent(QCloseEvent *event)
{
    main_window.show();
    event->accept();
}

}
