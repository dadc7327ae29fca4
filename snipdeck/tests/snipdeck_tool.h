// SPDX-License-Identifier: MIT
// The browser on a library of its own, with scripted message boxes, and its controls found by
// objectName, for the window's tests.
#pragma once

#include "snipdeck/add_dialog.h"
#include "snipdeck/boxes.h"
#include "snipdeck/main_window.h"

#include "common/row_list.h"
#include "common/testing/clipping.h"
#include "common/testing/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace snipdeck;
using common::MessageIcon;

namespace snipdeck::testing {

// Four records; "alpha" is in the first and the last name, "soup" in the third's code.
inline const QByteArray four_records(
    "Alpha page\r\n<body>\r\nfirst comment\r\n<p>alpha</p>\r\n%\r\n"
    "beta TABLE\r\n<table>\r\nsecond comment\r\n<tr>\r\n<td>beta</td>\r\n%\r\n"
    "Gamma\r\n--\r\nthird comment, no soup\r\n<b>gamma SOUP</b>\r\n%\r\n"
    "alphabet soup\r\n<p>\r\nfourth comment\r\n<i>soup</i>\r\n");

template <typename Control> Control *child(const QWidget &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("%s has no %s", qPrintable(window.objectName()), name);
    return control;
}

// The dialog window with this title, while it is open.
inline QWidget *open_dialog_titled(const QString &title)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmAdd") && top->windowTitle() == title
            && !top->testAttribute(Qt::WA_WState_Hidden) && top->isVisible())
            return top;
    }
    return nullptr;
}

// The browser on a library of its own (the user's file, or only the starter), with scripted
// message boxes.
struct Tool {
    enum class Start { UserFile, StarterOnly, None };
    explicit Tool(const QByteArray &codes = four_records, Start start = Start::UserFile)
    {
        QDir(folder.path()).mkpath("share");
        files = { QFile::encodeName(folder.filePath("data/handtools/codes.txt")).toStdString(),
            QFile::encodeName(folder.filePath("share/codes.txt")).toStdString() };
        if (start == Start::UserFile)
            write(user_path(), codes);
        else if (start == Start::StarterOnly)
            write(starter_path(), codes);
        window = std::make_unique<Form1>(messages, files, 15.0);
    }
    static void write(const QString &path, const QByteArray &codes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(codes);
    }
    QString user_path() const { return folder.filePath("data/handtools/codes.txt"); }
    QString starter_path() const { return folder.filePath("share/codes.txt"); }
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QByteArray file() const { return contents(user_path()); }

    template <typename Control> Control *get(const char *name) const
    {
        return child<Control>(*window, name);
    }
    common::RowList *list() const { return get<common::RowList>("List1"); }
    QString box(const char *name) const { return get<QPlainTextEdit>(name)->toPlainText(); }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names.append(list()->text(i));
        return names;
    }
    // The row that Find selected, or -1 when it said "not found".
    int find()
    {
        qsizetype asked = messages.shown.size();
        messages.answer(common::MessageAnswer::Ok);
        get<QPushButton>("cmdFind")->click();
        if (messages.shown.size() == asked) {
            messages = {};
            return list()->currentRow();
        }
        const common::MessageRequest &box = messages.shown.last();
        if (box.text != "Search string was not found." || box.title != "Search results"
            || box.icon != MessageIcon::Information || box.owner != window.get())
            return -2;
        return -1;
    }
    QWidget *open_add()
    {
        get<QPushButton>("cmdAddSnippet")->click();
        return open_dialog_titled("Add a snippet...");
    }
    QWidget *open_edit(int row)
    {
        list()->setCurrentRow(row);
        get<QPushButton>("cmdEdit")->click();
        return open_dialog_titled("Edit a snippet...");
    }
    // Fills the dialog's boxes and presses its first button; the box that came up, if any.
    common::MessageRequest fill_and_press(QWidget *dialog, const QString &name,
        const QString &inside_tag = {}, const QString &comment = {}, const QString &code = {})
    {
        child<QLineEdit>(*dialog, "txtName")->setText(name);
        child<QLineEdit>(*dialog, "txtInsideTag")->setText(inside_tag);
        child<QPlainTextEdit>(*dialog, "txtComment")->setPlainText(comment);
        child<QPlainTextEdit>(*dialog, "txtSnippet")->setPlainText(code);
        messages.answer(common::MessageAnswer::Ok);
        qsizetype asked = messages.shown.size();
        child<QPushButton>(*dialog, "cmdAdd")->click();
        return messages.shown.size() == asked + 1 ? messages.shown.last()
                                                  : common::MessageRequest {};
    }
    common::MessageRequest add(const QString &name, const QString &inside_tag = {},
        const QString &comment = {}, const QString &code = {})
    {
        QWidget *dialog = open_dialog_titled("Add a snippet...");
        if (!dialog)
            qFatal("no add-snippet dialog");
        return fill_and_press(dialog, name, inside_tag, comment, code);
    }

    QTemporaryDir folder;
    LibraryFiles files;
    common::testing::ScriptedMessages messages;
    std::unique_ptr<Form1> window;
};

struct FindCase {
    const char *row = "";
    QByteArray codes = four_records;
    QString search_text = {};
    bool everywhere = false;
    QList<int> rows = {}; // each Find's row; -1: "not found"
};

}

Q_DECLARE_METATYPE(snipdeck::testing::FindCase)
