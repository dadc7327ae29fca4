// SPDX-License-Identifier: MIT
// The page-colour wizard: four page colours on a live preview and a title, saved as the
// smallest page that uses them or copied to the clipboard, with the contrast of each text
// colour against the background. Opened from the main window, which hides meanwhile and shows
// again when the wizard closes.
#pragma once

#include "menu_window.h"

#include "common/message_box.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QMenu;

namespace common {
class CommonDialog;
template <typename Window> struct Control;
class DialogBackend;
class Frame;
class StatusLine;
}

namespace tintwell {

class Form1;

class Form2 : public MenuWindow {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<Form2>> control_table();

    Form2(Form1 &main_window, common::DialogBackend &dialogs, common::MessageBackend &messages,
        double twips_per_pixel);
    ~Form2() override;

    // The page skeleton from the present colours and title.
    std::string page() const;

    // Closed: the next opening loads a new wizard.
    bool is_unloaded() const { return unloaded; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void make_menus();
    // What the table does not say: frames, colours and descriptions.
    void set_up_controls();
    void Form_Load();
    void Form_Unload();
    void save_chosen();
    void copy_chosen();
    void exit_chosen();
    void background_chosen();
    void text_chosen();
    void link_chosen();
    void visited_chosen();
    void choose_text_color(QLabel *target);
    void show_contrast();
    // The nearest colours of the text, link and visited-link hues that reach AA and AAA.
    void show_passing_colors();
    void passing_color_clicked(std::size_t button);

    QLabel *preview_panel;
    QLabel *text_sample;
    QLabel *link_sample;
    QLabel *visited_sample;
    QLabel *title_caption;
    QLineEdit *title_box;
    common::Frame *contrast_frame;
    QLabel *text_caption;
    common::StatusLine *text_ratio;
    QLabel *text_grade;
    QLabel *link_caption;
    common::StatusLine *link_ratio;
    QLabel *link_grade;
    QLabel *visited_caption;
    common::StatusLine *visited_ratio;
    QLabel *visited_grade;
    QLabel *active_caption;
    common::StatusLine *active_ratio;
    QLabel *active_grade;
    // The strip below: a row per page colour a user sets, its AA and AAA suggestions.
    common::Frame *passing_frame;
    QLabel *text_passing_caption;
    QPushButton *text_aa_button;
    QPushButton *text_aaa_button;
    QLabel *link_passing_caption;
    QPushButton *link_aa_button;
    QPushButton *link_aaa_button;
    QLabel *visited_passing_caption;
    QPushButton *visited_aa_button;
    QPushButton *visited_aaa_button;
    // What each button would use, in the order text AA, text AAA, link AA, ...
    std::array<std::optional<int>, 6> passing_colors;
    std::unique_ptr<common::CommonDialog> dialog;

    QMenu *file_menu;
    QAction *save_item;
    QAction *copy_item;
    QAction *separator;
    QAction *exit_item;
    QMenu *color_menu;
    QAction *background_item;
    QAction *text_item;
    QAction *link_item;
    QAction *visited_item;
    QAction *escape_key;

    Form1 &main;
    common::MessageBoxes boxes;
    bool unloaded = false;
};

}
