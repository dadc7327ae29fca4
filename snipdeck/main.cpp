// SPDX-License-Identifier: MIT
#include "add_dialog.h"
#include "main_window.h"

#include "common/app_paths.h"
#include "common/app_setup.h"
#include "common/message_box.h"
#include "common/twips.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    auto app = common::open_application(argc, argv, "snipdeck",
        QT_TRANSLATE_NOOP(
            "common::open_application", "start it from a desktop session: it is a window program"));
    common::QtMessageBackend messages;
    snipdeck::Form1 window(messages,
        snipdeck::library_files(common::data_file_path(
            QStringLiteral("codes.txt"), QStringLiteral("starter/codes.txt"))),
        common::screen_twips_per_pixel());
    window.show();
    return common::exec_application(*app);
}
