// SPDX-License-Identifier: MIT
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

#include <algorithm>
#include <cerrno>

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

namespace tintwell {

namespace {

    // Client area, twips: the design's 4590 x 4650, below it the strip of the screen picker
    // and the copy form, and below that the history's.
    constexpr double window_width = 4590;
    constexpr double window_height = 4650 + 480 + 2955;

    const char *const history_filter
        = "GIMP palette (*.gpl)|*.gpl|CSS custom properties (*.css)|*.css";

    constexpr int flags_custom_colors_open = 2;

    constexpr common::Font control_font { "Tahoma", 8.25 };
    // The one button that keeps the window's own face.
    constexpr common::Font window_face { "MS Sans Serif", 8.25 };

    void set_steps(QSlider *slider)
    {
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(0, 5);
        slider->setSingleStep(1);
        // A click on the track moves one step towards it.
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
    }

}

// Twips, inside a frame relative to the frame.
namespace {

    // The replacement makes a name win over every form: the list says so.
    constexpr const char *format_tip = QT_TRANSLATE_NOOP("tintwell::Form1",
        "The form in which Copy Color gives a color code; a color name is copied as it stands, "
        "and with “Replace colors with symbolic analogues” ticked, a color that has a name is "
        "copied as its name in every form.");

}

std::span<const common::Control<Form1>> Form1::control_table()
{
    static constexpr common::Control<Form1> rows[] = {
        { common::member<&Form1::red_caption>, "Label4", 120, 120, 735, 375,
            { .caption = QT_TR_NOOP("Red"), .font = control_font } },
        { common::member<&Form1::red_slider>, "Slider3", 840, 120, 1575, 375,
            { .accessible_name = QT_TR_NOOP("Red") } },
        { common::member<&Form1::green_caption>, "Label2", 120, 600, 735, 375,
            { .caption = QT_TR_NOOP("Green"), .font = control_font } },
        { common::member<&Form1::green_slider>, "Slider1", 840, 600, 1575, 375,
            { .accessible_name = QT_TR_NOOP("Green") } },
        { common::member<&Form1::blue_caption>, "Label3", 120, 1080, 735, 375,
            { .caption = QT_TR_NOOP("Blue"), .font = control_font } },
        { common::member<&Form1::blue_slider>, "Slider2", 840, 1080, 1575, 375,
            { .accessible_name = QT_TR_NOOP("Blue") } },
        { common::member<&Form1::code_field>, "Text1", 2640, 120, 1815, 495,
            { .tooltip = QT_TR_NOOP("Here's your color code."),
                .font = { "Fixedsys", 9.75 },
                .accessible_name = QT_TR_NOOP("Color code") } },
        { common::member<&Form1::swatch_label>, "Label5", 2640, 720, 1815, 495,
            { .tooltip = QT_TR_NOOP("Here's your color."),
                .accessible_name = QT_TR_NOOP("Color swatch") } },
        { common::member<&Form1::buttons_frame>, "fraButtons", 120, 1545, 4368, 1740 },
        { common::member<&Form1::palette_button>, "Command3", 300, 225, 1815, 375,
            { .container = "fraButtons",
                .caption = QT_TR_NOOP("Palette..."),
                .tooltip = QT_TR_NOOP("Choose a color from palette."),
                .font = control_font } },
        { common::member<&Form1::wizard_button>, "Command4", 2115, 225, 1815, 375,
            { .container = "fraButtons",
                .caption = QT_TR_NOOP("Wizard..."),
                .tooltip
                = QT_TR_NOOP("Choose background color, text and links color and save the result "
                             "to a file or copy to clipboard."),
                .font = window_face } },
        { common::member<&Form1::picture_button>, "cmdFromFile", 300, 690, 3630, 390,
            { .container = "fraButtons",
                .caption = QT_TR_NOOP("Get color from file or clipboard..."),
                .font = control_font } },
        { common::member<&Form1::copy_button>, "Command1", 300, 1185, 1815, 375,
            { .container = "fraButtons",
                .caption = QT_TR_NOOP("Copy Color"),
                .tooltip = QT_TR_NOOP("Copy the selected color to clipboard."),
                .font = control_font } },
        { common::member<&Form1::copy_exit_button>, "Command2", 2115, 1185, 1815, 375,
            { .container = "fraButtons",
                .caption = QT_TR_NOOP("Copy && Exit"),
                .tooltip = QT_TR_NOOP("Copy the selected color to clipboard and exit the program."),
                .font = control_font } },
        { common::member<&Form1::replacement_frame>, "Frame1", 120, 3360, 4368, 1200 },
        { common::member<&Form1::replace_box>, "Check1", 128, 0, 3856, 272,
            { .container = "Frame1",
                .caption = QT_TR_NOOP("Replace colors with symbolic analogues"),
                .font = control_font } },
        { common::member<&Form1::simple_option>, "optSimple", 120, 384, 4112, 272,
            { .container = "Frame1",
                .caption = QT_TR_NOOP("Simple replacement (#FF0000 = red)"),
                .font = control_font } },
        { common::member<&Form1::advanced_option>, "optAdvanced", 120, 768, 4112, 272,
            { .container = "Frame1",
                .caption = QT_TR_NOOP("Advanced replacement (#E6E6FA = lavender)"),
                .font = control_font } },
        // The strip below the design.
        { common::member<&Form1::pick_button>, "cmdPickScreen", 120, 4680, 1815, 375,
            { .caption = QT_TR_NOOP("Pick from &screen"),
                .tooltip
                = QT_TR_NOOP("Take a color from anywhere on the screen: click a pixel, or press "
                             "Escape to cancel."),
                .font = control_font } },
        { common::member<&Form1::format_caption>, "lblFormat", 1920, 4740, 720, 255,
            { .caption = QT_TR_NOOP("&Format:"), .font = control_font } },
        { common::member<&Form1::format_box>, "cboFormat", 2640, 4680, 1815, 375,
            { .tooltip = format_tip,
                .font = control_font,
                .accessible_name = QT_TR_NOOP("Format"),
                .label = "lblFormat" } },
        // The history strip: the colours copied or picked last, newest first.
        { common::member<&Form1::history_caption>, "lblHistory", 120, 5220, 1110, 255,
            { .caption = QT_TR_NOOP("&History:"), .font = control_font } },
        { common::member<&Form1::contrast_button>, "cmdContrast", 1260, 5160, 1110, 375,
            { .caption = QT_TR_NOOP("Co&ntrast..."),
                .tooltip
                = QT_TR_NOOP("Check the contrast of this color with another, with the nearest "
                             "colors that pass."),
                .font = control_font } },
        { common::member<&Form1::clear_history_button>, "cmdClearHistory", 2400, 5160, 960, 375,
            { .caption = QT_TR_NOOP("C&lear"),
                .tooltip = QT_TR_NOOP("Forget the colors of the history."),
                .font = control_font } },
        { common::member<&Form1::export_history_button>, "cmdExportHistory", 3390, 5160, 1065, 375,
            { .caption = QT_TR_NOOP("&Export..."),
                .tooltip
                = QT_TR_NOOP("Save the history as a GIMP palette or as CSS custom properties."),
                .font = control_font } },
        { common::member<&Form1::history_list>, "lstHistory", 120, 5610, 4335, 2355,
            { .tooltip
                = QT_TR_NOOP("The colors copied or picked last, newest first: a click or Enter "
                             "makes one the color."),
                .font = control_font,
                .accessible_name = QT_TR_NOOP("History"),
                .label = "lblHistory" } },
    };
    return rows;
}

Form1::Form1(common::SettingsStore &settings_store, common::DialogBackend &dialog_backend,
    common::MessageBackend &message_backend, ScreenSource &screen_source,
    QString application_folder, double twips_per_pixel, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , color_dialog(std::make_unique<common::CommonDialog>(dialog_backend, this))
    , export_dialog(std::make_unique<common::CommonDialog>(dialog_backend, this))
    , settings(settings_store)
    , dialogs(dialog_backend)
    , messages(message_backend)
    , screen(screen_source)
    , folder(std::move(application_folder))
    , scale(twips_per_pixel)
{
    set_up_window(scale);
    set_up_controls();

    connect_mixing();
    connect(palette_button, &QPushButton::clicked, this, &Form1::palette_clicked);
    connect(wizard_button, &QPushButton::clicked, this, &Form1::wizard_clicked);
    connect(picture_button, &QPushButton::clicked, this, &Form1::picture_clicked);
    connect(copy_button, &QPushButton::clicked, this, &Form1::copy_clicked);
    connect(copy_exit_button, &QPushButton::clicked, this, &Form1::copy_exit_clicked);
    // On the state, however it changed: a click, a key, an accessibility action or the load. An
    // option that becomes selected runs the behaviour; the one cleared by it runs nothing.
    connect(replace_box, &QCheckBox::toggled, this, &Form1::replace_clicked);
    for (QRadioButton *option : { simple_option, advanced_option })
        connect(option, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected)
                option_clicked();
        });
    connect(pick_button, &QPushButton::clicked, this, &Form1::pick_clicked);
    connect(contrast_button, &QPushButton::clicked, this, &Form1::contrast_clicked);
    connect_history();

