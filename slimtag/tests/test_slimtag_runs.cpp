// SPDX-License-Identifier: MIT
// The window's runs: which files each choice of options and sources reads and writes, and the
// questions and messages on the way.
#include "slimtag_window_tool.h"

using namespace slimtag::testing;

class TestSlimtagRuns : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
};

void TestSlimtagRuns::runs_data()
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

void TestSlimtagRuns::runs()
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

QTEST_MAIN(TestSlimtagRuns)
#include "test_slimtag_runs.moc"
