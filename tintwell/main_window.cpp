// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "color_codes.h"
#include "picture_window.h"
#include "wizard_window.h"

#include "common/app_setup.h"
#include "common/clipboard.h"
#include "common/common_dialog.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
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
constexpr common::ControlPlace places[] = {
    { "Label4", 120, 120, 735, 375 },
    { "Slider3", 840, 120, 1575, 375 },
    { "Label2", 120, 600, 735, 375 },
    { "Slider1", 840, 600, 1575, 375 },
    { "Label3", 120, 1080, 735, 375 },
    { "Slider2", 840, 1080, 1575, 375 },
    { "Text1", 2640, 120, 1815, 495 },
    { "Label5", 2640, 720, 1815, 495 },
    { "fraButtons", 120, 1545, 4368, 1740 },
    { "Command3", 300, 225, 1815, 375 },
    { "Command4", 2115, 225, 1815, 375 },
    { "cmdFromFile", 300, 690, 3630, 390 },
    { "Command1", 300, 1185, 1815, 375 },
    { "Command2", 2115, 1185, 1815, 375 },
    { "Frame1", 120, 3360, 4368, 1200 },
    { "Check1", 128, 0, 3856, 272 },
    { "optSimple", 120, 384, 4112, 272 },
    { "optAdvanced", 120, 768, 4112, 272 },
};

const QString application = QStringLiteral("Tintwell");
const QString section = QStringLiteral("Replacement");

struct Key {
    const char *name;
    int default_value;
};
constexpr Key key_check1 { "Check1", 1 };
constexpr Key key_simple { "optSimple", 1 };
constexpr Key key_advanced { "optAdvanced", 0 };

constexpr int flags_custom_colors_open = 2;

QString key_name(const Key &key)
{
    return QString::fromLatin1(key.name);
}

QFont control_font()
{
    return common::ui_font(QStringLiteral("Tahoma"), 8.25);
}