    Form_Load();
    connect(format_box, &QComboBox::currentIndexChanged, this, &Form1::format_chosen);
}

// The sliders and the code box, each following the other.
void Form1::connect_mixing()
{
    connect(red_slider, &QSlider::valueChanged, this, &Form1::red_moved);
    connect(green_slider, &QSlider::valueChanged, this, &Form1::green_moved);
    connect(blue_slider, &QSlider::valueChanged, this, &Form1::blue_moved);
    connect(code_field, &QLineEdit::textChanged, this, &Form1::code_changed);
    connect(code_field, &QLineEdit::textChanged, this, &Form1::show_format_note);
}

// The window itself: its name, title, font, controls and size.
void Form1::set_up_window(double twips_per_pixel)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Tintwell"));
    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, control_table(), twips_per_pixel);
    common::set_client_size(*this, window_width, window_height, twips_per_pixel);
}

void Form1::set_up_controls()
{
    for (QLabel *caption : { red_caption, green_caption, blue_caption })
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QSlider *slider : { red_slider, green_slider, blue_slider })
        set_steps(slider);

    code_field->setText(QStringLiteral("Text1"));
    QPalette field_palette = code_field->palette();
    field_palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    code_field->setPalette(field_palette);

    swatch_label->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch_label->setLineWidth(1);
    swatch_label->setAutoFillBackground(true);
    set_swatch_color(0);

    // It stands on the frame's top edge in the place of a caption: the line is left out behind
    // its box and text only.
    replacement_frame->set_caption_control(replace_box);
    replace_box->setChecked(true);
    simple_option->setChecked(true);

    format_caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (CodeForm form : code_forms)
        format_box->addItem(QString::fromLatin1(code_form_caption(form)));

    history_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Swatches with their codes, in rows that wrap; the arrow keys move between them.
    history_list->setViewMode(QListView::ListMode);
    history_list->setFlow(QListView::LeftToRight);
    history_list->setWrapping(true);
    history_list->setResizeMode(QListView::Adjust);
    history_list->setTextElideMode(Qt::ElideNone);
    history_list->setIconSize(QSize(16, 12));
    // Three to a row, eight rows: the whole history shows without scrolling. The frame is not
    // measured yet here, so room is left for the widest a style draws.
    const QFontMetrics metrics(history_list->font());
    const int room = history_list->width() - 6
        - history_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    history_list->setGridSize(QSize(room / 3, std::max(metrics.height(), 12) + 4));
    history_list->setSelectionMode(QAbstractItemView::SingleSelection);
    export_dialog->Filter = QString::fromLatin1(history_filter);
}

