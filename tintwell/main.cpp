// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/common_dialog.h"
#include "common/settings_store.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    common::prefer_xcb_platform();
    QApplication app(argc, argv);
    common::setup_application(app, QStringLiteral("tintwell"),
                              QStringLiteral(":/icons/tintwell.svg"));
    common::SettingsStore settings;
    common::QtDialogBackend dialogs;
    tintwell::Form1 window(settings, dialogs, common::application_folder());
    dialogs.set_parent(&window);
    // Leaves the event loop without the window's closing steps; the copied text is kept alive
    // once the loop has ended.
    QObject::connect(&window, &tintwell::Form1::ended, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return common::exec_application(app);
}
