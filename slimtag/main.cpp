// SPDX-License-Identifier: MIT
#include "batch.h"
#include "main_window.h"
#include "stored_options.h"

#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/message_box.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    // The batch command line needs no display, so it runs before any window system is opened.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (slimtag::is_batch_command_line(arguments))
        return slimtag::run_batch(arguments,
                                  slimtag::read_stored_options(common::SettingsStore()),
                                  std::cin, std::cout, std::cerr);

    auto app = common::open_application(argc, argv, "slimtag",
                                        "use the batch command line: slimtag --help");

    common::SettingsStore settings;
    common::QtDialogBackend dialogs;
    common::QtMessageBackend messages;
    slimtag::frmMain window(settings, dialogs, messages,
                            QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')),
                            common::screen_twips_per_pixel());
    // The command-line run happens here, before the event loop runs: its window closes before
    // the last question, and only the answer decides whether the program goes on.
    if (!window.Form_Load())
        return 0;
    window.show();
    return common::exec_application(*app);
}
