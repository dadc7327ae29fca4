// SPDX-License-Identifier: MIT
// Copies a text with the clipboard helper and quits, as a tool's "Copy && Exit" does:
//   clipboard_probe TEXT      copies TEXT
//   clipboard_probe -         copies what comes on standard input, as UTF-8
//   clipboard_probe           copies nothing, as a tool that is closed without copying
#include "common/app_setup.h"
#include "common/clipboard.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    QTimer::singleShot(0, &app, [&] {
        if (arguments.size() > 1) {
            QString text = arguments[1];
            if (text == QStringLiteral("-")) {
                QFile input;
                if (input.open(stdin, QIODevice::ReadOnly))
                    text = QString::fromUtf8(input.readAll());
            }
            common::copy_text(text);
        }
        app.quit();
    });
    return common::exec_application(app);
}
