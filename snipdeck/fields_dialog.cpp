// SPDX-License-Identifier: MIT
#include "fields_dialog.h"

#include "boxes.h"

#include "common/app_setup.h"
#include "common/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace snipdeck {

namespace {

    // Twips: a row per field, then the buttons.
    constexpr double margin = 120;
    constexpr double caption_width = 1500;
    constexpr double box_width = 3000;
    constexpr double row_height = 420;
    constexpr double control_height = 315;
    constexpr double button_width = 1215;
    constexpr double button_height = 375;

    void place(QWidget &control, double left, double top, double width, double height,
        double twips_per_pixel)
    {
        control.setGeometry(common::control_rect(left, top, width, height, twips_per_pixel));
    }

}

frmFields::frmFields(std::string code_, double twips_per_pixel, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , code(std::move(code_))
{
    setObjectName(QStringLiteral("frmFields"));
    setWindowTitle(tr("Fill in the fields"));
    setFont(common::ui_font(QStringLiteral("Tahoma"), 8.25));
    setWindowModality(Qt::WindowModal);
    const double top = add_field_rows(twips_per_pixel) + 60;
    const double width = margin + caption_width + box_width + margin;
    auto *copy_button = new QPushButton(tr("Copy"), this);
    copy_button->setObjectName(QStringLiteral("cmdCopyFilled"));
    // Enter in any box copies; on a button it works that button, Cancel too.
    copy_button->setDefault(true);
    auto *cancel_button = new QPushButton(tr("Cancel"), this);
    cancel_button->setObjectName(QStringLiteral("cmdCancelFill"));
    place(*copy_button, width - margin - 2 * button_width - 90, top, button_width, button_height,
        twips_per_pixel);
    place(*cancel_button, width - margin - button_width, top, button_width, button_height,
        twips_per_pixel);
    // QDialog rejects on Escape itself.
    connect(copy_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
    common::set_client_size(*this, width, top + button_height + margin, twips_per_pixel);
    common::setup_window(*this, common::WindowKind::dialog);
    if (!boxes.empty()) {
        boxes.front()->setFocus();
        boxes.front()->selectAll();
    }
}

// A caption and a box for each field, one row below another; gives the top of the row after.
double frmFields::add_field_rows(double twips_per_pixel)
{
    double top = margin;
    // The rows depend on the snippet, so they are made here rather than from a fixed table;
    // each box is named by the label before it.
    const std::vector<Field> fields = fields_of(code);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QString name = QString::fromStdString(fields[i].name);
        auto *caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lblField%1").arg(i + 1));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtField%1").arg(i + 1));
        box->setText(QString::fromStdString(fields[i].default_value));
        // A numbered field is "Field 1", a named one its name; the first character is the
        // access key (Qt moves between boxes whose keys are the same).
        const bool numbered = std::all_of(fields[i].name.begin(), fields[i].name.end(),
            [](char c) { return c >= '0' && c <= '9'; });
        caption->setText(numbered ? tr("Field &%1:").arg(name) : QLatin1Char('&') + name + ':');
        box->setAccessibleName(numbered ? tr("Field %1").arg(name) : name);
        caption->setBuddy(box);
        place(*caption, margin, top + 30, caption_width, control_height - 30, twips_per_pixel);
        place(*box, margin + caption_width, top, box_width, control_height, twips_per_pixel);
        boxes.push_back(box);
        top += row_height;
    }
    return top;
}

std::string frmFields::filled() const
{
    std::vector<std::string> values;
    for (const QLineEdit *box : boxes)
        values.push_back(box_utf8(*box));
    return filled_code(code, values);
}

}
