// SPDX-License-Identifier: MIT
// The colour tool's main window: three sliders mix a web-safe colour, the palette or the screen
// picker gives any colour, the code field shows its "#RRGGBB" code or its name, and the swatch
// shows the colour. Copies go out in the chosen form. The options are kept in the settings store.
#pragma once

#include "color_forms.h"
#include "color_table.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSlider;

namespace common {
class CommonDialog;
template <typename Window> struct Control;
class Frame;
class DialogBackend;
class MessageBackend;
class SettingsStore;
}

namespace tintwell {

class Form2;
class frmContrast;
class frmGetFromFile;
class PickOverlay;
class ScreenSource;

class Form1 : public QWidget, private CodeField {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<Form1>> control_table();

    // `application_folder` holds colors.txt; the window and the two it opens are laid out at
    // `twips_per_pixel`. The other windows ask through the same dialog and message back-ends;
    // the screen picker reads `screen`.
    Form1(common::SettingsStore &settings, common::DialogBackend &dialogs,
        common::MessageBackend &messages, ScreenSource &screen, QString application_folder,
        double twips_per_pixel, QWidget *parent = nullptr);
    ~Form1() override;

    // A pixel taken from a picture: the code field gets the code (its change handling runs),
    // then the swatch the colour.
    void take_picked_color(const QString &code, int color);

signals:
    // "Copy && Exit": the program ends at once, without the closing steps.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What the table does not say: ranges, starting values, frames and the like.
    void set_up_controls();
    void set_up_window(double twips_per_pixel);
    void connect_mixing();
    void connect_history();
    void Form_Load();
    void Form_QueryUnload();
    void red_moved(int position);
    void green_moved(int position);
    void blue_moved(int position);
    void slider_moved(std::string &pair, int position);
    void code_changed();
    void palette_clicked();
    void wizard_clicked();
    void picture_clicked();
    void copy_clicked();
    void copy_exit_clicked();
    void replace_clicked();
    void show_format_note();
    void option_clicked();
    void pick_clicked();
    void format_chosen(int index);
    void screen_color_picked(int color);
    void history_chosen(QListWidgetItem *item);
    void clear_history_clicked();
    void export_history_clicked();
    void contrast_clicked();
    void contrast_color_used(int color);

    // Puts the colour first in the history, which is kept at once: "Copy && Exit" ends the
    // program without the closing steps.
    void remember(int color);
    void show_history();

    void display_color();
    void set_swatch_color(int color);
    void set_code(const std::string &code);
    void set_option(QRadioButton *option, bool selected);
    CodeForm chosen_form() const;

    // What the change handling sees of this window.
    bool replacement_on() const override;
    bool simple_selected() const override;
    bool advanced_selected() const override;
    std::string text() const override;
    void set_text(const std::string &text) override;
    void set_swatch(std::int32_t color) override;

    QLabel *red_caption;
    QSlider *red_slider;
    QLabel *green_caption;
    QSlider *green_slider;
    QLabel *blue_caption;
    QSlider *blue_slider;
    QLineEdit *code_field;
    QLabel *swatch_label;
    common::Frame *buttons_frame;
    QPushButton *palette_button;
    QPushButton *wizard_button;
    QPushButton *picture_button;
    QPushButton *copy_button;
    QPushButton *copy_exit_button;
    common::Frame *replacement_frame;
    QCheckBox *replace_box;
    QRadioButton *simple_option;
    QRadioButton *advanced_option;
    QPushButton *pick_button;
    QLabel *format_caption;
    QComboBox *format_box;
    // The history strip below.
    QLabel *history_caption;
    QPushButton *contrast_button;
    QPushButton *clear_history_button;
    QPushButton *export_history_button;
    QListWidget *history_list;
    std::unique_ptr<common::CommonDialog> color_dialog;
    std::unique_ptr<common::CommonDialog> export_dialog;

    // The other windows while they are loaded.
    QPointer<Form2> wizard;
    QPointer<frmGetFromFile> picture_window;
    QPointer<frmContrast> contrast_window;
    QPointer<PickOverlay> pick_overlay;

    common::SettingsStore &settings;
    common::DialogBackend &dialogs;
    common::MessageBackend &messages;
    ScreenSource &screen;
    QString folder;
    double scale;

    ColorTable table;
    ChangeHandling change_handling { table };
    std::string red = "00";
    std::string green = "00";
    std::string blue = "00";
    int swatch = 0;
    std::vector<std::int32_t> history;
    bool program_ended = false;
};

}
