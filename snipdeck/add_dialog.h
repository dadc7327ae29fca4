// SPDX-License-Identifier: MIT
// The add-snippet dialog: a name, an inside tag, a comment and the code, appended to the
// library one record per Add. It stays open for further snippets; Close has the browser read
// the library again. Opened by Edit..., the same dialog shows a snippet and saves it in place.
#pragma once

#include "snippet_file.h"

#include "common/controls.h"
#include "common/message_box.h"

#include <QWidget>
#include <optional>
#include <span>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace snipdeck {

class Form1;

// The snippet that an edit changes, and its list position.
struct Edited {
    std::size_t position = 0;
    Snippet snippet;
};

// The user's library, $XDG_DATA_HOME/handtools/codes.txt, over the shipped `starter`.
LibraryFiles library_files(const QString &starter);

// Where the user's snippets are kept, for the messages that tell of a failed change.
QString where_snippets_are(const LibraryFiles &files);

class frmAdd : public QWidget {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<frmAdd>> control_table();

    // Adds to the library in `files` (with `edited`: saves that snippet in place); laid out at
    // `twips_per_pixel`.
    frmAdd(Form1 &browser, common::MessageBackend &messages, LibraryFiles files,
        double twips_per_pixel, std::optional<Edited> edited = std::nullopt);

private:
    // What the table does not say: wrapping, box kinds, and an edited snippet's texts.
    void set_up_controls();
    void place_on_screen(double twips_per_pixel);
    void add_clicked();
    void close_clicked();
    [[nodiscard]] Snippet typed_snippet();
    void closeEvent(QCloseEvent *event) override;

    QLabel *name_caption = nullptr;
    QLineEdit *name_box = nullptr;
    QLabel *inside_tag_caption = nullptr;
    QLineEdit *inside_tag_box = nullptr;
    QLabel *comment_caption = nullptr;
    QPlainTextEdit *comment_box = nullptr;
    QLabel *code_caption = nullptr;
    QPlainTextEdit *code_box = nullptr;
    QPushButton *add_button = nullptr;
    QPushButton *close_button = nullptr;

    Form1 &browser;
    common::MessageBoxes messages;
    LibraryFiles files;
    std::optional<Edited> edited;
    // After a saved edit, the position the browser shows once it has read the library again.
    std::optional<int> select_after_close;
};

}