Form1::~Form1()
{
    delete wizard.data();
    delete picture_window.data();
    delete pick_overlay.data();
    delete contrast_window.data();
}

void Form1::Form_Load()
{
    common::Result<ColorTable> read
        = load_color_table(QFile::encodeName(folder + QStringLiteral("/colors.txt")).toStdString());
    const common::Status status = read.status();
    table = std::move(read).value_or({});
    // A missing list is no fault (the names stay empty); one that is there but unusable is told.
    if (status.failed() && status.error != ENOENT)
        common::MessageBoxes(messages, tr("Tintwell"), this)
            .show(tr("The color names were not read.\n%1")
                      .arg(QString::fromLocal8Bit(status.message())),
                common::MessageButtons::Ok, common::MessageIcon::Warning);
    color_dialog->Flags = flags_custom_colors_open;
    wizard = new Form2(*this, dialogs, messages, scale);

    // A stored value that does not convert leaves its control as it starts; the store's
    // readers fall back to the defaults, which are the start states.
    set_option(simple_option, settings.read_boolean(keys::optSimple));
    set_option(advanced_option, settings.read_boolean(keys::optAdvanced));
    int check = settings.read_small_integer(keys::Check1);
    // Only clear and ticked are states a user can give the box; a change of state runs its
    // click behaviour (through toggled).
    if (check == 0 || check == 1)
        replace_box->setChecked(check == 1);
    int form = settings.read_small_integer(keys::Format);
    format_box->setCurrentIndex(form >= 0 && form < format_box->count() ? form : 0);

    red = green = blue = "00";
    set_code("#" + red + green + blue);

    history = parse_history(settings.read_setting(keys::History).toStdString());
    show_history();
}

