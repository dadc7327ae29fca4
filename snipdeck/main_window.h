// SPDX-License-Identifier: MIT
// The snippet browser: the names of the library in file order, the selected snippet's inside
// tag, code and comment, copy to the clipboard, a step-by-step Find over the names (or, ticked,
// also over codes and comments), and the add-snippet dialog beside it, after which the library
// is read again. Edit... and Delete change the selected snippet in the file.
#pragma once

#include "snippet_file.h"

#include "common/controls.h"
#include "common/message_box.h"
#include "common/row_list.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace snipdeck {

class frmAdd;
class frmFields;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<Form1>> control_table();

    // The library is read from `files` (the user's own file once it exists); the window is laid
    // out at `twips_per_pixel`.
    Form1(common::MessageBackend &messages, LibraryFiles files, double twips_per_pixel,
        QWidget *parent = nullptr);
    ~Form1() override;

    // Empties the tables and loads the library again; the caller empties the list of names
    // first (clear_names), since the load appends to it.
    void refresh_list();
    void clear_names();
    // After the add-snippet dialog closed: the list emptied, the library read again, the
    // browser active; `select`: the position to show instead of the first.
    void dialog_closed(std::optional<int> select = std::nullopt);

private:
    // What the table does not say: wrapping, scroll bars and buttons that Enter leaves alone.
    void set_up_controls();
    void load_sequence();
    void select_position(int position);
    void selection_changed(int position);
    void copy_clicked();
    void find_clicked();
    void search_changed();
    void add_clicked();
    void edit_clicked();
    void delete_clicked();
    [[nodiscard]] bool matches(int position, const QString &search_text) const;
    void restore_size();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    common::RowList *name_list = nullptr;
    QLabel *inside_tag_caption = nullptr;
    QPlainTextEdit *inside_tag_box = nullptr;
    QPushButton *copy_button = nullptr;
    QLabel *code_caption = nullptr;
    QPlainTextEdit *code_box = nullptr;
    QLabel *comment_caption = nullptr;
    QPlainTextEdit *comment_box = nullptr;
    QLabel *find_caption = nullptr;
    QLineEdit *find_box = nullptr;
    QPushButton *find_button = nullptr;
    QPushButton *add_button = nullptr;
    QCheckBox *find_everywhere_check = nullptr;
    QPushButton *edit_button = nullptr;
    QPushButton *delete_button = nullptr;

    common::MessageBoxes messages;
    common::MessageBackend &message_backend;
    LibraryFiles files;
    double twips_per_pixel;
    Library snippets;
    // The list position of the last name Find selected; none after a change of the search.
    std::optional<int> search_stopped_at;
    // The record the boxes show.
    std::optional<std::size_t> shown;
    QPointer<frmAdd> add_window;
    QPointer<frmAdd> edit_window;
    QPointer<frmFields> fields_window;
};

}
