// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/message_box.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    auto app = common::open_application(argc, argv, "stylarc",
        QT_TRANSLATE_NOOP(
            "common::open_application", "start it from a desktop session: it is a window program"));
    common::QtDialogBackend dialogs;
    common::QtMessageBackend messages;
    stylarc::Form1 window(dialogs, messages, common::screen_twips_per_pixel());
    // "Exit" leaves the event loop at once; the copied text is kept alive once the loop has
    // ended.
    QObject::connect(&window, &stylarc::Form1::ended, app.get(), [] { QCoreApplication::exit(0); });
    window.show();
    return common::exec_application(*app);
}
