// SPDX-License-Identifier: MIT
// tintwell's history strip: the colours remembered, shown, taken back, cleared and exported.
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

namespace {

    // A swatch for a history row: the colour in a thin dark frame.
    QIcon swatch_icon(int color)
    {
        QPixmap picture(16, 12);
        picture.fill(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
        QPainter painter(&picture);
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
        return QIcon(picture);
    }

}

// The history strip: a colour taken from it, the strip cleared or exported, and what counts as
// a colour to remember.
void Form1::connect_history()
{
    connect(history_list, &QListWidget::itemClicked, this, &Form1::history_chosen);
    connect(history_list, &QListWidget::itemActivated, this, &Form1::history_chosen);
    // A screen reader selects a row, with no click.
    connect(history_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QList<QListWidgetItem *> rows = history_list->selectedItems(); !rows.isEmpty())
            history_chosen(rows.front());
    });
    connect(clear_history_button, &QPushButton::clicked, this, &Form1::clear_history_clicked);
    connect(export_history_button, &QPushButton::clicked, this, &Form1::export_history_clicked);
    // A colour mixed on the sliders counts once the slider is let go, not at each step a drag
    // passes; one set from the keyboard counts when it is copied.
    for (QSlider *slider : { red_slider, green_slider, blue_slider })
        connect(slider, &QSlider::sliderReleased, this, [this] { remember(swatch); });
}

void Form1::remember(int color)
{
    if (!history.empty() && history.front() == color)
        return;
    remember_color(history, color);
    settings.write_setting(keys::History, QString::fromStdString(history_text(history)));
    show_history();
}

void Form1::show_history()
{
    history_list->clear();
    for (std::int32_t color : history) {
        auto *item = new QListWidgetItem(
            swatch_icon(color), QString::fromStdString(color_code(color)), history_list);
        item->setData(Qt::UserRole, color);
    }
    clear_history_button->setEnabled(!history.empty());
    export_history_button->setEnabled(!history.empty());
}

// Made the colour as one from the palette is, without moving it up: the list stays as the user
// sees it until a copy.
void Form1::history_chosen(QListWidgetItem *item)
{
    if (!item)
        return;
    int color = item->data(Qt::UserRole).toInt();
    set_code(color_code(color));
    set_swatch_color(color);
}

void Form1::clear_history_clicked()
{
    history.clear();
    settings.write_setting(keys::History, QString());
    show_history();
    // The button that had the focus is now disabled.
    history_list->setFocus();
}

void Form1::export_history_clicked()
{
    if (!export_dialog->ShowSave())
        return;
    QString name = export_dialog->FileName;
    // A name without an extension takes the chosen filter's, as a save dialog's user expects.
    if (QFileInfo(name).suffix().isEmpty())
        name += export_dialog->FilterIndex == 2 ? QStringLiteral(".css") : QStringLiteral(".gpl");
    const std::string path = QFile::encodeName(name).toStdString();
    const common::Status written
        = export_history(path, history, history_file_form(path, export_dialog->FilterIndex));
    if (written.failed())
        common::MessageBoxes(messages, tr("Tintwell"), this)
            .show(tr("The history was not saved.\n%1: %2")
                      .arg(name, QString::fromLocal8Bit(written.reason)),
                common::MessageButtons::Ok, common::MessageIcon::Warning);
}

}
