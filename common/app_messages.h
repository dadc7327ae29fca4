// SPDX-License-Identifier: MIT
// The messages Qt gives while the application is being made, held back so that a display out
// of reach is told in the program's own words. Internal to common/app_setup.
#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace common {

// Qt reports a platform that cannot reach its display with warnings and then a fatal message
// that aborts. While the application is being made, messages are held back; a fatal one gives
// the program's own line and status 1, and the rest are passed on once the platform is up.
struct StartMessages {
    const char *program = "";
    const char *hint = "";
    QString program_folder; // where the translations are found before Qt can say
    std::vector<std::pair<QtMsgType, QString>> held;
    QtMessageHandler previous = nullptr;
};
extern StartMessages start_messages;

void hold_start_message(QtMsgType type, const QMessageLogContext &context, const QString &text);
void release_start_messages();

}
