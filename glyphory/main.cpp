// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/message_box.h"
#include "common/settings_failure.h"
#include "common/settings_store.h"
#include "common/twips.h"

#include <QApplication>

#include <cerrno>

int main(int argc, char *argv[])
{
    auto app = common::open_application(argc, argv, "glyphory",
        QT_TRANSLATE_NOOP(
            "common::open_application", "start it from a desktop session: it is a window program"));
    common::SettingsStore settings;
    common::QtMessageBackend messages;
    common::report_settings_failures(settings, messages,
        QCoreApplication::translate("glyphory::Form1", "Glyphory"),
        QCoreApplication::translate("glyphory::Form1", "The chosen code form was not saved."));
    glyphory::Form1 window(common::data_folder(QStringLiteral("chars.txt")),
        glyphory::preview_fallback_folder(), common::screen_twips_per_pixel(), settings);
    window.show();
    if (const common::Status &read = window.entity_list_status();
        read.failed() && read.error != ENOENT)
        common::MessageBoxes(
            messages, QCoreApplication::translate("glyphory::Form1", "Glyphory"), &window)
            .show(
                QCoreApplication::translate("glyphory::Form1", "The entity list was not read.\n%1")
                    .arg(QString::fromLocal8Bit(read.message())),
                common::MessageButtons::Ok, common::MessageIcon::Warning);
    return common::exec_application(*app);
}
