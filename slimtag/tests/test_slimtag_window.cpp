// SPDX-License-Identifier: MIT
#include "slimtag/main_window.h"

#include "common/app_setup.h"
#include "common/frame.h"
#include "common/testing/clipping.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/temp_settings.h"

#include <QAbstractButton>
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

namespace {

const QString app = "Slimtag";
const QString section = "Settings";
const QStringList keys = { "InsertSpace", "ReplaceSource", "Remove2Spaces",
    "RemoveSpacesBeetweenTags", "RemoveLineBreaks" };
const QString filter
    = "HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*";

// Each file's text tells which input reached which output, and with which options: " \r\n "
// ends as "" with every option, as one space without "Insert space" and without tag spaces,
// and as two spaces with only line breaks removed.
QByteArray original(const QString &name)
{
    return QString("<b>%1</b> \r\n <i>%1</i>").arg(name).toLatin1();
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The controls as one text: "space|none same|new" + the three boxes in the order of their
// keys (Remove2Spaces, RemoveSpacesBeetweenTags, RemoveLineBreaks) + whether "..." is enabled.
QString state_of(const frmMain &w)
{
    auto bit = [](const QCheckBox *box) { return box->isChecked() ? "1" : "0"; };
    return QString("%1 %2 %3%4%5 browse:%6")
        .arg(w.optSpace->isChecked()     ? "space"
                : w.optNone->isChecked() ? "none"
                                         : "?")
        .arg(w.optTheSame->isChecked()  ? "same"
                : w.optNew->isChecked() ? "new"
                                        : "?")
        .arg(bit(w.chkRemoveTwoSpaces), bit(w.chkRemoveSpacesBeetweenTags),
            bit(w.chkRemoveLineBreaks))
        .arg(w.cmdBrowse->isEnabled() ? "on" : "off");
}

QString stored_settings(const common::SettingsStore &store)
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

}

class TestSlimtagWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_at_another_scale();
    void layout();
    void tab_order_focus_and_access_key();
    void runs_data();
    void runs();
    void command_line_is_bytes_data();
    void command_line_is_bytes();
};

void TestSlimtagWindow::layout()
{
    TempSettings s;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    frmMain w(s.store, dialogs, messages, {}, 15.0);
    QVERIFY(w.Form_Load());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(w.windowTitle(), QString("Slimtag"));
    QCOMPARE(w.size(), QSize(181, 279));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);

    struct Expected {
        const char *name;
        const char *container;
        const char *caption;
        QRect pixels;
        bool bold;
    };
    const Expected controls[] = {
        { "fraOptions", "frmMain", "Options", { 3, 6, 175, 157 }, true },
        { "fraIIO", "fraOptions", "Instead of line breaks:", { 4, 18, 168, 70 }, true },
        { "optSpace", "fraIIO", "Insert space", { 10, 15, 149, 21 }, false },
        { "optNone", "fraIIO", "Insert none", { 10, 43, 139, 19 }, false },
        { "fraSave", "fraOptions", "Write optimized code:", { 4, 89, 168, 64 }, true },
        { "optTheSame", "fraSave", "To the same file", { 8, 16, 152, 21 }, false },
        { "optNew", "fraSave", "To another file", { 8, 40, 107, 21 }, false },
        { "cmdBrowse", "fraSave", "...", { 132, 40, 25, 19 }, true },
        { "fraMisc", "frmMain", "Remove:", { 3, 163, 175, 78 }, true },
        { "chkRemoveLineBreaks", "fraMisc", "Line Breaks", { 7, 16, 146, 17 }, false },
        { "chkRemoveTwoSpaces", "fraMisc", "Pair spaces", { 7, 34, 152, 19 }, false },
        { "chkRemoveSpacesBeetweenTags", "fraMisc", "Spaces beetween tags", { 7, 53, 162, 19 },
            false },
        // 52 twips are 3.47 pixels.
        { "cmdOptimize", "frmMain", "&Optimize", { 3, 244, 174, 35 }, true },
    };
    const QFont plain = common::window_font();
    for (const Expected &c : controls) {
        auto *widget = w.findChild<QWidget *>(c.name);
        QVERIFY2(widget, c.name);
        QCOMPARE(widget->parentWidget()->objectName(), QString(c.container));
        QCOMPARE(widget->geometry(), c.pixels);
        auto *frame = qobject_cast<common::Frame *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        QCOMPARE(frame ? frame->title() : button->text(), QString(c.caption));
        if (c.bold) {
            QVERIFY2(widget->font().bold(), c.name);
            QCOMPARE(widget->font().family(), QString("Tahoma"));
            QCOMPARE(widget->font().pointSizeF(), 8.25);
        } else {
            // Inside a bold frame, still the window's own font.
            QVERIFY2(!widget->font().bold(), c.name);
            QCOMPARE(widget->font().family(), plain.family());
            QCOMPARE(widget->font().pointSizeF(), plain.pointSizeF());
        }
    }
}

