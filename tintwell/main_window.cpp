// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "color_codes.h"
#include "picture_window.h"
#include "settings_keys.h"
#include "wizard_window.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/frame.h"
#include "common/message_box.h"
#include "common/settings_store.h"

#include <cerrno>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace tintwell {

namespace {

    // Client area, twips.
    constexpr double window_width = 4590;
    constexpr double window_height = 4650;

    // Twips, inside a frame relative to the frame.
    constexpr common::Control<Form1> controls[] = {
        { common::member<&Form1::Label4>, "Label4", 120, 120, 735, 375 },
        { common::member<&Form1::Slider3>, "Slider3", 840, 120, 1575, 375 },
        { common::member<&Form1::Label2>, "Label2", 120, 600, 735, 375 },
        { common::member<&Form1::Slider1>, "Slider1", 840, 600, 1575, 375 },
        { common::member<&Form1::Label3>, "Label3", 120, 1080, 735, 375 },
        { common::member<&Form1::Slider2>, "Slider2", 840, 1080, 1575, 375 },
        { common::member<&Form1::Text1>, "Text1", 2640, 120, 1815, 495 },
        { common::member<&Form1::Label5>, "Label5", 2640, 720, 1815, 495 },
        { common::member<&Form1::fraButtons>, "fraButtons", 120, 1545, 4368, 1740 },
        { common::member<&Form1::Command3>, "Command3", 300, 225, 1815, 375, "fraButtons" },
        { common::member<&Form1::Command4>, "Command4", 2115, 225, 1815, 375, "fraButtons" },
        { common::member<&Form1::cmdFromFile>, "cmdFromFile", 300, 690, 3630, 390, "fraButtons" },
        { common::member<&Form1::Command1>, "Command1", 300, 1185, 1815, 375, "fraButtons" },
        { common::member<&Form1::Command2>, "Command2", 2115, 1185, 1815, 375, "fraButtons" },
        { common::member<&Form1::Frame1>, "Frame1", 120, 3360, 4368, 1200 },
        { common::member<&Form1::Check1>, "Check1", 128, 0, 3856, 272, "Frame1" },
        { common::member<&Form1::optSimple>, "optSimple", 120, 384, 4112, 272, "Frame1" },
        { common::member<&Form1::optAdvanced>, "optAdvanced", 120, 768, 4112, 272, "Frame1" },
    };

    constexpr int flags_custom_colors_open = 2;

    QFont control_font() { return common::ui_font(QStringLiteral("Tahoma"), 8.25); }

    void set_caption(QAbstractButton *control, const char *caption, const char *tip = nullptr)
    {
        control->setText(QString::fromLatin1(caption));
        control->setFont(control_font());
        if (tip)
            control->setToolTip(QString::fromLatin1(tip));
    }

    void set_caption(QLabel *label, const char *caption)
    {
        label->setText(QString::fromLatin1(caption));
        label->setFont(control_font());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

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

Form1::Form1(common::SettingsStore &settings, common::DialogBackend &dialogs,
    common::MessageBackend &messages, QString application_folder, double twips_per_pixel,
    QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
    , CommonDialog1(std::make_unique<common::CommonDialog>(dialogs, this))
    , settings(settings)
    , dialogs(dialogs)
    , messages(messages)
    , application_folder(std::move(application_folder))
    , twips_per_pixel(twips_per_pixel)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tintwell"));
    setFont(common::window_font());
    common::setup_window(*this);
    common::make_controls(*this, controls, twips_per_pixel);
    common::set_client_size(*this, window_width, window_height, twips_per_pixel);

    set_caption(Label4, "Red");
    set_steps(Slider3);
    set_caption(Label2, "Green");
    set_steps(Slider1);
    set_caption(Label3, "Blue");
    set_steps(Slider2);

    Text1->setText(QStringLiteral("Text1"));
    Text1->setFont(common::ui_font(QStringLiteral("Fixedsys"), 9.75));
    Text1->setToolTip(QStringLiteral("Here's your color code."));
    QPalette field_palette = Text1->palette();
    field_palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    Text1->setPalette(field_palette);

    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label5->setLineWidth(1);
    Label5->setAutoFillBackground(true);
    Label5->setToolTip(QStringLiteral("Here's your color."));
    set_swatch_color(0);

    set_caption(Command3, "Palette...", "Choose a color from palette.");
    set_caption(Command4, "Wizard...",
        "Choose background color, text and links color and save the result to a file "
        "or copy to clipboard.");
    // This one keeps the window's own font.
    Command4->setFont(font());
    set_caption(cmdFromFile, "Get color from file or clipboard...");
    set_caption(Command1, "Copy Color", "Copy the selected color to clipboard.");
    set_caption(
        Command2, "Copy && Exit", "Copy the selected color to clipboard and exit the program.");

    set_caption(Check1, "Replace colors with symbolic analogues");
    // It stands on the frame's top edge in the place of a caption: the line is left out behind
    // its box and text only.
    Frame1->set_caption_control(Check1);
    Check1->setChecked(true);
    set_caption(optSimple, "Simple replacement (#FF0000 = red)");
    optSimple->setChecked(true);
    set_caption(optAdvanced, "Advanced replacement (#E6E6FA = lavender)");

    connect(Slider3, &QSlider::valueChanged, this, &Form1::Slider3_scroll);
    connect(Slider1, &QSlider::valueChanged, this, &Form1::Slider1_scroll);
    connect(Slider2, &QSlider::valueChanged, this, &Form1::Slider2_scroll);
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_change);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_click);
    connect(cmdFromFile, &QPushButton::clicked, this, &Form1::cmdFromFile_click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_click);
    connect(Check1, &QCheckBox::clicked, this, &Form1::Check1_click);
    connect(optSimple, &QRadioButton::clicked, this, &Form1::option_click);
    connect(optAdvanced, &QRadioButton::clicked, this, &Form1::option_click);

