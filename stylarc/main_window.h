// SPDX-License-Identifier: MIT
// The style rule builder's only window: a selector and six properties, each with a box to tick
// and its value beside it; "Add style" appends a rule to the editable rules text, which can be
// saved as a style sheet, copied, or completed by the tip with the element that links a sheet.
// A strip under the buttons holds a colour chooser for each colour box and a line of sample text
// styled by the rule as the form stands.
#pragma once

#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/message_box.h"

#include <QWidget>
#include <span>
#include <string>

class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace stylarc {

struct PreviewStyle;
struct RuleForm;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<Form1>> control_table();

    // The window is laid out at `twips_per_pixel`.
    Form1(common::DialogBackend &dialog_backend, common::MessageBackend &message_backend,
        double twips_per_pixel, QWidget *parent = nullptr);

    // The rules text as Save and Copy take it: the box's text, exactly as typed, with CR LF line
    // ends.
    std::string rules_text() const;

signals:
    // "Exit": the program ends at once.
    void ended();

private:
    // What the table does not say: entries, starting values, frames and the like.
    void set_up_controls();
    void set_up_window(double twips_per_pixel);
    void Form_Load();
    void add_style_clicked();
    void save_clicked();
    void copy_clicked();
    void tip_clicked();
    void exit_clicked();
    void text_color_clicked();
    void background_color_clicked();
    void form_changed();
    // The rules box's rules and the form's rule, on a sample page in the user's browser.
    void browser_preview_clicked();
    void open_rule_clicked();
    void show_box(const PreviewStyle &style, const QColor &text, const QColor &page);

    RuleForm form() const;
    // The colour dialog, opened at the box's colour; an accepted colour goes into the box as
    // "#RRGGBB", a cancel leaves it.
    void choose_color_for(QLineEdit *box);

    QLabel *selector_caption;
    QComboBox *selector_list;
    QCheckBox *family_check;
    QComboBox *family_list;
    QCheckBox *size_check;
    QLineEdit *size_box;
    QComboBox *unit_list;
    QCheckBox *color_check;
    QLineEdit *color_box;
    QCheckBox *background_check;
    QLineEdit *background_box;
    QCheckBox *decoration_check;
    QComboBox *decoration_list;
    QCheckBox *align_check;
    QComboBox *align_list;
    QPlainTextEdit *rules_box;
    QFrame *dark_line;
    QFrame *light_line;
    QPushButton *add_style_button;
    QPushButton *tip_button;
    QPushButton *save_button;
    QPushButton *copy_button;
    QPushButton *exit_button;
    QFrame *strip_dark_line;
    QFrame *strip_light_line;
    QLabel *text_color_caption;
    QPushButton *text_color_button;
    QLabel *background_color_caption;
    QPushButton *background_color_button;
    QPushButton *browser_button;
    QLabel *preview;
    // The box model strip below: each a tick box with its value (and unit), in the rule's order.
    QFrame *box_dark_line;
    QFrame *box_light_line;
    QCheckBox *weight_check;
    QComboBox *weight_list;
    QCheckBox *line_height_check;
    QLineEdit *line_height_box;
    QComboBox *line_height_unit_list;
    QCheckBox *margin_check;
    QLineEdit *margin_box;
    QComboBox *margin_unit_list;
    QCheckBox *padding_check;
    QLineEdit *padding_box;
    QComboBox *padding_unit_list;
    QCheckBox *border_width_check;
    QLineEdit *border_width_box;
    QComboBox *border_width_unit_list;
    QCheckBox *border_style_check;
    QComboBox *border_style_list;
    QCheckBox *border_color_check;
    QLineEdit *border_color_box;
    QCheckBox *border_radius_check;
    QLineEdit *border_radius_box;
    QComboBox *border_radius_unit_list;
    QCheckBox *shadow_check;
    QLineEdit *shadow_box;
    QPushButton *open_rule_button;

    common::CommonDialog file_dialog;
    common::CommonDialog color_dialog;
    common::MessageBoxes messages;
};

}
