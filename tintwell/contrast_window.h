// SPDX-License-Identifier: MIT
// The contrast checker: any two colours, text and background, their ratio and grade, and the
// nearest text colour of the same hue that reaches AA and AAA, each one click or key from use.
// The background is remembered; a suggestion used becomes the main window's colour too.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

namespace common {
class CommonDialog;
template <typename Window> struct Control;
class DialogBackend;
class SettingsStore;
class StatusLine;
}

namespace tintwell {

class frmContrast : public QWidget {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<frmContrast>> control_table();

    // Opens with `text_color` as the text and the remembered background.
    frmContrast(int text_color, common::SettingsStore &settings, common::DialogBackend &dialogs,
        double twips_per_pixel, QWidget *parent = nullptr);
    ~frmContrast() override;

    void set_text_color(int color);

signals:
    // A suggestion was used: the text colour it gave.
    void color_used(int color);

private:
    void set_up_window(double twips_per_pixel);
    void colors_edited();
    void text_dialog_clicked();
    void background_dialog_clicked();
    void use_aa_clicked();
    void use_aaa_clicked();
    void use_suggestion(const std::optional<int> &color);
    void choose_color_for(QLineEdit *box);

    QLabel *text_caption = nullptr;
    QLineEdit *text_box = nullptr;
    QPushButton *text_dialog_button = nullptr;
    QLabel *background_caption = nullptr;
    QLineEdit *background_box = nullptr;
    QPushButton *background_dialog_button = nullptr;
    QLabel *sample_label = nullptr;
    // The window's stop for a screen reader: its name tells the ratio and the grade.
    common::StatusLine *ratio_label = nullptr;
    QLabel *grade_label = nullptr;
    QPushButton *use_aa_button = nullptr;
    QPushButton *use_aaa_button = nullptr;
    QPushButton *close_button = nullptr;
    std::unique_ptr<common::CommonDialog> dialog;

    common::SettingsStore &settings;
    std::optional<int> aa_color;
    std::optional<int> aaa_color;
};

}
