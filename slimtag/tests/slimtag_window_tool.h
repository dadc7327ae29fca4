// SPDX-License-Identifier: MIT
// The window on a temporary settings store with scripted dialogs and message boxes, its controls
// found by objectName, and the pages its runs read and write, for the window's tests.
#pragma once

#include "slimtag/main_window.h"

#include "common/app_setup.h"
#include "common/frame.h"
#include "common/testing/clipping.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using common::MessageAnswer;
using common::MessageButtons;
using common::MessageIcon;
using common::testing::ScriptedDialogs;
using common::testing::ScriptedMessages;
using common::testing::TempSettings;
using slimtag::frmMain;

namespace slimtag::testing {

inline const QString app = "Slimtag";
inline const QString section = "Settings";
inline const QStringList keys = { "InsertSpace", "ReplaceSource", "Remove2Spaces",
    "RemoveSpacesBeetweenTags", "RemoveLineBreaks" };
inline const QString filter
    = "HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*";

// Each file's text tells which input reached which output, and with which options: " \r\n "
// ends as "" with every option, as one space without "Insert space" and without tag spaces,
// and as two spaces with only line breaks removed.
inline QByteArray original(const QString &name)
{
    return QString("<b>%1</b> \r\n <i>%1</i>").arg(name).toLatin1();
}

inline QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

template <typename Widget> Widget *control(const QWidget &w, const char *name)
{
    auto *found = w.findChild<Widget *>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline bool checked(const QWidget &w, const char *name)
{
    return control<QAbstractButton>(w, name)->isChecked();
}

// The controls as one text: "space|none same|new" + the three boxes in the order of their
// keys (Remove2Spaces, RemoveSpacesBeetweenTags, RemoveLineBreaks) + whether "..." is enabled.
inline QString state_of(const frmMain &w)
{
    auto bit = [&w](const char *box) { return checked(w, box) ? "1" : "0"; };
    return QString("%1 %2 %3%4%5 browse:%6")
        .arg(checked(w, "optSpace")     ? "space"
                : checked(w, "optNone") ? "none"
                                        : "?")
        .arg(checked(w, "optTheSame")  ? "same"
                : checked(w, "optNew") ? "new"
                                       : "?")
        .arg(bit("chkRemoveTwoSpaces"), bit("chkRemoveSpacesBeetweenTags"),
            bit("chkRemoveLineBreaks"))
        .arg(control<QPushButton>(w, "cmdBrowse")->isEnabled() ? "on" : "off");
}

inline QString stored_settings(const common::SettingsStore &store)
{
    QStringList values;
    for (const QString &key : keys)
        values << store.read_setting(app, section, key, -1);
    return values.join(',');
}

// Counts the closes of a window: each one runs its closing steps.
class CloseCounter : public QObject {
public:
    int closes = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return false;
    }
};

// Records, with each question, how often the window had closed by then.
class RecordingMessages : public ScriptedMessages {
public:
    const CloseCounter *counter = nullptr;
    QList<int> closes_when_asked;
    MessageAnswer show(const common::MessageRequest &request) override
    {
        closes_when_asked << counter->closes;
        return ScriptedMessages::show(request);
    }
};

// stored: key=value pairs written before start; command_line: "{dir}" is the folder of the
// files a, b and t (a.html, ...); actions: "optimize", "browse", "close", "click <control>";
// dialogs: the user's answers in turn, a file name or "cancel"; answers: to the questions.
// Expected: whether start-up leaves the window to be shown; the controls at the end (see
// state_of); the dialogs shown, each with the path it proposed; the questions asked; files that
// changed, "name=text" without the final CR LF; how often the window closed; the stored settings
// at the end, -1 where none is stored.
struct RunRow {
    const char *name;
    QStringList stored = {};
    QString command_line = {};
    QStringList actions = {};
    QStringList dialogs = {};
    QStringList answers = {};
    bool shown = true;
    QString state;
    QStringList dialogs_shown = {};
    QStringList questions = {};
    QStringList written = {};
    int closes = 0;
    QString settings;
};

struct CommandLineRow {
    const char *name;
    QByteArray command_line; // after the folder and a slash
    QByteArray file; // the file made there
    QString question; // "success" or "failure"
};

}

Q_DECLARE_METATYPE(slimtag::testing::RunRow)
Q_DECLARE_METATYPE(slimtag::testing::CommandLineRow)
