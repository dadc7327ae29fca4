// SPDX-License-Identifier: MIT
#include "main_window.h"
#include "screen_picker.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/message_box.h"
#include "common/settings_failure.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    auto app = common::open_application(argc, argv, "tintwell",
        QT_TRANSLATE_NOOP(
            "common::open_application", "start it from a desktop session: it is a window program"));
    common::SettingsStore settings;
    common::QtDialogBackend dialogs;
    common::QtMessageBackend messages;
    tintwell::QtScreenSource screen;
    common::report_settings_failures(settings, messages,
        QCoreApplication::translate("tintwell::Form1", "Tintwell"),
        QCoreApplication::translate("tintwell::Form1", "The replacement settings were not saved."));
    tintwell::Form1 window(settings, dialogs, messages, screen,
        common::data_folder(QStringLiteral("colors.txt")), common::screen_twips_per_pixel());
    // Leaves the event loop without the window's closing steps; the copied text is kept alive
    // once the loop has ended.
    QObject::connect(
        &window, &tintwell::Form1::ended, app.get(), [] { QCoreApplication::exit(0); });
    window.show();
    return common::exec_application(*app);
}