    Form_Load();
}

Form1::~Form1()
{
    delete wizard.data();
    delete picture_window.data();
}

void Form1::Form_Load()
{
    common::Status read;
    table = load_color_table(
        QFile::encodeName(application_folder + QStringLiteral("/colors.txt")).toStdString(), &read);
    // A missing list is no fault (the names stay empty); one that is there but unusable is told.
    if (read.failed() && read.error != ENOENT)
        common::MessageBoxes(messages, QStringLiteral("Tintwell"), this)
            .show(QStringLiteral("The colour names were not read.\n%1")
                      .arg(QString::fromLocal8Bit(read.message())),
                common::MessageButtons::Ok, common::MessageIcon::Warning);
    CommonDialog1->Flags = flags_custom_colors_open;
    wizard = new Form2(*this, dialogs, messages, twips_per_pixel);

    // A stored value that does not convert leaves its control as it starts; the store's
    // readers fall back to the defaults, which are the start states.
    set_option(optSimple, settings.read_boolean(keys::optSimple));
    set_option(optAdvanced, settings.read_boolean(keys::optAdvanced));
    int check = settings.read_small_integer(keys::Check1);
    // Only clear and ticked are states a user can give the box.
    if ((check == 0 || check == 1) && (check == 1) != Check1->isChecked()) {
        Check1->setChecked(check == 1);
        Check1_click();
    }

    red = green = blue = "00";
    set_code("#" + red + green + blue);
}

// Selecting an option runs its click behaviour, as a user's click would; clearing one runs
// nothing.
void Form1::set_option(QRadioButton *option, bool selected)
{
    if (selected == option->isChecked())
        return;
    if (selected) {
        option->setChecked(true);
        option_click();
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
    settings.write_setting(keys::Check1, common::check_box_text(Check1->isChecked()));
    settings.write_setting(keys::optSimple, common::boolean_text(optSimple->isChecked()));
    settings.write_setting(keys::optAdvanced, common::boolean_text(optAdvanced->isChecked()));
}

void Form1::set_swatch_color(int color)
{
    swatch = color;
    QPalette palette = Label5->palette();
    palette.setColor(
        QPalette::Window, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    Label5->setPalette(palette);
}

void Form1::display_color()
{
    set_swatch_color(step_value(red) + 256 * step_value(green) + 65536 * step_value(blue));
}

void Form1::set_code(const std::string &code) { Text1->setText(QString::fromStdString(code)); }

void Form1::Slider3_scroll(int position) { slider_scroll(red, position); }

void Form1::Slider1_scroll(int position) { slider_scroll(green, position); }

void Form1::Slider2_scroll(int position) { slider_scroll(blue, position); }

void Form1::slider_scroll(std::string &pair, int position)
{
    pair = std::string(step_pair(position));
    set_code("#" + red + green + blue);
    display_color();
}

void Form1::Text1_change() { change_handling.run(*this); }

void Form1::Command3_click()
{
    // A cancel gives the colour accepted last, black before any.
    CommonDialog1->ShowColor();
    set_code(color_code(CommonDialog1->Color));
    set_swatch_color(CommonDialog1->Color);
}

void Form1::Command4_click()
{
    hide();
    // An Exit or a close unloaded it: this opening starts afresh.
    if (!wizard || wizard->is_unloaded())
        wizard = new Form2(*this, dialogs, messages, twips_per_pixel);
    wizard->show();
}

void Form1::cmdFromFile_click()
{
    hide();
    // Loaded for each opening: no picture, the start caption, an unused dialog object.
    picture_window = new frmGetFromFile(*this, dialogs, twips_per_pixel);
    picture_window->show();
}

void Form1::Command1_click() { common::copy_text(Text1->text()); }

void Form1::Command2_click()
{
    Command1_click();
    program_ended = true;
    emit ended();
}

void Form1::Check1_click()
{
    bool ticked = Check1->isChecked();
    optAdvanced->setEnabled(ticked);
    optSimple->setEnabled(ticked);
    if (ticked)
        Text1_change();
    else
        set_code(color_code(swatch));
}

void Form1::option_click()
{
    // The empty text makes the handling run on the code even when the field held it already.
    set_code("");
    set_code(color_code(swatch));
}

bool Form1::replacement_on() const { return Check1->isChecked(); }

bool Form1::simple_selected() const { return optSimple->isChecked(); }

bool Form1::advanced_selected() const { return optAdvanced->isChecked(); }

std::string Form1::text() const { return Text1->text().toStdString(); }

void Form1::set_text(const std::string &text) { set_code(text); }

void Form1::set_swatch(std::int32_t color) { set_swatch_color(color); }

}