void TestSlimtagWindow::tab_order_focus_and_access_key()
{
    TempSettings s;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    s.store.write_setting(app, section, "ReplaceSource", "False"); // "..." enabled, in the chain
    frmMain w(s.store, dialogs, messages, {}, 15.0);
    QVERIFY(w.Form_Load());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.cmdOptimize);

    QStringList chain;
    QWidget *next = w.cmdOptimize;
    do {
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next->objectName();
        next = next->nextInFocusChain();
    } while (next != w.cmdOptimize);
    QCOMPARE(chain,
        QStringList({ "cmdOptimize", "optSpace", "optNone", "optTheSame", "optNew", "cmdBrowse",
            "chkRemoveTwoSpaces", "chkRemoveSpacesBeetweenTags", "chkRemoveLineBreaks" }));

    // Alt+O starts a run: its first step is the Open dialog.
    dialogs.cancel();
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Open);
    QCOMPARE(dialogs.shown[0].request.owner, static_cast<QWidget *>(&w));
}

void TestSlimtagWindow::runs_data()
{
    // stored: key=value pairs written before start; command_line: "{dir}" is the folder of the
    // files a, b and t (a.html, ...); actions: "optimize", "browse", "close", "click <control>";
    // dialogs: the user's answers in turn, a file name or "cancel"; answers: to the questions.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("command_line");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("answers");
    // Expected: whether start-up leaves the window to be shown; the controls at the end (see
    // state_of); the dialogs shown, each with the path it proposed; the questions asked;
    // files that changed, "name=text" without the final CR LF; how often the window closed;
    // the stored settings at the end, -1 where none is stored.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("dialogs_shown");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("closes");
    QTest::addColumn<QString>("settings");

    const QString same_default = "space same 111 browse:off";
    const QString none = "-1,-1,-1,-1,-1";
    const QString defaults = "True,True,1,1,1";
    const QStringList to_another { "ReplaceSource=False" };
    const QStringList stored_mix { "InsertSpace=False", "ReplaceSource=False", "Remove2Spaces=0",
        "RemoveSpacesBeetweenTags=0", "RemoveLineBreaks=1" };

    QTest::newRow("first start on an empty store")
        << QStringList {} << "" << QStringList {} << QStringList {} << QStringList {} << true
        << same_default << QStringList {} << QStringList {} << QStringList {} << 0 << none;
    QTest::newRow("stored settings come back and are written at close")
        << QStringList { "InsertSpace=False", "ReplaceSource=False", "Remove2Spaces=0",
               "RemoveSpacesBeetweenTags=1", "RemoveLineBreaks=0" }
        << "" << QStringList { "close" } << QStringList {} << QStringList {} << true
        << "none new 010 browse:on" << QStringList {} << QStringList {} << QStringList {} << 1
        << "False,False,0,1,0";
    QTest::newRow("changes by the user are written at close")
        << QStringList {} << ""
        << QStringList { "click optNone", "click optNew", "click chkRemoveLineBreaks", "close" }
        << QStringList {} << QStringList {} << true << "none new 110 browse:on" << QStringList {}
        << QStringList {} << QStringList {} << 1 << "False,False,1,1,0";
    QTest::newRow("damaged values read as the defaults")
        << QStringList { "InsertSpace=maybe", "ReplaceSource=", "Remove2Spaces=x",
               "RemoveLineBreaks=2" }
        << "" << QStringList { "close" } << QStringList {} << QStringList {} << true << same_default
        << QStringList {} << QStringList {} << QStringList {} << 1 << defaults;
    QTest::newRow("... follows the output option both ways")
        << QStringList {} << "" << QStringList { "click optNew", "click optTheSame" }
        << QStringList {} << QStringList {} << true << same_default << QStringList {}
        << QStringList {} << QStringList {} << 0 << none;
    QTest::newRow("to the same file: Open, in place, No closes and writes the settings")
        << QStringList {} << "" << QStringList { "optimize" } << QStringList { "a" }
        << QStringList { "No" } << true << same_default << QStringList { "Open:" }
        << QStringList { "success" } << QStringList { "a=<b>a</b><i>a</i>" } << 1 << defaults;
    QTest::newRow("first Open cancelled: nothing written, nothing asked")
        << QStringList {} << "" << QStringList { "optimize" } << QStringList { "cancel" }
        << QStringList {} << true << same_default << QStringList { "Open:" } << QStringList {}
        << QStringList {} << 0 << none;
    QTest::newRow("to another file, no target, No")
        << to_another << "" << QStringList { "optimize" } << QStringList { "a" }
        << QStringList { "No" } << true << "space new 111 browse:on" << QStringList { "Open:" }
        << QStringList { "output" } << QStringList {} << 0 << "-1,False,-1,-1,-1";
    QTest::newRow("to another file, no target, Yes, Save cancelled")
        << to_another << "" << QStringList { "optimize" } << QStringList { "a", "cancel" }
        << QStringList { "Yes" } << true << "space new 111 browse:on"
        << QStringList { "Open:", "Save:" } << QStringList { "output" } << QStringList {} << 0
        << "-1,False,-1,-1,-1";
    QTest::newRow("to another file, no target, Yes, Save accepted")
        << to_another << "" << QStringList { "optimize" } << QStringList { "a", "t" }
        << QStringList { "Yes", "No" } << true << "space new 111 browse:on"
        << QStringList { "Open:", "Save:" } << QStringList { "output", "success" }
        << QStringList { "t=<b>a</b><i>a</i>" } << 1 << "True,False,1,1,1";
    QTest::newRow("target set with ... first: no further dialog")
        << to_another << "" << QStringList { "browse", "optimize" } << QStringList { "t", "a" }
        << QStringList { "No" } << true << "space new 111 browse:on"
        << QStringList { "Save:", "Open:" } << QStringList { "success" }
        << QStringList { "t=<b>a</b><i>a</i>" } << 1 << "True,False,1,1,1";
    QTest::newRow("a cancelled ... keeps no target")
        << to_another << "" << QStringList { "browse", "optimize" } << QStringList { "cancel", "a" }
        << QStringList { "No" } << true << "space new 111 browse:on"
        << QStringList { "Save:", "Open:" } << QStringList { "output" } << QStringList {} << 0
        << "-1,False,-1,-1,-1";
    QTest::newRow("after Yes: Save proposes the input, a cancel writes it in place")
        << QStringList {} << "" << QStringList { "optimize", "optimize" }
        << QStringList { "a", "b", "cancel" } << QStringList { "Yes", "No" } << true << same_default
        << QStringList { "Open:", "Open:a", "Save:b" } << QStringList { "success", "success" }
        << QStringList { "a=<b>a</b><i>a</i>", "b=<b>b</b><i>b</i>" } << 1 << defaults;
    QTest::newRow("after Yes: a cancelled Open runs again on the previous input")
        << to_another << "" << QStringList { "browse", "optimize", "optimize" }
        << QStringList { "t", "a", "cancel", "b" } << QStringList { "Yes", "No" } << true
        << "space new 111 browse:on" << QStringList { "Save:", "Open:", "Open:a", "Save:t" }
        << QStringList { "success", "success" }
        << QStringList { "t=<b>a</b><i>a</i>", "b=<b>a</b><i>a</i>" } << 1 << "True,False,1,1,1";
    QTest::newRow("a held No ends no later run once a target is set")
        << to_another << "" << QStringList { "optimize", "browse", "optimize" }
        << QStringList { "a", "t", "a" } << QStringList { "No", "No" } << true
        << "space new 111 browse:on" << QStringList { "Open:", "Save:", "Open:a" }
        << QStringList { "output", "success" } << QStringList { "t=<b>a</b><i>a</i>" } << 1
        << "True,False,1,1,1";
    QTest::newRow("a held No ends no later run to the same file")
        << QStringList {} << ""
        << QStringList { "click optNew", "optimize", "click optTheSame", "optimize" }
        << QStringList { "a", "a" } << QStringList { "No", "No" } << true << same_default
        << QStringList { "Open:", "Open:a" } << QStringList { "output", "success" }
        << QStringList { "a=<b>a</b><i>a</i>" } << 1 << defaults;
    QTest::newRow("an input that cannot be read: a message, no success question")
        << QStringList {} << "" << QStringList { "optimize" } << QStringList { "gone" }
        << QStringList { "Ok" } << true << same_default << QStringList { "Open:" }
        << QStringList { "failure" } << QStringList {} << 0 << none;
    QTest::newRow("command line: in place with the stored options, also to another file")
        << stored_mix << "{dir}/a.html" << QStringList {} << QStringList {} << QStringList { "No" }
        << false << "none new 001 browse:on" << QStringList {} << QStringList { "success" }
        << QStringList { "a=<b>a</b>  <i>a</i>" } << 1 << "False,False,0,0,1";
    QTest::newRow("command line: Yes opens the window, whose runs ask as after a Yes")
        << QStringList {} << "{dir}/a.html" << QStringList { "optimize" }
        << QStringList { "b", "cancel" } << QStringList { "Yes", "No" } << true << same_default
        << QStringList { "Open:", "Save:b" } << QStringList { "success", "success" }
        << QStringList { "a=<b>a</b><i>a</i>", "b=<b>b</b><i>b</i>" } << 2 << defaults;
    QTest::newRow("command line: quotes around the whole text are taken off")
        << QStringList {} << "\"{dir}/a.html\"" << QStringList {} << QStringList {}
        << QStringList { "No" } << false << same_default << QStringList {}
        << QStringList { "success" } << QStringList { "a=<b>a</b><i>a</i>" } << 1 << defaults;
    QTest::newRow("command line: spaces only start the window")
        << QStringList {} << "   " << QStringList {} << QStringList {} << QStringList {} << true
        << same_default << QStringList {} << QStringList {} << QStringList {} << 0 << none;
    QTest::newRow("command line: a missing file gives a message, then the window")
        << QStringList {} << "{dir}/gone.html" << QStringList {} << QStringList {}
        << QStringList { "Ok" } << true << same_default << QStringList {}
        << QStringList { "failure" } << QStringList {} << 0 << none;
}