// Selecting an option runs its click behaviour (through toggled), as a user's click would;
// clearing one runs nothing.
void Form1::set_option(QRadioButton *option, bool selected)
{
    if (selected == option->isChecked())
        return;
    if (selected) {
        option->setChecked(true);
    } else {
        // An exclusive button cannot be cleared directly.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (!program_ended)
        Form_QueryUnload();
    event->accept();
}

void Form1::Form_QueryUnload()
{
    if (wizard)
        wizard->close();
    if (picture_window)
        picture_window->close();
    if (pick_overlay)
        pick_overlay->close();
    if (contrast_window)
        contrast_window->close();
    settings.write_setting(keys::Check1, common::check_box_text(replace_box->isChecked()));
    settings.write_setting(keys::optSimple, common::boolean_text(simple_option->isChecked()));
    settings.write_setting(keys::optAdvanced, common::boolean_text(advanced_option->isChecked()));
}

void Form1::set_swatch_color(int color)
{
    swatch = color;
    QPalette palette = swatch_label->palette();
    palette.setColor(
        QPalette::Window, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    swatch_label->setPalette(palette);
}

void Form1::display_color()
{
    set_swatch_color(step_value(red) + 256 * step_value(green) + 65536 * step_value(blue));
}

void Form1::set_code(const std::string &code) { code_field->setText(QString::fromStdString(code)); }

void Form1::red_moved(int position) { slider_moved(red, position); }

void Form1::green_moved(int position) { slider_moved(green, position); }

void Form1::blue_moved(int position) { slider_moved(blue, position); }

void Form1::slider_moved(std::string &pair, int position)
{
    pair = std::string(step_pair(position));
    set_code("#" + red + green + blue);
    display_color();
}

void Form1::code_changed() { change_handling.run(*this); }

CodeForm Form1::chosen_form() const
{
    int index = format_box->currentIndex();
    return index >= 0 && index < int(std::size(code_forms)) ? code_forms[index] : CodeForm::hex;
}

void Form1::copy_clicked()
{
    common::copy_text(
        QString::fromStdString(copied_text(code_field->text().toStdString(), chosen_form())));
    remember(swatch);
}

void Form1::copy_exit_clicked()
{
    copy_clicked();
    program_ended = true;
    emit ended();
}

void Form1::format_chosen(int index)
{
    // Kept at once: "Copy && Exit" ends the program without the closing steps.
    settings.write_setting(keys::Format, QString::number(index));
}

void Form1::replace_clicked()
{
    bool ticked = replace_box->isChecked();
    advanced_option->setEnabled(ticked);
    simple_option->setEnabled(ticked);
    if (ticked)
        code_changed();
    else
        set_code(color_code(swatch));
    show_format_note();
}

// The Format list says where the replacement makes a name win over the chosen form now: in
// its entries' tips and in what a screen reader hears of it; its own tip says when that is.
void Form1::show_format_note()
{
    QString note = tr(format_tip);
    std::string field = code_field->text().toStdString();
    if (replace_box->isChecked() && !field.empty() && !is_code(field))
        note += QLatin1Char(' ') + tr("Now: “%1”.").arg(QString::fromStdString(field));
    format_box->setAccessibleDescription(note);
    for (int k = 0; k < format_box->count(); ++k)
        format_box->setItemData(k, note, Qt::ToolTipRole);
}

void Form1::option_clicked()
{
    // The empty text makes the handling run on the code even when the field held it already.
    set_code("");
    set_code(color_code(swatch));
}

bool Form1::replacement_on() const { return replace_box->isChecked(); }

bool Form1::simple_selected() const { return simple_option->isChecked(); }

bool Form1::advanced_selected() const { return advanced_option->isChecked(); }

std::string Form1::text() const { return code_field->text().toStdString(); }

void Form1::set_text(const std::string &text) { set_code(text); }

void Form1::set_swatch(std::int32_t color) { set_swatch_color(color); }

}
