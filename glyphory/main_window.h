// SPDX-License-Identifier: MIT
// The entity chart's one window: the names of chars.txt in a list; selecting one puts its code
// into the text box and shows the character in the embedded view through a preview file, which
// is deleted when the window closes. "Copy" puts the text box's text on the clipboard. A strip
// on the right adds a search, the code's form (name, decimal, hex), every name of HTML, and the
// character itself with its code point and Unicode name.
#pragma once

#include "entity_list.h"
#include "entity_search.h"
#include "reference_forms.h"

#include "common/core/status.h"

#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace common {
class Frame;
class RowList;
class SettingsStore;
class StatusLine;
template <typename Window> struct Control;
}

namespace glyphory {

class HtmlView;

// The second place of the preview file: the user's own runtime folder, or the cache folder
// where the session has none.
QString preview_fallback_folder();

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<Form1>> control_table();

    // `application_folder` holds chars.txt and the preview file; the preview goes to
    // `fallback_folder` when it cannot be written or shown there. The window is laid out at
    // `twips_per_pixel`; the chosen code form is kept in `settings`.
    Form1(QString application_folder, QString fallback_folder, double twips_per_pixel,
        common::SettingsStore &settings, QWidget *parent = nullptr);

    // How chars.txt was read: a missing list is no fault (the list stays empty), one that is
    // there but unusable (a FIFO, a device, past the size cap) is for the user to hear of.
    const common::Status &entity_list_status() const { return list_status; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What the table does not say: frames, pictures, text formats and descriptions.
    void set_up_controls();
    void set_up_window(double twips_per_pixel);
    void connect_picks();
    // The two places of the preview file.
    QString preview_path() const;
    QString fallback_preview_path() const;

    // What the window shows: the code as the list names it (empty for a character that has
    // no name) and the characters it gives (nothing for a code that is no reference).
    struct Shown {
        std::string named_code;
        std::optional<Characters> characters;
    };

    void Form_Load();
    void Form_Unload();
    void entity_selected();
    void copy_clicked();
    void copy_character_clicked();
    void search_edited();
    void search_entered();
    void form_chosen(CodeForm form);
    void all_names_toggled(bool all);
    void list_all_names(bool all);
    void star_toggled(bool starred);
    void pick_chosen(QListWidgetItem *item);
    // The favourites and recent lists as the vectors hold them, and the star as the shown entry
    // stands; both kept in the settings at once.
    void show_picks();
    void update_star();
    void keep_picks();
    std::string shown_pick() const;

    // Writes the text box's text and CR LF to `file_name` and loads the file into the view;
    // true when every step succeeded.
    [[nodiscard]] bool save_and_open_temp_file(const QString &file_name);
    // The preview beside the program, else in the fallback folder (made when it is missing). A
    // failure at the second place too is silent: the view keeps what it showed.
    void save_and_open_preview();
    void show_entity(Shown shown);
    void show_character_facts();
    void show_code();
    void fill_list(bool all);
    void select_match(std::size_t match);
    CodeForm shown_form() const;

    // The controls of the Part, by role; the table names them List1, Image1, Text1, Command1,
    // ie and Label1.
    common::RowList *entity_list = nullptr;
    QLabel *title_picture = nullptr;
    QLineEdit *code_box = nullptr;
    QPushButton *copy_button = nullptr;
    HtmlView *preview = nullptr;
    QLabel *note_label = nullptr;
    // The strip.
    QLabel *search_caption = nullptr;
    QLineEdit *search_box = nullptr;
    common::StatusLine *search_result = nullptr;
    common::Frame *form_frame = nullptr;
    QRadioButton *name_option = nullptr;
    QRadioButton *decimal_option = nullptr;
    QRadioButton *hex_option = nullptr;
    QCheckBox *all_names_box = nullptr;
    QLabel *glyph_label = nullptr;
    QLabel *code_point_label = nullptr;
    QLabel *unicode_name_label = nullptr;
    QPushButton *copy_character_button = nullptr;
    QButtonGroup *form_group = nullptr;
    // The strip below: the star, favourites and the entries copied last.
    QLabel *favourites_caption = nullptr;
    QPushButton *star_button = nullptr;
    QListWidget *favourites_list = nullptr;
    QLabel *recent_caption = nullptr;
    QListWidget *recent_list = nullptr;

    common::SettingsStore &settings;
    QString application_folder;
    QString fallback_folder;

    // Entry i is list row i of chars.txt.
    EntityTable entities;
    bool all_listed = false;
    // The search, not the user, ticked "All HTML names": the next search may untick it.
    bool all_listed_by_search = false;

    Shown shown;
    bool previewed = false;
    CodeForm chosen_form = CodeForm::Name;
    CodeForm stored_form = CodeForm::Name;

    // The matches of the last search in the list shown, best first, and the one selected.
    // A match found by its Unicode name may have no row: it is shown by its numbers.
    std::vector<SearchOutcome::NamedMatch> matches;
    std::size_t match_at = 0;
    std::vector<std::string> favourites;
    std::vector<std::string> recent;
    // The lists are being filled: their changes of the current row are no choice of the user's.
    bool filling_picks = false;
    common::Status list_status;
};

}
