// SPDX-License-Identifier: MIT
#include "slimtag_window_tool.h"

using namespace slimtag::testing;

class TestSlimtagWindow : public QObject {
    Q_OBJECT
private slots:
    void layout_at_another_scale();
    void layout();
    void focus_and_access_key();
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
