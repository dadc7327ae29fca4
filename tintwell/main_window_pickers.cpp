// SPDX-License-Identifier: MIT
// Colours that come from tintwell's other windows: the palette, the wizard, a picture, the screen
// and the contrast checker.
#include "main_window.h"

#include "color_codes.h"
#include "color_history.h"
#include "contrast_window.h"
#include "picture_window.h"
#include "screen_picker.h"
#include "settings_keys.h"
#include "wizard_window.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/frame.h"
#include "common/message_box.h"
#include "common/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>

#include <algorithm>
#include <cerrno>

namespace tintwell {

void Form1::take_picked_color(const QString &code, int color)
{
    code_field->setText(code);
    set_swatch_color(color);
    remember(color);
}

void Form1::palette_clicked()
{
    // The dialog opens at the colour it edits, and a cancel leaves that colour as it is.
    color_dialog->Color = swatch;
    if (!color_dialog->ShowColor())
        return;
    set_code(color_code(color_dialog->Color));
    set_swatch_color(color_dialog->Color);
    remember(color_dialog->Color);
}

void Form1::wizard_clicked()
{
    hide();
    // An Exit or a close unloaded it: this opening starts afresh.
    if (!wizard || wizard->is_unloaded())
        wizard = new Form2(*this, dialogs, messages, scale);
    wizard->show();
}

void Form1::picture_clicked()
{
    hide();
    // Loaded for each opening: no picture, the start caption, an unused dialog object.
    picture_window = new frmGetFromFile(*this, dialogs, messages, scale);
    picture_window->show();
}

void Form1::pick_clicked()
{
    common::MessageBoxes boxes(messages, tr("Tintwell"), this);
    switch (screen.way()) {
    case ScreenSource::Way::grab: {
        // One pick at a time; a closed one may wait for its deletion still.
        if (pick_overlay && pick_overlay->isVisible())
            return;
        QImage shot = screen.grab();
        if (shot.isNull()) {
            boxes.show(tr("The screen could not be read."), common::MessageButtons::Ok,
                common::MessageIcon::Warning);
            return;
        }
        pick_overlay = new PickOverlay(std::move(shot), screen.desktop());
        connect(pick_overlay, &PickOverlay::picked, this, &Form1::screen_color_picked);
        pick_overlay->show();
        return;
    }
    case ScreenSource::Way::portal:
        screen.pick_through_portal([target = QPointer<Form1>(this)](std::optional<int> color) {
            if (target && color)
                target->screen_color_picked(*color);
        });
        return;
    case ScreenSource::Way::none:
        break;
    }
    boxes.show(tr("This desktop session does not allow picking a color from the screen."),
        common::MessageButtons::Ok, common::MessageIcon::Information);
}

// As a colour from the palette.
void Form1::screen_color_picked(int color)
{
    set_code(color_code(color));
    set_swatch_color(color);
    remember(color);
}

void Form1::contrast_clicked()
{
    if (!contrast_window) {
        contrast_window = new frmContrast(swatch, settings, dialogs, scale);
        connect(contrast_window, &frmContrast::color_used, this, &Form1::contrast_color_used);
    } else {
        contrast_window->set_text_color(swatch);
    }
    contrast_window->show();
    contrast_window->raise();
    contrast_window->activateWindow();
}

void Form1::contrast_color_used(int color)
{
    set_code(color_code(color));
    set_swatch_color(color);
    remember(color);
}

}
