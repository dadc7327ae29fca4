// SPDX-License-Identifier: MIT
// The compactor's window program, which `slimtag` starts for every command line that is not a
// batch one.
#include "main_window.h"

#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/message_box.h"
#include "common/settings_failure.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QApplication>
#include <string>

int main(int argc, char *argv[])
{
    // The command-line text is the user's, byte for byte: Qt would take its own options out of
    // the arguments (a file named "-reverse" would mirror the window instead), and a file name
    // that is not valid UTF-8 would not survive a QString. So Qt sees the program's name only.
    std::string command_line;
    for (int k = 1; k < argc; ++k) {
        if (k > 1)
            command_line += ' ';
        command_line += argv[k];
    }
    int qt_argc = 1;
    char *qt_argv[] = { argv[0], nullptr };

    // Its controls are placed, not laid out, but its first paint draws their captions: the font
    // library is read beside the display connection, so the window is painted as it maps
    // instead of mapping blank while that paint reads it.
    auto app = common::open_application(qt_argc, qt_argv, "slimtag",
        QT_TRANSLATE_NOOP(
            "common::open_application", "use the batch command line: slimtag --help"));

    common::SettingsStore settings;
    common::QtDialogBackend dialogs;
    common::QtMessageBackend messages;
    common::report_settings_failures(settings, messages,
        QCoreApplication::translate("slimtag::frmMain", "Slimtag"),
        QCoreApplication::translate("slimtag::frmMain", "The settings were not saved."));
    slimtag::frmMain window(
        settings, dialogs, messages, command_line, common::screen_twips_per_pixel());
    // The command-line run happens here, before the event loop runs: its window closes before
    // the last question, and only the answer decides whether the program goes on.
    if (!window.Form_Load())
        return 0;
    window.show();
    return common::exec_application(*app);
}
