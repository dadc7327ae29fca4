// SPDX-License-Identifier: MIT
#include "contrast_window.h"

#include "color_codes.h"
#include "contrast.h"
#include "passing_color.h"
#include "settings_keys.h"

#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/settings_store.h"
#include "common/status_line.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace tintwell {

namespace {

    // Client area, twips.
    constexpr double window_width = 4800;
    constexpr double window_height = 2235;

    QColor qcolor(int color)
    {
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }

    std::optional<int> color_in(const QLineEdit *box)
    {
        const std::string text = box->text().trimmed().toStdString();
        if (!is_code(text))
            return std::nullopt;
        return color_of_code(text);
    }

    QString code_text(int color) { return QString::fromStdString(color_code(color)); }

}

std::span<const common::Control<frmContrast>> frmContrast::control_table()
{
    // In the order of the Tab key.
    static constexpr common::Control<frmContrast> controls[] = {
        { common::member<&frmContrast::text_caption>, "lblContrastText", 120, 165, 1335, 255,
            { .caption = QT_TR_NOOP("&Text color:") } },
        { common::member<&frmContrast::text_box>, "txtContrastText", 1500, 120, 1335, 315,
            { .accessible_name = QT_TR_NOOP("Text color"), .label = "lblContrastText" } },
        { common::member<&frmContrast::text_dialog_button>, "cmdContrastText", 2880, 120, 375, 315,
            { .caption = QT_TR_NOOP("..."),
                .tooltip = QT_TR_NOOP("Choose the text color in the color dialog"),
                .accessible_name = QT_TR_NOOP("Choose the text color") } },
        { common::member<&frmContrast::background_caption>, "lblContrastBack", 120, 525, 1335, 255,
            { .caption = QT_TR_NOOP("&Background:") } },
        { common::member<&frmContrast::background_box>, "txtContrastBack", 1500, 480, 1335, 315,
            { .accessible_name = QT_TR_NOOP("Background color"), .label = "lblContrastBack" } },
        { common::member<&frmContrast::background_dialog_button>, "cmdContrastBack", 2880, 480, 375,
            315,
            { .caption = QT_TR_NOOP("..."),
                .tooltip = QT_TR_NOOP("Choose the background color in the color dialog"),
                .accessible_name = QT_TR_NOOP("Choose the background color") } },
        { common::member<&frmContrast::sample_label>, "lblContrastSample", 3360, 120, 1320, 675,
            { .caption = QT_TR_NOOP("The quick brown fox"),
                .accessible_name = QT_TR_NOOP("Sample") } },
        // The ratio is a status line whose name says the ratio and the grade; the grade label
        // has no name of its own, so a screen reader reads the grade it shows.
        { common::member<&frmContrast::ratio_label>, "lblContrastRatio", 120, 915, 1335, 255, {} },
        { common::member<&frmContrast::grade_label>, "lblContrastGrade", 1500, 915, 3180, 255, {} },
        // Their captions name the colour each would use.
        { common::member<&frmContrast::use_aa_button>, "cmdUseAA", 120, 1260, 2220, 375,
            { .tooltip = QT_TR_NOOP(
                  "Use the nearest text color of the same hue that reaches AA (4.5:1)") } },
        { common::member<&frmContrast::use_aaa_button>, "cmdUseAAA", 2460, 1260, 2220, 375,
            { .tooltip = QT_TR_NOOP(
                  "Use the nearest text color of the same hue that reaches AAA (7:1)") } },
        { common::member<&frmContrast::close_button>, "cmdContrastClose", 3465, 1740, 1215, 375,
            { .caption = QT_TR_NOOP("Close") } },
    };
    return controls;
}

