// SPDX-License-Identifier: MIT
// The second yardstick for start-up: an empty Qt window with one text box, the least a window
// that shows text can do. Its first text makes the font library read its configuration and the
// cache of every installed font, which the empty window never does.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(300, 300);
    QLineEdit text(QStringLiteral("text"), &window);
    window.show();
    return app.exec();
}
