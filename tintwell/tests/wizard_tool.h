// SPDX-License-Identifier: MIT
// The wizard opened from the main window, and its controls found by objectName, for the wizard's
// tests.
#pragma once

#include "tintwell/wizard_window.h"

#include "tintwell_tool.h"

#include "common/frame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace tintwell;
using namespace tintwell::testing;

namespace tintwell::testing {

inline const QString start_page = QStringLiteral(
    "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n"
    "<body bgcolor=#000000 text=#FFFF00 link=#80FF80 vlink=#00C000>\r\n</body>\r\n</html>");

inline QByteArray file_bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll();
}

// The main window with its wizard opened by "Wizard...".
struct Wizard : Tool {
    Wizard()
    {
        window->show();
        child<QPushButton>(*window, "Command4")->click();
        form = top_level<Form2>();
    }
    QAction *item(const char *name) const { return form->findChild<QAction *>(name); }
    QString page() const { return QString::fromStdString(form->page()); }
    Form2 *form;
};

}