frmContrast::frmContrast(int text_color, common::SettingsStore &settings_,
    common::DialogBackend &dialogs, double twips_per_pixel, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , dialog(std::make_unique<common::CommonDialog>(dialogs, this))
    , settings(settings_)
{
    set_up_window(twips_per_pixel);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    text_box->setText(code_text(text_color));
    bool known = false;
    int background = settings.read_setting(keys::ContrastBackground).toInt(&known);
    background_box->setText(code_text(known && background >= 0 && background <= 0xFFFFFF
            ? background
            : keys::ContrastBackground.default_value));

    connect(text_box, &QLineEdit::textChanged, this, &frmContrast::colors_edited);
    connect(background_box, &QLineEdit::textChanged, this, &frmContrast::colors_edited);
    connect(text_dialog_button, &QPushButton::clicked, this, &frmContrast::text_dialog_clicked);
    connect(background_dialog_button, &QPushButton::clicked, this,
        &frmContrast::background_dialog_clicked);
    connect(use_aa_button, &QPushButton::clicked, this, &frmContrast::use_aa_clicked);
    connect(use_aaa_button, &QPushButton::clicked, this, &frmContrast::use_aaa_clicked);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    colors_edited();
    text_box->setFocus();
}

// The window itself and the controls the table does not set.
void frmContrast::set_up_window(double twips_per_pixel)
{
    setObjectName(QStringLiteral("frmContrast"));
    setWindowTitle(tr("Contrast"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::ui_font(QStringLiteral("Tahoma"), 8.25));
    common::setup_window(*this);
    common::make_controls(*this, control_table(), twips_per_pixel);
    common::set_client_size(*this, window_width, window_height, twips_per_pixel);

    ratio_label->set_subject(
        common::control_text(metaObject()->className(), QT_TR_NOOP("Contrast ratio")));
    sample_label->setAlignment(Qt::AlignCenter);
    sample_label->setWordWrap(true);
    sample_label->setAutoFillBackground(true);
    sample_label->setFrameStyle(QFrame::Box | QFrame::Plain);
    for (QPushButton *button : { text_dialog_button, background_dialog_button, use_aa_button,
             use_aaa_button, close_button })
        button->setAutoDefault(false);
}

frmContrast::~frmContrast() = default;

void frmContrast::set_text_color(int color) { text_box->setText(code_text(color)); }

void frmContrast::colors_edited()
{
    std::optional<int> text = color_in(text_box);
    std::optional<int> background = color_in(background_box);
    aa_color.reset();
    aaa_color.reset();
    if (!text || !background) {
        grade_label->setText(tr("Type two codes such as #3366CC."));
        ratio_label->show_status(QString(), grade_label->text());
        sample_label->setPalette(palette());
        for (QPushButton *button : { use_aa_button, use_aaa_button }) {
            button->setText(button == use_aa_button ? tr("&Use for AA") : tr("U&se for AAA"));
            button->setEnabled(false);
        }
        return;
    }
    settings.write_setting(keys::ContrastBackground, QString::number(*background));
    const double ratio = contrast_ratio(*text, *background);
    // The grade in the words the wizard's translations give it.
    grade_label->setText(QCoreApplication::translate(
        "tintwell::Form2", std::string(grade_text(contrast_grade(ratio))).c_str()));
    ratio_label->show_status(QString::fromStdString(ratio_text(ratio)), grade_label->text());
    QPalette sample = sample_label->palette();
    sample.setColor(QPalette::WindowText, qcolor(*text));
    sample.setColor(QPalette::Window, qcolor(*background));
    sample_label->setPalette(sample);

    // A grade already reached needs no suggestion; one that no colour of the hue reaches says so.
    auto offer = [&](QPushButton *button, std::optional<int> &kept, double grade, const char *name,
                     const char *use) {
        if (ratio >= grade) {
            button->setText(tr("%1 reached").arg(QString::fromLatin1(name)));
            button->setEnabled(false);
            return;
        }
        kept = nearest_passing_color(*text, *background, grade);
        button->setEnabled(bool(kept));
        button->setText(kept ? tr(use).arg(code_text(*kept))
                             : tr("No color reaches %1").arg(QString::fromLatin1(name)));
    };
    offer(use_aa_button, aa_color, 4.5, "AA", QT_TR_NOOP("&Use %1 for AA"));
    offer(use_aaa_button, aaa_color, 7.0, "AAA", QT_TR_NOOP("U&se %1 for AAA"));
}

void frmContrast::use_suggestion(const std::optional<int> &color)
{
    if (!color)
        return;
    const int used = *color;
    text_box->setText(code_text(used));
    emit color_used(used);
}

void frmContrast::use_aa_clicked() { use_suggestion(aa_color); }

void frmContrast::use_aaa_clicked() { use_suggestion(aaa_color); }

void frmContrast::choose_color_for(QLineEdit *box)
{
    dialog->Color = color_in(box).value_or(0);
    if (dialog->ShowColor())
        box->setText(code_text(dialog->Color));
}

void frmContrast::text_dialog_clicked() { choose_color_for(text_box); }

void frmContrast::background_dialog_clicked() { choose_color_for(background_box); }

}