template <typename W, typename... Args>
W *make(QWidget *parent, const char *name, Args &&...args)
{
    auto *widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *make_caption(QWidget *parent, const char *name, const char *caption)
{
    auto *label = make<QLabel>(parent, name, QString::fromLatin1(caption));
    label->setFont(control_font());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QSlider *make_slider(QWidget *parent, const char *name)
{
    auto *slider = make<QSlider>(parent, name, Qt::Horizontal);
    slider->setRange(0, 5);
    slider->setSingleStep(1);
    // A click on the track moves one step towards it.
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    return slider;
}

QPushButton *make_button(QWidget *parent, const char *name, const char *caption, const char *tip)
{
    auto *button = make<QPushButton>(parent, name, QString::fromLatin1(caption));
    button->setFont(control_font());
    if (tip)
        button->setToolTip(QString::fromLatin1(tip));
    return button;
}

}

Form1::Form1(common::SettingsStore &settings, common::DialogBackend &dialogs,
             QString application_folder, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
    , CommonDialog1(std::make_unique<common::CommonDialog>(dialogs))
    , settings(settings)
    , application_folder(std::move(application_folder))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tintwell"));

    Label4 = make_caption(this, "Label4", "Red");
    Slider3 = make_slider(this, "Slider3");
    Label2 = make_caption(this, "Label2", "Green");
    Slider1 = make_slider(this, "Slider1");
    Label3 = make_caption(this, "Label3", "Blue");
    Slider2 = make_slider(this, "Slider2");

    Text1 = make<QLineEdit>(this, "Text1", QStringLiteral("Text1"));
    Text1->setFont(common::ui_font(QStringLiteral("Fixedsys"), 9.75));
    Text1->setToolTip(QStringLiteral("Here's your color code."));
    QPalette field_palette = Text1->palette();
    field_palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    Text1->setPalette(field_palette);

    Label5 = make<QLabel>(this, "Label5");
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label5->setLineWidth(1);
    Label5->setAutoFillBackground(true);
    Label5->setToolTip(QStringLiteral("Here's your color."));
    set_swatch_color(0);

    fraButtons = make<QGroupBox>(this, "fraButtons");
    Command3 = make_button(fraButtons, "Command3", "Palette...", "Choose a color from palette.");
    Command4 = make_button(fraButtons, "Command4", "Wizard...",
                           "Choose background color, text and links color and save the result "
                           "to a file or copy to clipboard.");
    // This one keeps the window's own font.
    Command4->setFont(font());
    cmdFromFile = make_button(fraButtons, "cmdFromFile", "Get color from file or clipboard...",
                              nullptr);
    Command1 = make_button(fraButtons, "Command1", "Copy Color",
                           "Copy the selected color to clipboard.");
    Command2 = make_button(fraButtons, "Command2", "Copy && Exit",
                           "Copy the selected color to clipboard and exit the program.");

    Frame1 = make<QGroupBox>(this, "Frame1");
    Check1 = make<QCheckBox>(Frame1, "Check1",
                             QStringLiteral("Replace colors with symbolic analogues"));
    Check1->setFont(control_font());
    // It lies on the frame's top edge in the place of a caption, hiding the line behind it.
    Check1->setAutoFillBackground(true);
    Check1->setChecked(true);
    optSimple = make<QRadioButton>(Frame1, "optSimple",
                                   QStringLiteral("Simple replacement (#FF0000 = red)"));
    optSimple->setFont(control_font());
    optSimple->setChecked(true);
    optAdvanced = make<QRadioButton>(Frame1, "optAdvanced",
                                     QStringLiteral("Advanced replacement (#E6E6FA = lavender)"));
    optAdvanced->setFont(control_font());

    common::place_controls(this, places, window_width, window_height);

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
    table = load_color_table(
        QFile::encodeName(application_folder + QStringLiteral("/colors.txt")).toStdString());
    CommonDialog1->Flags = flags_custom_colors_open;
    wizard = new Form2(*this);

    // A stored value that does not convert leaves its control as it starts; the store's
    // readers fall back to the defaults, which are the start states.
    set_option(optSimple,
               settings.read_boolean(application, section, key_name(key_simple),
                                     key_simple.default_value));
    set_option(optAdvanced,
               settings.read_boolean(application, section, key_name(key_advanced),
                                     key_advanced.default_value));
    int check = settings.read_small_integer(application, section, key_name(key_check1),
                                            key_check1.default_value);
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
    settings.write_setting(application, section, key_name(key_check1),
                           common::check_box_text(Check1->isChecked()));
    settings.write_setting(application, section, key_name(key_simple),
                           common::boolean_text(optSimple->isChecked()));
    settings.write_setting(application, section, key_name(key_advanced),
                           common::boolean_text(optAdvanced->isChecked()));
}

void Form1::set_swatch_color(int color)
{
    swatch = color;
    QPalette palette = Label5->palette();
    palette.setColor(QPalette::Window,
                     QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    Label5->setPalette(palette);
}

void Form1::display_color()
{
    set_swatch_color(step_value(red) + 256 * step_value(green) + 65536 * step_value(blue));
}

void Form1::set_code(const std::string &code)
{
    Text1->setText(QString::fromStdString(code));
}

void Form1::Slider3_scroll(int position)
{
    slider_scroll(red, position);
}

void Form1::Slider1_scroll(int position)
{
    slider_scroll(green, position);
}

void Form1::Slider2_scroll(int position)
{
    slider_scroll(blue, position);
}

void Form1::slider_scroll(std::string &pair, int position)
{
    pair = std::string(step_pair(position));
    set_code("#" + red + green + blue);
    display_color();
}

void Form1::Text1_change()
{
    change_handling.run(*this);
}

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
    if (!wizard)
        wizard = new Form2(*this);
    wizard->show();
}

void Form1::cmdFromFile_click()
{
    hide();
    if (!picture_window)
        picture_window = new frmGetFromFile(*this);
    picture_window->show();
}

void Form1::Command1_click()
{
    common::copy_text(Text1->text());
}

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

bool Form1::replacement_on() const
{
    return Check1->isChecked();
}

bool Form1::simple_selected() const
{
    return optSimple->isChecked();
}

bool Form1::advanced_selected() const
{
    return optAdvanced->isChecked();
}

std::string Form1::text() const
{
    return Text1->text().toStdString();
}

void Form1::set_text(const std::string &text)
{
    set_code(text);
}

void Form1::set_swatch(std::int32_t color)
{
    set_swatch_color(color);
}

}
