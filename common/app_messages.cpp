// SPDX-License-Identifier: MIT
#include "app_messages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace common {

StartMessages start_messages;

void hold_start_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a display (set DISPLAY, or %s)\n",
            start_messages.program, start_messages.hint);
        // An unreachable server is said in that one line; any other cause (a missing
        // library, a plugin that does not load) follows in Qt's own words, or nobody could
        // mend it.
        const bool unreachable = std::any_of(
            start_messages.held.begin(), start_messages.held.end(), [](const auto &message) {
                return message.second.contains(QLatin1String("could not connect to display"));
            });
        if (!unreachable && !qEnvironmentVariableIsEmpty("DISPLAY")) {
            for (const auto &message : start_messages.held)
                std::fprintf(stderr, "  %s\n", qPrintable(message.second));
            std::fprintf(stderr, "  %s\n", qPrintable(text));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
    (void)context;
    start_messages.held.emplace_back(type, text);
}

void release_start_messages()
{
    qInstallMessageHandler(start_messages.previous);
    for (const auto &[type, text] : start_messages.held) {
        // The default handler prints each the way Qt would have.
        QMessageLogContext context;
        qt_message_output(type, context, text);
    }
    start_messages.held.clear();
}

}
