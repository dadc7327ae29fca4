// SPDX-License-Identifier: MIT
// Copies its argument with the clipboard helper and quits, as a tool's "Copy && Exit" does.
#include "common/app_setup.h"
#include "common/clipboard.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString text = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTimer::singleShot(0, &app, [&] {
        common::copy_text(text);
        app.quit();
    });
    return common::exec_application(app);
}