void TestSlimtagWindow::runs()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, command_line);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, answers);
    QFETCH(bool, shown);
    QFETCH(QString, state);
    QFETCH(QStringList, dialogs_shown);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, written);
    QFETCH(int, closes);
    QFETCH(QString, settings);

    QTemporaryDir dir;
    auto path = [&dir](const QString &name) { return dir.filePath(name + ".html"); };
    for (const char *name : { "a", "b", "t" }) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(original(name));
    }

    TempSettings s;
    for (const QString &pair : stored)
        s.store.write_setting(app, section, pair.section('=', 0, 0), pair.section('=', 1));
    ScriptedDialogs script;
    for (const QString &answer : dialogs) {
        if (answer == "cancel")
            script.cancel();
        else
            script.accept(path(answer));
    }
    CloseCounter counter;
    RecordingMessages messages;
    messages.counter = &counter;
    for (const QString &answer : answers)
        messages.answer(answer == "Yes" ? MessageAnswer::Yes
                : answer == "No"        ? MessageAnswer::No
                                        : MessageAnswer::Ok);

    frmMain w(s.store, script, messages,
        QString(command_line).replace("{dir}", dir.path()).toStdString(), 15.0);
    w.installEventFilter(&counter);
    QCOMPARE(w.Form_Load(), shown);
    if (shown)
        w.show();
    QCOMPARE(counter.closes, 0 + (closes && !command_line.trimmed().isEmpty() ? 1 : 0));
    for (const QString &action : actions) {
        if (action == "optimize")
            w.cmdOptimize->click();
        else if (action == "browse")
            w.cmdBrowse->click();
        else if (action == "close")
            w.close();
        else
            w.findChild<QAbstractButton *>(action.section(' ', 1))->click();
    }

    QCOMPARE(state_of(w), state);
    QCOMPARE(w.isVisible(), shown && closes == 0);

    QStringList seen;
    for (const auto &d : script.shown) {
        QCOMPARE(d.request.owner, static_cast<QWidget *>(&w));
        QCOMPARE(d.request.flags, 4100);
        QCOMPARE(d.request.filter, filter);
        seen << QString(d.kind == ScriptedDialogs::Kind::Open ? "Open:" : "Save:")
                + QFileInfo(d.request.file_name).completeBaseName();
    }
    QCOMPARE(seen, dialogs_shown);
    QCOMPARE(script.unexpected, 0);
    QVERIFY(script.script_used_up());

    QStringList asked;
    for (int i = 0; i < messages.shown.size(); ++i) {
        const common::MessageRequest &m = messages.shown[i];
        QCOMPARE(m.owner, static_cast<QWidget *>(&w));
        if (m.text == "You didn't define output file. Do you want to do it it now?") {
            asked << "output";
            QCOMPARE(m.title, QString("Output file not set"));
            QCOMPARE(m.icon, MessageIcon::Information);
            QCOMPARE(m.buttons, MessageButtons::YesNo);
            QCOMPARE(m.default_button, MessageAnswer::Yes);
        } else if (m.text == "Optimization succesful. Optimize another file?") {
            asked << "success";
            QCOMPARE(m.title, QString("Slimtag"));
            QCOMPARE(m.icon, MessageIcon::Question);
            QCOMPARE(m.buttons, MessageButtons::YesNo);
            QCOMPARE(m.default_button, MessageAnswer::No);
            // A command-line run has closed its window before it asks.
            if (i == 0 && !command_line.trimmed().isEmpty())
                QCOMPARE(messages.closes_when_asked[i], 1);
        } else {
            asked << "failure";
            QVERIFY2(m.text.contains(path("gone")), qPrintable(m.text));
            QVERIFY2(m.text.section(path("gone"), 1).size() > 2, qPrintable(m.text)); // a reason
            QCOMPARE(m.title, QString("Slimtag"));
            QCOMPARE(m.buttons, MessageButtons::Ok);
        }
    }
    QCOMPARE(asked, questions);
    QCOMPARE(messages.unexpected, 0);
    QVERIFY(messages.script_used_up());

    for (const char *name : { "a", "b", "t" }) {
        QByteArray expected = original(name);
        for (const QString &change : written)
            if (change.section('=', 0, 0) == name)
                expected = change.section('=', 1).toLatin1() + "\r\n";
        QCOMPARE(read_file(path(name)), expected);
    }
    QVERIFY(!QFileInfo::exists(path("gone")));

    QCOMPARE(counter.closes, closes);
    QCOMPARE(stored_settings(s.store), settings);
    if (closes > 0) {
        // The next start shows the same choices.
        ScriptedDialogs no_dialogs;
        ScriptedMessages no_messages;
        frmMain next(s.store, no_dialogs, no_messages, {}, 15.0);
        QVERIFY(next.Form_Load());
        QCOMPARE(state_of(next), state);
    }
}

