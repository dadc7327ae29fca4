// SPDX-License-Identifier: MIT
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

template <typename Widget> Widget *control(const QWidget &w, const char *name)
{
    auto *found = w.findChild<Widget *>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

bool checked(const QWidget &w, const char *name)
{
    return control<QAbstractButton>(w, name)->isChecked();
}

// The controls as one text: "space|none same|new" + the three boxes in the order of their
// keys (Remove2Spaces, RemoveSpacesBeetweenTags, RemoveLineBreaks) + whether "..." is enabled.
QString state_of(const frmMain &w)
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

Q_DECLARE_METATYPE(RunRow)
Q_DECLARE_METATYPE(CommandLineRow)

class TestSlimtagWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_at_another_scale();
    void layout();
    void focus_and_access_key();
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
}

void TestSlimtagWindow::focus_and_access_key()
{
    TempSettings s;
    ScriptedDialogs dialogs;
    ScriptedMessages messages;
    s.store.write_setting(app, section, "ReplaceSource", "False"); // "..." enabled
    frmMain w(s.store, dialogs, messages, {}, 15.0);
    QVERIFY(w.Form_Load());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget *optimize = control<QPushButton>(w, "cmdOptimize");
    QCOMPARE(QApplication::focusWidget(), optimize);

    // Alt+O starts a run: its first step is the Open dialog.
    dialogs.cancel();
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, ScriptedDialogs::Kind::Open);
    QCOMPARE(dialogs.shown[0].request.owner, static_cast<QWidget *>(&w));
}

