// SPDX-License-Identifier: MIT
// The compactor's only window: the compaction options, the choice of output file, the Open and
// Save dialog objects and the run that hands them to the pipeline. Started with a command line,
// the same run goes off on the named file, in place, before the window is ever shown.
#pragma once

#include "common/common_dialog.h"
#include "common/message_box.h"

#include <QWidget>
#include <optional>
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
    // `command_line` is the text after the program's name, the arguments joined by spaces, as
    // bytes: a path in it need not be valid UTF-8. The window is laid out at `twips_per_pixel`.
    frmMain(common::SettingsStore &settings, common::DialogBackend &dialogs,
        common::MessageBackend &messages, std::string command_line, double twips_per_pixel,
        QWidget *parent = nullptr);

    // The start-up steps, the command-line run among them. True when the window is to be shown
    // for interactive use; false when a command-line run has ended the program.
    bool Form_Load();

    common::Frame *fraOptions;
    common::Frame *fraIIO;
    QRadioButton *optSpace;
    QRadioButton *optNone;
    common::Frame *fraSave;
    QRadioButton *optTheSame;
    QRadioButton *optNew;
    QPushButton *cmdBrowse;
    common::Frame *fraMisc;
    QCheckBox *chkRemoveLineBreaks;
    QCheckBox *chkRemoveTwoSpaces;
    QCheckBox *chkRemoveSpacesBeetweenTags;
    QPushButton *cmdOptimize;

    common::CommonDialog cdl; // the input
    common::CommonDialog cdlSave; // the output target; empty means none is set

    // The answer to the last question a run of this window asked; none at start.
    std::optional<common::MessageAnswer> last_answer;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void optTheSame_click();
    void optNew_click();
    void cmdBrowse_click();
    void cmdOptimize_click();
    void Form_Unload();

    enum class RunKind { Interactive, CommandLine };
    // False when a command-line run has closed the window and the answer ends the program.
    bool run(RunKind kind);
    Options options_from_controls() const;

    common::SettingsStore &settings;
    common::MessageBoxes messages;
    std::string command_line;
};

}
