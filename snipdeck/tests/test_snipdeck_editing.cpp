// SPDX-License-Identifier: MIT
// The add-snippet dialog beside the browser, and the edits and deletes made through it.
#include "snipdeck_tool.h"

using namespace snipdeck::testing;

class TestSnipdeckEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialog_beside_the_browser();
    void the_dialog_stays_on_a_small_screen();
    void keys_in_the_code_box();
    void two_adds_then_close();
    void add_refusals_and_failures_data();
    void add_refusals_and_failures();
    void escape_closes_with_the_reload();
    void first_add_makes_the_users_file();
    void edit_saves_in_place();
    void delete_asks_and_removes_that_one();
    void closing_the_browser_closes_the_dialogs();
};

void TestSnipdeckEditing::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void TestSnipdeckEditing::dialog_beside_the_browser()
{
    Tool tool;
    tool.window->show();
    QWidget *dialog = tool.open_add();
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    // The client area at its design place, whatever frame the platform draws.
    QCOMPARE(dialog->geometry(), QRect(196, 183, 312, 296));
    Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(!(flags
        & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog->font().family(), QString("Tahoma"));
    QCOMPARE(child<QPlainTextEdit>(*dialog, "txtComment")->verticalScrollBarPolicy(),
        Qt::ScrollBarAlwaysOn);
    QCOMPARE(child<QPlainTextEdit>(*dialog, "txtSnippet")->verticalScrollBarPolicy(),
        Qt::ScrollBarAlwaysOn);
    QCOMPARE(dialog->focusWidget(), child<QWidget>(*dialog, "txtName"));
    // The browser stays usable: a second press brings up the same dialog.
    tool.list()->setCurrentRow(2);
    QCOMPARE(tool.box("Text3"), QString("third comment, no soup"));
    child<QLineEdit>(*dialog, "txtName")->setText("kept");
    QCOMPARE(tool.open_add(), dialog);
    QCOMPARE(child<QLineEdit>(*dialog, "txtName")->text(), QString("kept"));
}

void TestSnipdeckEditing::the_dialog_stays_on_a_small_screen()
{
    // At 5 twips a pixel the dialog's design place and size reach past the screen's right and
    // bottom edges: it moves up and left so that it starts on the screen.
    common::testing::ScriptedMessages messages;
    Form1 w(messages, { "/nonexistent/user", "/nonexistent/starter" }, 5.0);
    child<QPushButton>(w, "cmdAddSnippet")->click();
    QWidget *dialog = open_dialog_titled("Add a snippet...");
    QVERIFY(dialog);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(dialog->size(), QSize(936, 888));
    QVERIFY(room.contains(dialog->geometry().topLeft()));
    QVERIFY(dialog->geometry().left() < 588 && dialog->geometry().top() < 549);
}

void TestSnipdeckEditing::keys_in_the_code_box()
{
    Tool tool;
    QWidget *dialog = tool.open_add();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *code = child<QPlainTextEdit>(*dialog, "txtSnippet");
    code->setFocus();
    QTRY_VERIFY(code->hasFocus());
    // Ctrl+Tab types a tab; Enter, also on the keypad, makes a new line and presses nothing.
    QTest::keyClicks(code, "<ul>");
    QTest::keyClick(code, Qt::Key_Return);
    QTest::keyClick(code, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(code, "<li>");
    QTest::keyClick(code, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(code->toPlainText(), QString("<ul>\n\t<li>\n"));
    QVERIFY(code->hasFocus());
    QCOMPARE(tool.messages.shown.size(), 0);
    QCOMPARE(Tool::contents(tool.user_path()), four_records);
    // Tab moves on, Shift+Tab back.
    QTest::keyClick(code, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(*dialog, "cmdAdd"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), code);
    QCOMPARE(code->toPlainText(), QString("<ul>\n\t<li>\n"));
}

void TestSnipdeckEditing::two_adds_then_close()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QPointer<QWidget> dialog = tool.open_add();
    common::MessageRequest box = tool.add("first new", "", "note one", "<hr>");
    QCOMPARE(box.text, QString("Snippet \"first new\" added succesfully."));
    QCOMPARE(box.title, QString("Snipdeck"));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.owner, dialog.data());
    // The boxes are emptied after a success.
    for (const char *name : { "txtName", "txtInsideTag" })
        QVERIFY(child<QLineEdit>(*dialog, name)->text().isEmpty());
    for (const char *name : { "txtComment", "txtSnippet" })
        QVERIFY(child<QPlainTextEdit>(*dialog, name)->toPlainText().isEmpty());
    // Not listed before Close.
    QCOMPARE(tool.list()->count(), 4);
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 4 snippets loaded."));
    box = tool.add("second new", "<ul>", "note\ntwo", "<li>a</li>\n<li>b</li>");
    QCOMPARE(box.text, QString("Snippet \"second new\" added succesfully."));
    QVERIFY(tool.file().endsWith("%\r\nfirst new\r\n--\r\nnote one\r\n<hr>\r\n\r\n"
                                 "%\r\nsecond new\r\n<ul>\r\nnote\r\ntwo\r\n<li>a</li>\r\n"
                                 "<li>b</li>\r\n\r\n"));

    tool.list()->setCurrentRow(2);
    child<QPushButton>(*dialog, "Command1")->click();
    QVERIFY(!dialog || !dialog->isVisible());
    QTRY_VERIFY(!dialog); // unloaded
    QCOMPARE(tool.listed(),
        QStringList(
            { "Alpha page", "beta TABLE", "Gamma", "alphabet soup", "first new", "second new" }));
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 6 snippets loaded."));
    QCOMPARE(tool.list()->currentRow(), 0);
    QCOMPARE(tool.box("Text3"), QString("first comment"));
    tool.list()->setCurrentRow(4);
    QCOMPARE(tool.box("Text1"), QString("--"));
    tool.list()->setCurrentRow(5);
    QCOMPARE(tool.box("Text2"), QString("two\n<li>a</li>\n<li>b</li>\n\n"));
    QCOMPARE(tool.messages.unexpected, 0);

    // The next opening starts with empty boxes.
    QWidget *again = tool.open_add();
    QVERIFY(again && child<QLineEdit>(*again, "txtName")->text().isEmpty());
}

void TestSnipdeckEditing::add_refusals_and_failures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inside_tag");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("inside_tag_after");

    const QString failed = "Error while adding the snippet. Make sure the file \"codes.txt\" is "
                           "not read-only.";
    const QString other_failure = "Error while adding the snippet.";
    QTest::newRow("empty name") << "writable"
                                << ""
                                << "<p>"
                                << "You must enter a name for the snippet"
                                << int(MessageIcon::Information) << "<p>";
    QTest::newRow("read-only codes.txt") << "read-only"
                                         << "n"
                                         << "" << failed << int(MessageIcon::None) << "--";
    QTest::newRow("a folder in the place of codes.txt")
        << "folder"
        << "n"
        << "<td>" << other_failure << int(MessageIcon::None) << "<td>";
    QTest::newRow("no folder for the user's first file")
        << "no-folder"
        << "n"
        << "<td>" << other_failure << int(MessageIcon::None) << "<td>";
    QTest::newRow("a nameless record before the end")
        << "nameless"
        << "n"
        << "<td>" << other_failure << int(MessageIcon::None) << "<td>";
    QTest::newRow("a name of spaces is taken")
        << "writable"
        << "  "
        << "<p>"
        << "Snippet \"  \" added succesfully." << int(MessageIcon::Information) << "";
}

