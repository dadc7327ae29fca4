// SPDX-License-Identifier: MIT
// The yardstick for start-up: an empty Qt window, the least any of the tools can do.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(300, 300);
    window.show();
    return app.exec();
}