void TestSlimtagWindow::layout_at_another_scale()
{
    TempSettings s;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    frmMain w(s.store, dialogs, messages, std::string(), 12.0);
    // 2715 x 4185 twips at 12 per pixel: 226.25 and 348.75.
    QCOMPARE(w.size(), QSize(226, 349));
    QCOMPARE(w.cmdOptimize->geometry(), QRect(4, 305, 218, 44));
    QCOMPARE(w.optNew->parentWidget(), w.fraSave);
    QCOMPARE(w.optNew->geometry(), QRect(10, 50, 134, 26));
    // The captions fit at the usual scale.
    frmMain usual(s.store, dialogs, messages, std::string(), 15.0);
    QCOMPARE(common::testing::clipped_captions(usual), QStringList());
}

void TestSlimtagWindow::command_line_is_bytes_data()
{
    // The command line after the folder and a slash; the file made there (none when empty); the
    // question asked; the failure message's file name as shown.
    QTest::addColumn<QByteArray>("command_line");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("question");
    QTest::newRow("a Latin-1 name: that very file")
        << QByteArray("caf\xe9.html") << QByteArray("caf\xe9.html") << "success";
    QTest::newRow("a trailing tab is part of the name")
        << QByteArray("a.html\t") << QByteArray("a.html\t") << "success";
    QTest::newRow("a name of a line break") << QByteArray("\n") << QByteArray("\n") << "success";
    QTest::newRow("a trailing tab, no such file: a failed run on that name")
        << QByteArray("b.html\t") << QByteArray("b.html") << "failure";
}