void TestSnipdeckEditing::add_refusals_and_failures()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, inside_tag);
    QFETCH(QString, message);
    Tool tool(file == "nameless" ? four_records + "%\r\n\r\nt\r\nc\r\n" : four_records,
        file == "no-folder" ? Tool::Start::StarterOnly : Tool::Start::UserFile);
    // The user's folder cannot be made where a file stands in the place of its parent.
    const QString data_folder = QFileInfo(tool.user_path()).path();
    if (file == "no-folder") {
        Tool::write(QFileInfo(data_folder).path(), "not a folder");
    } else if (file == "read-only") {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(QFile::setPermissions(tool.user_path(), QFile::ReadOwner));
    } else if (file == "folder") {
        QVERIFY(QFile::remove(tool.user_path()));
        QVERIFY(QDir().mkpath(tool.user_path()));
    }
    const QByteArray before = tool.file();
    QWidget *dialog = tool.open_add();
    common::MessageRequest box = tool.add(name, inside_tag, "a comment", "<b>code</b>");
    if (message.startsWith("Error")) {
        // The classic words, then the file, the reason and where the snippets are kept.
        const QString failing = file == "no-folder" ? data_folder : tool.user_path();
        QVERIFY2(box.text.startsWith(message + "\n" + failing + ": "), qPrintable(box.text));
        QVERIFY(box.text.contains("Your snippets are kept in \"" + tool.user_path() + "\""));
        // The starter is named only while the user has no file of their own.
        QCOMPARE(box.text.contains("Until that file exists the library is read from \""
                     + tool.starter_path() + "\""),
            file == "no-folder");
    } else {
        QCOMPARE(box.text, message);
    }
    QCOMPARE(box.title, QString("Snipdeck"));
    QTEST(int(box.icon), "icon");
    QCOMPARE(box.buttons, common::MessageButtons::Ok);
    QTEST(child<QLineEdit>(*dialog, "txtInsideTag")->text(), "inside_tag_after");
    bool added = box.text.startsWith("Snippet ");
    if (!added) {
        QCOMPARE(tool.file(), before);
        // Kept for another try.
        QCOMPARE(child<QLineEdit>(*dialog, "txtName")->text(), name);
        QCOMPARE(child<QPlainTextEdit>(*dialog, "txtComment")->toPlainText(), QString("a comment"));
        QCOMPARE(
            child<QPlainTextEdit>(*dialog, "txtSnippet")->toPlainText(), QString("<b>code</b>"));
    }
    if (name.isEmpty())
        QCOMPARE(dialog->focusWidget(), child<QWidget>(*dialog, "txtName"));
    QCOMPARE(tool.messages.unexpected, 0);
}

