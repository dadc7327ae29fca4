// SPDX-License-Identifier: MIT
// The colour tool's main window: three sliders mix a web-safe colour, the palette picks any
// colour, the code field shows its "#RRGGBB" code or its name, and the swatch shows the colour.
// The replacement options are kept in the settings store.
#pragma once

#include "color_table.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

namespace common {
class CommonDialog;
class Frame;
class DialogBackend;
class MessageBackend;
class SettingsStore;
}

namespace tintwell {

class Form2;
class frmGetFromFile;

class Form1 : public QWidget, private CodeField {
    Q_OBJECT
public:
    // `application_folder` holds colors.txt; the window and the two it opens are laid out at
    // `twips_per_pixel`. The other windows ask through the same dialog and message back-ends.
    Form1(common::SettingsStore &settings, common::DialogBackend &dialogs,
        common::MessageBackend &messages, QString application_folder, double twips_per_pixel,
        QWidget *parent = nullptr);
    ~Form1() override;

    // The back colour of the swatch Label5, a colour value 0x00BBGGRR.
    int swatch_color() const { return swatch; }
    void set_swatch_color(int color);

    void display_color();

    QLabel *Label4;
    QSlider *Slider3;
    QLabel *Label2;
    QSlider *Slider1;
    QLabel *Label3;
    QSlider *Slider2;
    QLineEdit *Text1;
    QLabel *Label5;
    common::Frame *fraButtons;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *cmdFromFile;
    QPushButton *Command1;
    QPushButton *Command2;
    common::Frame *Frame1;
    QCheckBox *Check1;
    QRadioButton *optSimple;
    QRadioButton *optAdvanced;
    std::unique_ptr<common::CommonDialog> CommonDialog1;

    // The other two windows while they are loaded.
    QPointer<Form2> wizard;
    QPointer<frmGetFromFile> picture_window;

signals:
    // "Copy && Exit": the program ends at once, without the closing steps.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_QueryUnload();
    void Slider3_scroll(int position);
    void Slider1_scroll(int position);
    void Slider2_scroll(int position);
    void slider_scroll(std::string &pair, int position);
    void Text1_change();
    void Command3_click();
    void Command4_click();
    void cmdFromFile_click();
    void Command1_click();
    void Command2_click();
    void Check1_click();
    void option_click();
    void set_code(const std::string &code);
    void set_option(QRadioButton *option, bool selected);

    // What the change handling sees of this window.
    bool replacement_on() const override;
    bool simple_selected() const override;
    bool advanced_selected() const override;
    std::string text() const override;
    void set_text(const std::string &text) override;
    void set_swatch(std::int32_t color) override;

    common::SettingsStore &settings;
    common::DialogBackend &dialogs;
    common::MessageBackend &messages;
    QString application_folder;
    double twips_per_pixel;

    ColorTable table;
    ChangeHandling change_handling { table };
    std::string red = "00";
    std::string green = "00";
    std::string blue = "00";
    int swatch = 0;
    bool program_ended = false;
};

}
