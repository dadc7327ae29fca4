// SPDX-License-Identifier: MIT
// The compactor's only window: the compaction options, the choice of output file, the Open and
// Save dialog objects and the run that hands them to the pipeline. Started with a command line,
// the same run goes off on the named file, in place, before the window is ever shown.
#pragma once

#include "common/common_dialog.h"
#include "common/controls.h"
#include "common/message_box.h"

#include <QWidget>
#include <optional>
#include <span>
#include <string>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace common {
class Frame;
class SettingsStore;
}

namespace slimtag {

struct Options;

class frmMain : public QWidget {
    Q_OBJECT
public:
    // Each control's whole declaration, a row per control in the order of the Tab key.
    static std::span<const common::Control<frmMain>> control_table();

    // `command_line` is the text after the program's name, the arguments joined by spaces, as
    // bytes: a path in it need not be valid UTF-8. The window is laid out at `twips_per_pixel`.
    frmMain(common::SettingsStore &settings_store, common::DialogBackend &dialog_backend,
        common::MessageBackend &message_backend, std::string command_line_text,
        double twips_per_pixel, QWidget *parent = nullptr);

    // The start-up steps, the command-line run among them. True when the window is to be shown
    // for interactive use; false when a command-line run has ended the program.
    [[nodiscard]] bool Form_Load();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void same_file_clicked();
    void other_file_clicked();
    void browse_clicked();
    void optimize_clicked();
    void Form_Unload();

    enum class RunKind { Interactive, CommandLine };
    // False when a command-line run has closed the window and the answer ends the program.
    bool run(RunKind kind);
    Options options_from_controls() const;

    common::Frame *options_frame;
    common::Frame *line_break_frame;
    QRadioButton *space_option;
    QRadioButton *none_option;
    common::Frame *output_frame;
    QRadioButton *same_file_option;
    QRadioButton *other_file_option;
    QPushButton *browse_button;
    common::Frame *remove_frame;
    QCheckBox *line_breaks_box;
    QCheckBox *pair_spaces_box;
    QCheckBox *tag_spaces_box;
    QPushButton *optimize_button;

    common::CommonDialog input_dialog; // cdl: the input of the current or last run
    common::CommonDialog output_dialog; // cdlSave: the output target; empty means none is set

    // The answer to the last question a run of this window asked; none at start.
    std::optional<common::MessageAnswer> last_answer;

    common::SettingsStore &settings;
    common::MessageBoxes messages;
    std::string command_line;
};

}
