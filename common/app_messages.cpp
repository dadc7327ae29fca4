// SPDX-License-Identifier: MIT
#include "app_messages.h"

#include "translations.h"

#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace common {

StartMessages start_messages;

namespace {

    constexpr char start_context[] = "common::open_application";

    // The line in the user's language (Qt's translators need the application that failed),
    // after the program's name as every message of the suite starts.
    QString no_display_line()
    {
        const auto translator
            = environment_translator(translations_folder(start_messages.program_folder));
        const auto translated = [&translator](const char *source) {
            QString text = translator ? translator->translate(start_context, source) : QString();
            return text.isEmpty() ? QString::fromUtf8(source) : text;
        };
        return QString::fromUtf8(start_messages.program) + QStringLiteral(": ")
            + translated(QT_TRANSLATE_NOOP("common::open_application",
                             "cannot open a display (set DISPLAY, or %1)"))
                  .arg(translated(start_messages.hint));
    }

}

void hold_start_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", no_display_line().toUtf8().constData());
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