void TestSnipdeckEditing::escape_closes_with_the_reload()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QPointer<QWidget> dialog = tool.open_add();
    tool.add("by escape", "<p>");
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *comment = child<QWidget>(*dialog, "txtComment");
    comment->setFocus();
    QTest::keyClick(comment, Qt::Key_Escape);
    QVERIFY(!dialog || !dialog->isVisible());
    QCOMPARE(tool.list()->count(), 5);
    QCOMPARE(tool.list()->text(4), QString("by escape"));
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 5 snippets loaded."));
    QTRY_VERIFY(!dialog);
}

void TestSnipdeckEditing::first_add_makes_the_users_file()
{
    // Only the shipped starter: it is read, and the first Add makes the user's file from it.
    Tool tool(four_records, Tool::Start::StarterOnly);
    QCOMPARE(tool.window->windowTitle(), QString("Snipdeck, 4 snippets loaded."));
    QWidget *dialog = tool.open_add();
    tool.add("first", "", "c", "x");
    tool.add("second", "", "c", "y");
    QCOMPARE(Tool::contents(tool.starter_path()), four_records);
    QCOMPARE(tool.file(),
        four_records + "%\r\nfirst\r\n--\r\nc\r\nx\r\n\r\n%\r\nsecond\r\n--\r\nc\r\ny\r\n\r\n");
    child<QPushButton>(*dialog, "Command1")->click();
    QCOMPARE(tool.listed().mid(4), QStringList({ "first", "second" }));
    QCOMPARE(tool.window->windowTitle(), QString("Snipdeck, 6 snippets loaded."));

    // Without any library the first Add starts one.
    Tool bare({}, Tool::Start::None);
    QCOMPARE(bare.window->windowTitle(), QString("Snipdeck, 0 snippets loaded."));
    dialog = bare.open_add();
    bare.add("only", "", "c", "x");
    child<QPushButton>(*dialog, "Command1")->click();
    QCOMPARE(bare.listed(), QStringList({ "only" }));
    QCOMPARE(bare.box("Text2"), QString("x\n\n"));
}