void TestSlimtagWindow::runs_data()
{
    QTest::addColumn<RunRow>("row");
    const QString same_default = "space same 111 browse:off";
    const QString none = "-1,-1,-1,-1,-1";
    const QString defaults = "True,True,1,1,1";
    const QStringList to_another { "ReplaceSource=False" };
    const QStringList stored_mix { "InsertSpace=False", "ReplaceSource=False", "Remove2Spaces=0",
        "RemoveSpacesBeetweenTags=0", "RemoveLineBreaks=1" };
    const RunRow rows[] = {
        { .name = "first start on an empty store", .state = same_default, .settings = none },
        { .name = "stored settings come back and are written at close",
            .stored = { "InsertSpace=False", "ReplaceSource=False", "Remove2Spaces=0",
                "RemoveSpacesBeetweenTags=1", "RemoveLineBreaks=0" },
            .actions = { "close" },
            .state = "none new 010 browse:on",
            .closes = 1,
            .settings = "False,False,0,1,0" },
        { .name = "changes by the user are written at close",
            .actions = { "click optNone", "click optNew", "click chkRemoveLineBreaks", "close" },
            .state = "none new 110 browse:on",
            .closes = 1,
            .settings = "False,False,1,1,0" },
        { .name = "damaged values read as the defaults",
            .stored
            = { "InsertSpace=maybe", "ReplaceSource=", "Remove2Spaces=x", "RemoveLineBreaks=2" },
            .actions = { "close" },
            .state = same_default,
            .closes = 1,
            .settings = defaults },
        { .name = "... follows the output option both ways",
            .actions = { "click optNew", "click optTheSame" },
            .state = same_default,
            .settings = none },
        { .name = "to the same file: Open, in place, No closes and writes the settings",
            .actions = { "optimize" },
            .dialogs = { "a" },
            .answers = { "No" },
            .state = same_default,
            .dialogs_shown = { "Open:" },
            .questions = { "success" },
            .written = { "a=<b>a</b><i>a</i>" },
            .closes = 1,
            .settings = defaults },
        { .name = "first Open cancelled: nothing written, nothing asked",
            .actions = { "optimize" },
            .dialogs = { "cancel" },
            .state = same_default,
            .dialogs_shown = { "Open:" },
            .settings = none },
        { .name = "to another file, no target, No",
            .stored = to_another,
            .actions = { "optimize" },
            .dialogs = { "a" },
            .answers = { "No" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Open:" },
            .questions = { "output" },
            .settings = "-1,False,-1,-1,-1" },
        { .name = "to another file, no target, Yes, Save cancelled",
            .stored = to_another,
            .actions = { "optimize" },
            .dialogs = { "a", "cancel" },
            .answers = { "Yes" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Open:", "Save:" },
            .questions = { "output" },
            .settings = "-1,False,-1,-1,-1" },
        { .name = "to another file, no target, Yes, Save accepted",
            .stored = to_another,
            .actions = { "optimize" },
            .dialogs = { "a", "t" },
            .answers = { "Yes", "No" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Open:", "Save:" },
            .questions = { "output", "success" },
            .written = { "t=<b>a</b><i>a</i>" },
            .closes = 1,
            .settings = "True,False,1,1,1" },
        { .name = "target set with ... first: no further dialog",
            .stored = to_another,
            .actions = { "browse", "optimize" },
            .dialogs = { "t", "a" },
            .answers = { "No" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Save:", "Open:" },
            .questions = { "success" },
            .written = { "t=<b>a</b><i>a</i>" },
            .closes = 1,
            .settings = "True,False,1,1,1" },
        { .name = "a cancelled ... keeps no target",
            .stored = to_another,
            .actions = { "browse", "optimize" },
            .dialogs = { "cancel", "a" },
            .answers = { "No" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Save:", "Open:" },
            .questions = { "output" },
            .settings = "-1,False,-1,-1,-1" },
        { .name = "after Yes: Save proposes the input, a cancel writes it in place",
            .actions = { "optimize", "optimize" },
            .dialogs = { "a", "b", "cancel" },
            .answers = { "Yes", "No" },
            .state = same_default,
            .dialogs_shown = { "Open:", "Open:a", "Save:b" },
            .questions = { "success", "success" },
            .written = { "a=<b>a</b><i>a</i>", "b=<b>b</b><i>b</i>" },
            .closes = 1,
            .settings = defaults },
        { .name = "after Yes: a cancelled Open runs again on the previous input",
            .stored = to_another,
            .actions = { "browse", "optimize", "optimize" },
            .dialogs = { "t", "a", "cancel", "b" },
            .answers = { "Yes", "No" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Save:", "Open:", "Open:a", "Save:t" },
            .questions = { "success", "success" },
            .written = { "t=<b>a</b><i>a</i>", "b=<b>a</b><i>a</i>" },
            .closes = 1,
            .settings = "True,False,1,1,1" },
        { .name = "a held No ends no later run once a target is set",
            .stored = to_another,
            .actions = { "optimize", "browse", "optimize" },
            .dialogs = { "a", "t", "a" },
            .answers = { "No", "No" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Open:", "Save:", "Open:a" },
            .questions = { "output", "success" },
            .written = { "t=<b>a</b><i>a</i>" },
            .closes = 1,
            .settings = "True,False,1,1,1" },
        { .name = "a held No ends no later run to the same file",
            .actions = { "click optNew", "optimize", "click optTheSame", "optimize" },
            .dialogs = { "a", "a" },
            .answers = { "No", "No" },
            .state = same_default,
            .dialogs_shown = { "Open:", "Open:a" },
            .questions = { "output", "success" },
            .written = { "a=<b>a</b><i>a</i>" },
            .closes = 1,
            .settings = defaults },
        { .name = "an input that cannot be read: a message, no success question",
            .actions = { "optimize" },
            .dialogs = { "gone" },
            .answers = { "Ok" },
            .state = same_default,
            .dialogs_shown = { "Open:" },
            .questions = { "failure" },
            .settings = none },
        { .name = "command line: in place with the stored options, also to another file",
            .stored = stored_mix,
            .command_line = "{dir}/a.html",
            .answers = { "No" },
            .shown = false,
            .state = "none new 001 browse:on",
            .questions = { "success" },
            .written = { "a=<b>a</b>  <i>a</i>" },
            .closes = 1,
            .settings = "False,False,0,0,1" },
        { .name = "command line: Yes opens the window, whose runs ask as after a Yes",
            .command_line = "{dir}/a.html",
            .actions = { "optimize" },
            .dialogs = { "b", "cancel" },
            .answers = { "Yes", "No" },
            .state = same_default,
            .dialogs_shown = { "Open:", "Save:b" },
            .questions = { "success", "success" },
            .written = { "a=<b>a</b><i>a</i>", "b=<b>b</b><i>b</i>" },
            .closes = 2,
            .settings = defaults },
        { .name = "command line, Yes, then a run to another file: the command line left no target",
            .stored = to_another,
            .command_line = "{dir}/a.html",
            .actions = { "optimize", "close" },
            .dialogs = { "b", "cancel" },
            .answers = { "Yes", "Yes" },
            .state = "space new 111 browse:on",
            .dialogs_shown = { "Open:", "Save:" },
            .questions = { "success", "output" },
            .written = { "a=<b>a</b><i>a</i>" },
            .closes = 2,
            .settings = "True,False,1,1,1" },
        { .name = "command line: quotes around the whole text are taken off",
            .command_line = "\"{dir}/a.html\"",
            .answers = { "No" },
            .shown = false,
            .state = same_default,
            .questions = { "success" },
            .written = { "a=<b>a</b><i>a</i>" },
            .closes = 1,
            .settings = defaults },
        { .name = "command line: spaces only start the window",
            .command_line = "   ",
            .state = same_default,
            .settings = none },
        { .name = "command line: a missing file gives a message, then the window",
            .command_line = "{dir}/gone.html",
            .answers = { "Ok" },
            .state = same_default,
            .questions = { "failure" },
            .settings = none },
    };
    for (const RunRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestSlimtagWindow::runs()
{
    QFETCH(RunRow, row);
    QTemporaryDir dir;
    auto path = [&dir](const QString &name) { return dir.filePath(name + ".html"); };
    for (const char *name : { "a", "b", "t" }) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(original(name));
    }

    TempSettings s;
    for (const QString &pair : row.stored)
        s.store.write_setting(app, section, pair.section('=', 0, 0), pair.section('=', 1));
    ScriptedDialogs script;
    for (const QString &answer : row.dialogs) {
        if (answer == "cancel")
            script.cancel();
        else
            script.accept(path(answer));
    }
    CloseCounter counter;
    RecordingMessages messages;
    messages.counter = &counter;
    for (const QString &answer : row.answers)
        messages.answer(answer == "Yes" ? MessageAnswer::Yes
                : answer == "No"        ? MessageAnswer::No
                                        : MessageAnswer::Ok);

    frmMain w(s.store, script, messages,
        QString(row.command_line).replace("{dir}", dir.path()).toStdString(), 15.0);
    w.installEventFilter(&counter);
    QCOMPARE(w.Form_Load(), row.shown);
    if (row.shown)
        w.show();
    QCOMPARE(counter.closes, 0 + (row.closes && !row.command_line.trimmed().isEmpty() ? 1 : 0));
    for (const QString &action : row.actions) {
        if (action == "optimize")
            control<QPushButton>(w, "cmdOptimize")->click();
        else if (action == "browse")
            control<QPushButton>(w, "cmdBrowse")->click();
        else if (action == "close")
            w.close();
        else
            control<QAbstractButton>(w, qPrintable(action.section(' ', 1)))->click();
    }

    QCOMPARE(state_of(w), row.state);
    QCOMPARE(w.isVisible(), row.shown && row.closes == 0);

    QStringList seen;
    for (const auto &d : script.shown) {
        QCOMPARE(d.request.owner, static_cast<QWidget *>(&w));
        QCOMPARE(d.request.flags, 4100);
        QCOMPARE(d.request.filter, filter);
        seen << QString(d.kind == ScriptedDialogs::Kind::Open ? "Open:" : "Save:")
                + QFileInfo(d.request.file_name).completeBaseName();
    }
    QCOMPARE(seen, row.dialogs_shown);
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
            if (i == 0 && !row.command_line.trimmed().isEmpty())
                QCOMPARE(messages.closes_when_asked[i], 1);
        } else {
            asked << "failure";
            QVERIFY2(m.text.contains(path("gone")), qPrintable(m.text));
            QVERIFY2(m.text.section(path("gone"), 1).size() > 2, qPrintable(m.text)); // a reason
            QCOMPARE(m.title, QString("Slimtag"));
            QCOMPARE(m.buttons, MessageButtons::Ok);
        }
    }
    QCOMPARE(asked, row.questions);
    QCOMPARE(messages.unexpected, 0);
    QVERIFY(messages.script_used_up());

    for (const char *name : { "a", "b", "t" }) {
        QByteArray expected = original(name);
        for (const QString &change : row.written)
            if (change.section('=', 0, 0) == name)
                expected = change.section('=', 1).toLatin1() + "\r\n";
        QCOMPARE(read_file(path(name)), expected);
    }
    QVERIFY(!QFileInfo::exists(path("gone")));

    QCOMPARE(counter.closes, row.closes);
    QCOMPARE(stored_settings(s.store), row.settings);
    if (row.closes > 0) {
        // The next start shows the same choices.
        ScriptedDialogs no_dialogs;
        ScriptedMessages no_messages;
        frmMain next(s.store, no_dialogs, no_messages, {}, 15.0);
        QVERIFY(next.Form_Load());
        QCOMPARE(state_of(next), row.state);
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
    QCOMPARE(control<QPushButton>(w, "cmdOptimize")->geometry(), QRect(4, 305, 218, 44));
    QCOMPARE(control<QRadioButton>(w, "optNew")->parentWidget()->objectName(), QString("fraSave"));
    QCOMPARE(control<QRadioButton>(w, "optNew")->geometry(), QRect(10, 50, 134, 26));
    // The captions fit at the usual scale.
    frmMain usual(s.store, dialogs, messages, std::string(), 15.0);
    QCOMPARE(common::testing::clipped_captions(usual), QStringList());
}

void TestSlimtagWindow::command_line_is_bytes_data()
{
    QTest::addColumn<CommandLineRow>("row");
    const CommandLineRow rows[] = {
        { .name = "a Latin-1 name: that very file",
            .command_line = "caf\xe9.html",
            .file = "caf\xe9.html",
            .question = "success" },
        { .name = "a trailing tab is part of the name",
            .command_line = "a.html\t",
            .file = "a.html\t",
            .question = "success" },
        { .name = "a name of a line break",
            .command_line = "\n",
            .file = "\n",
            .question = "success" },
        { .name = "a trailing tab, no such file: a failed run on that name",
            .command_line = "b.html\t",
            .file = "b.html",
            .question = "failure" },
    };
    for (const CommandLineRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestSlimtagWindow::command_line_is_bytes()
{
    QFETCH(CommandLineRow, row);
    const QByteArray &command_line = row.command_line;
    const QByteArray &file = row.file;
    const QString &question = row.question;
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
