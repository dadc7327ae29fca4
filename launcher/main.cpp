// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/message_box.h"
#include "common/settings_failure.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The bar shows pictures only: its first text is a tooltip.
    auto app = common::open_application(argc, argv, "launcher",
        QT_TRANSLATE_NOOP(
            "common::open_application", "start it from a desktop session: it is an icon bar"),
        common::FontLibrary::WhenUsed);
    common::SettingsStore settings;
    common::QtMessageBackend messages;
    common::report_settings_failures(settings, messages,
        QCoreApplication::translate("launcher::Form1", "Launcher"),
        QCoreApplication::translate("launcher::Form1", "The place of the bar was not saved."));
    launcher::Form1 bar(settings, common::application_folder(), common::screen_twips_per_pixel());
    // A tool window does not end the program when it closes; the bar's unload does.
    QObject::connect(
        &bar, &launcher::Form1::unloaded, app.get(), &QCoreApplication::quit, Qt::QueuedConnection);
    bar.show();
    return common::exec_application(*app);
}