void TestSnipdeckEditing::edit_saves_in_place()
{
    Tool tool(four_records, Tool::Start::StarterOnly);
    tool.window->show();
    QPointer<QWidget> dialog = tool.open_edit(1);
    QVERIFY(dialog);
    QCOMPARE(child<QPushButton>(*dialog, "cmdAdd")->text(), QString("&Save"));
    QCOMPARE(child<QLineEdit>(*dialog, "txtName")->text(), QString("beta TABLE"));
    QCOMPARE(child<QLineEdit>(*dialog, "txtInsideTag")->text(), QString("<table>"));
    QCOMPARE(
        child<QPlainTextEdit>(*dialog, "txtComment")->toPlainText(), QString("second comment"));
    QCOMPARE(child<QPlainTextEdit>(*dialog, "txtSnippet")->toPlainText(),
        QString("<tr>\n<td>beta</td>\n"));
    // An empty name is refused as in an Add.
    common::MessageRequest box = tool.fill_and_press(dialog, "", "<table>", "c", "x");
    QCOMPARE(box.text, QString("You must enter a name for the snippet"));

    box = tool.fill_and_press(
        dialog, "beta renamed", "", "new comment", "<tr>\n<td>b\u00a0</td>\n");
    QCOMPARE(box.text, QString());
    QTRY_VERIFY(!dialog);
    // In the user's file, made from the starter: the other records byte for byte, in order.
    QCOMPARE(tool.file(),
        QByteArray(four_records)
            .replace("beta TABLE\r\n<table>\r\nsecond comment\r\n<tr>\r\n<td>beta</td>\r\n",
                "beta renamed\r\n--\r\nnew comment\r\n<tr>\r\n<td>b\xc2\xa0</td>\r\n"));
    QCOMPARE(Tool::contents(tool.starter_path()), four_records);
    QCOMPARE(
        tool.listed(), QStringList({ "Alpha page", "beta renamed", "Gamma", "alphabet soup" }));
    QCOMPARE(tool.list()->currentRow(), 1);
    QCOMPARE(tool.box("Text3"), QString("new comment"));

    // A file changed behind the window's back is not rewritten.
    dialog = tool.open_edit(2);
    Tool::write(tool.user_path(), "x\r\nt\r\nc\r\n");
    tool.messages.answer(common::MessageAnswer::Ok);
    box = tool.fill_and_press(dialog, "changed");
    QVERIFY2(box.text.startsWith("The snippet \"changed\" was not saved.\n" + tool.user_path()
                 + ": the library has changed"),
        qPrintable(box.text));
    QCOMPARE(tool.file(), QByteArray("x\r\nt\r\nc\r\n"));
    QVERIFY(dialog && dialog->isVisible());
}

void TestSnipdeckEditing::delete_asks_and_removes_that_one()
{
    // Two records of the same name: the position says which one goes.
    const QByteArray twins("same\r\nt\r\none\r\n1\r\n%\r\nsame\r\nt\r\ntwo\r\n2\r\n%\r\n"
                           "other\r\nt\r\nthree\r\n3\r\n");
    Tool tool(twins);
    auto *remove = tool.get<QPushButton>("cmdDelete");
    tool.list()->setCurrentRow(1);
    tool.messages.answer(common::MessageAnswer::No);
    remove->click();
    QCOMPARE(tool.messages.shown.size(), 1);
    const common::MessageRequest &question = tool.messages.shown[0];
    QCOMPARE(question.text, QString("Delete the snippet \"same\"?"));
    QCOMPARE(question.buttons, common::MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.default_button, common::MessageAnswer::No);
    QCOMPARE(tool.file(), twins);

    tool.messages.answer(common::MessageAnswer::Yes);
    remove->click();
    QCOMPARE(tool.file(), QByteArray("same\r\nt\r\none\r\n1\r\n%\r\nother\r\nt\r\nthree\r\n3\r\n"));
    QCOMPARE(tool.listed(), QStringList({ "same", "other" }));
    QCOMPARE(tool.window->windowTitle(), QString("Snipdeck, 2 snippets loaded."));
    // The one after it is shown in its place.
    QCOMPARE(tool.list()->currentRow(), 1);
    QCOMPARE(tool.box("Text3"), QString("three"));

    // The Delete key in the list asks too.
    tool.window->show();
    tool.list()->setFocus();
    tool.messages.answer(common::MessageAnswer::Yes);
    QTest::keyClick(tool.list(), Qt::Key_Delete);
    QCOMPARE(tool.listed(), QStringList({ "same" }));
    QCOMPARE(tool.list()->currentRow(), 0);

    // A failure says so and leaves the file.
    QVERIFY(QFile::remove(tool.user_path()));
    QVERIFY(QDir().mkpath(tool.user_path()));
    tool.messages.answer(common::MessageAnswer::Yes);
    tool.messages.answer(common::MessageAnswer::Ok);
    remove->click();
    QVERIFY(tool.messages.shown.last().text.startsWith(
        "The snippet \"same\" was not deleted.\n" + tool.user_path() + ": "));
    QCOMPARE(tool.listed(), QStringList({ "same" }));
    QCOMPARE(tool.messages.unexpected, 0);
}

void TestSnipdeckEditing::closing_the_browser_closes_the_dialogs()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QPointer<QWidget> dialog = tool.open_add();
    tool.add("added", "<p>");
    QPointer<QWidget> editor = tool.open_edit(0);
    QVERIFY(editor && editor != dialog);
    QVERIFY(w.close());
    QVERIFY(!dialog && !editor);
    // Without the dialog's reload.
    QCOMPARE(tool.list()->count(), 4);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(
        windows.begin(), windows.end(), [](QWidget *top) { return top->isVisible(); }));
}

QTEST_MAIN(TestSnipdeckEditing)
#include "test_snipdeck_editing.moc"