void TestSlimtagWindow::command_line_is_bytes()
{
    QFETCH(QByteArray, command_line);
    QFETCH(QByteArray, file);
    QFETCH(QString, question);
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // QFile would take the name through a QString; the raw bytes need the system call.
    const QByteArray made_path = folder + file;
    FILE *f = std::fopen(made_path.constData(), "wb");
    QVERIFY(f);
    std::fputs("a  \r\nb", f);
    std::fclose(f);

    TempSettings s;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    messages.answer(question == "success" ? MessageAnswer::No : MessageAnswer::Ok);
    frmMain w(s.store, dialogs, messages, (folder + command_line).toStdString(), 15.0);
    QCOMPARE(w.Form_Load(), question != "success");
    QCOMPARE(messages.shown.size(), 1);
    f = std::fopen(made_path.constData(), "rb");
    char text[64] = {};
    QVERIFY(f && std::fread(text, 1, sizeof text - 1, f) > 0);
    std::fclose(f);
    std::remove(made_path.constData()); // a name QTemporaryDir cannot take through a QString
    if (question == "success") {
        QCOMPARE(QByteArray(text), QByteArray("a b\r\n"));
    } else {
        QCOMPARE(QByteArray(text), QByteArray("a  \r\nb"));
        QCOMPARE(messages.shown[0].buttons, MessageButtons::Ok);
        QVERIFY2(messages.shown[0].text.contains(
                     QFile::decodeName(folder + command_line) + ": No such file or directory"),
            qPrintable(messages.shown[0].text));
    }
}

QTEST_MAIN(TestSlimtagWindow)
#include "test_slimtag_window.moc"
