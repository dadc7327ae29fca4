// SPDX-License-Identifier: MIT
#include "snipdeck_tool.h"

using namespace snipdeck::testing;

class TestSnipdeckWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void captions_fit();
    void start_shows_the_first_record();
    void layout_at_another_scale();
    void selecting_shows_the_record();
    void find_data();
    void find();
    void where_the_next_find_starts();
    void enter_data();
    void enter();
    void empty_library_data();
    void empty_library();
    void big_and_odd_files_data();
    void big_and_odd_files();
    void a_fixed_window_keeps_its_size();
};

void TestSnipdeckWindow::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void TestSnipdeckWindow::start_shows_the_first_record()
{
    Tool tool;
    Form1 &w = *tool.window;
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 4 snippets loaded."));
    QCOMPARE(tool.listed(), QStringList({ "Alpha page", "beta TABLE", "Gamma", "alphabet soup" }));
    QCOMPARE(tool.list()->currentRow(), 0);
    QCOMPARE(tool.box("Text1"), QString("<body>"));
    QCOMPARE(tool.box("Text2"), QString("<p>alpha</p>\n"));
    QCOMPARE(tool.box("Text3"), QString("first comment"));

    // The classic layout, and below it the strip of the search over codes, Edit and Delete.
    QCOMPARE(w.size(), QSize(422, 376));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w.font().family(), QString("Tahoma"));
    for (const char *box : { "Text1", "Text2", "Text3", "txtFind" })
        QCOMPARE(tool.get<QWidget>(box)->font().family(), QString("MS Sans Serif"));
    QVERIFY(tool.get<QPushButton>("cmdFind")->font().bold());
    QVERIFY(tool.get<QPushButton>("cmdAddSnippet")->font().bold());
    QVERIFY(!tool.get<QPushButton>("Command1")->font().bold());
    QCOMPARE(tool.get<QPlainTextEdit>("Text1")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(tool.get<QPlainTextEdit>("Text2")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(tool.get<QPlainTextEdit>("Text3")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // One record at a time: the rows above are in the file's order, never sorted.
    QCOMPARE(tool.list()->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!tool.get<QCheckBox>("chkFindInCode")->isChecked());
    QCOMPARE(tool.messages.shown.size(), 0);
}

void TestSnipdeckWindow::layout_at_another_scale()
{
    common::testing::ScriptedMessages messages;
    QTemporaryDir folder;
    Form1 w(messages, { "/nonexistent/user", "/nonexistent/starter" }, 12.0);
    QCOMPARE(w.size(), QSize(528, 470));
    QCOMPARE(child<QWidget>(w, "cmdAddSnippet")->geometry(), QRect(390, 405, 132, 25));
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 0 snippets loaded."));
}

void TestSnipdeckWindow::selecting_shows_the_record()
{
    Tool tool;
    tool.get<QPlainTextEdit>("Text2")->setPlainText("typed over");
    tool.list()->setCurrentRow(1);
    QCOMPARE(tool.box("Text1"), QString("<table>"));
    QCOMPARE(tool.box("Text2"), QString("<tr>\n<td>beta</td>\n"));
    QCOMPARE(tool.box("Text3"), QString("second comment"));
    // Nothing typed into the boxes is kept.
    tool.get<QPlainTextEdit>("Text3")->setPlainText("typed over");
    tool.list()->setCurrentRow(0);
    tool.list()->setCurrentRow(1);
    QCOMPARE(tool.box("Text3"), QString("second comment"));
}

void TestSnipdeckWindow::find_data()
{
    QTest::addColumn<FindCase>("c");
    const QByteArray three_kinds("a\r\nt\r\nc\r\n%\r\nb\r\nt\r\nc\r\n%\r\n\r\nt\r\nc\r\n");
    const FindCase cases[] = {
        { .row = "two matches, then not found, and not found again",
            .search_text = "alpha",
            .rows = { 0, 3, -1, -1 } },
        { .row = "capitals find small letters", .search_text = "SOUP", .rows = { 3, -1 } },
        { .row = "small letters find capitals", .search_text = "table", .rows = { 1, -1 } },
        { .row = "the names only: text in codes is not found",
            .search_text = "<p>",
            .rows = { -1 } },
        { .row = "the empty text is in every name but the empty one",
            .codes = three_kinds,
            .rows = { 0, 1, -1 } },
        { .row = "letters beyond ASCII",
            .codes = "Caf\xc3\xa9\r\nt\r\nc\r\n%\r\nCAF\xc3\x89\r\nt\r\nc\r\n",
            .search_text = "caf\u00c9",
            .rows = { 0, 1, -1 } },
        { .row = "ticked: codes and comments too, in list order",
            .search_text = "SOUP",
            .everywhere = true,
            .rows = { 2, 3, -1 } },
        { .row = "ticked: a comment",
            .search_text = "second c",
            .everywhere = true,
            .rows = { 1, -1 } },
        { .row = "ticked: the inside tag is not searched",
            .search_text = "<body>",
            .everywhere = true,
            .rows = { -1 } },
        { .row = "ticked: a space finds a line break of the code, CR LF or LF",
            .codes = "one\r\nt\r\nc\r\n<tr>\r\n  <td>\r\n%\r\ntwo\r\nt\r\nc\r\n<tr>\n<td>\r\n%\r\n"
                     "three\r\nt\r\nc\r\n<tr><td>\r\n",
            .search_text = "<TR> <td>",
            .everywhere = true,
            .rows = { 0, 1, -1 } },
        { .row = "ticked: a run of spaces finds tabs and spaces; a comment across its words",
            .codes = "one\r\nt\r\nc\r\na\t \tb\r\n%\r\ntwo\r\nt\r\nan a b comment\r\ncode\r\n",
            .search_text = "a   b",
            .everywhere = true,
            .rows = { 0, 1, -1 } },
        { .row = "ticked: marks in the search text are text, not a pattern",
            .codes = "one\r\nt\r\nc\r\nf(x) +\r\n1\r\n%\r\ntwo\r\nt\r\nc\r\nfx  1\r\n",
            .search_text = "(x) + 1",
            .everywhere = true,
            .rows = { 0, -1 } },
        { .row = "the names keep their own search: a space is a space",
            .codes = "a\r\nb\r\nt\r\nc\r\n%\r\na b\r\nt\r\nc\r\nd\r\n",
            .search_text = "a b",
            .rows = { 1, -1 } },
        { .row = "ticked: the empty text is in every record with a text",
            .codes = three_kinds,
            .everywhere = true,
            .rows = { 0, 1, 2, -1 } },
    };
    for (const FindCase &c : cases)
        QTest::newRow(c.row) << c;
}

void TestSnipdeckWindow::find()
{
    QFETCH(FindCase, c);
    Tool tool(c.codes);
    tool.get<QCheckBox>("chkFindInCode")->setChecked(c.everywhere);
    tool.get<QLineEdit>("txtFind")->setText(c.search_text);
    Library library = parse_snippets(c.codes.toStdString());
    for (int expected : c.rows) {
        int row = tool.find();
        QCOMPARE(row, expected);
        if (row >= 0)
            QCOMPARE(tool.box("Text3"),
                QString::fromStdString(std::string(comment_at(library, std::size_t(row)))));
    }
    QCOMPARE(tool.messages.unexpected, 0);
}

void TestSnipdeckWindow::where_the_next_find_starts()
{
    Tool tool;
    auto *search = tool.get<QLineEdit>("txtFind");
    search->setText("alpha");
    QCOMPARE(tool.find(), 0);
    // A name picked by hand does not move the start of the next search.
    tool.list()->setCurrentRow(2);
    QCOMPARE(tool.find(), 3);
    // Nor does a reload.
    tool.window->clear_names();
    tool.window->refresh_list();
    QCOMPARE(tool.find(), -1);
    // A changed search text starts at the first name again.
    search->setText("alph");
    QCOMPARE(tool.find(), 0);
    // Setting the same text is no change.
    search->setText("alph");
    QCOMPARE(tool.find(), 3);
    // Going back to an earlier text is a change too.
    search->setText("gamma");
    QCOMPARE(tool.find(), 2);
    search->setText("alpha");
    QCOMPARE(tool.find(), 0);
    // So is a tick or an untick of the search over codes.
    QCOMPARE(tool.find(), 3);
    tool.get<QCheckBox>("chkFindInCode")->setChecked(true);
    QCOMPARE(tool.find(), 0);
}

void TestSnipdeckWindow::enter_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("searches");

    QTest::newRow("Enter in the search box") << "txtFind" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("keypad Enter") << "txtFind" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << true;
    QTest::newRow("Shift+Enter") << "txtFind" << int(Qt::Key_Return) << int(Qt::ShiftModifier)
                                 << true;
    QTest::newRow("Ctrl+Enter") << "txtFind" << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                << true;
    QTest::newRow("Alt+Ctrl+Enter")
        << "txtFind" << int(Qt::Key_Return) << int(Qt::AltModifier | Qt::ControlModifier) << true;
    QTest::newRow("another key") << "txtFind" << int(Qt::Key_Tab) << 0 << false;
    for (const char *other : { "List1", "Text1", "Text2", "Text3", "Command1", "chkFindInCode" })
        QTest::addRow("Enter in %s", other) << other << int(Qt::Key_Return) << 0 << false;
}

void TestSnipdeckWindow::enter()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, searches);
    Tool tool;
    tool.get<QLineEdit>("txtFind")->setText("gamma");
    QTest::keyClick(
        tool.get<QWidget>(qPrintable(control)), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tool.list()->currentRow(), searches ? 2 : 0);
    QCOMPARE(tool.messages.shown.size(), 0);
    // Found or not, the next Find goes on from there.
    QCOMPARE(tool.find(), searches ? -1 : 2);
}

void TestSnipdeckWindow::empty_library_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("empty") << "empty";
    QTest::newRow("a folder in the file's place") << "folder";
}

void TestSnipdeckWindow::empty_library()
{
    QFETCH(QString, kind);
    Tool tool({}, Tool::Start::None);
    if (kind == "empty")
        Tool::write(tool.user_path(), {});
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(tool.user_path()));
    tool.messages.answer(common::MessageAnswer::Ok);
    tool.window = std::make_unique<Form1>(tool.messages, tool.files, 15.0);
    Form1 &w = *tool.window;
    // A library that is there but cannot be read is told.
    QCOMPARE(tool.messages.shown.size(), kind == "folder" ? 1 : 0);
    tool.messages = {};
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 0 snippets loaded."));
    QCOMPARE(tool.list()->count(), 0);
    QCOMPARE(tool.list()->currentRow(), -1);
    QVERIFY(
        tool.box("Text1").isEmpty() && tool.box("Text2").isEmpty() && tool.box("Text3").isEmpty());
    QVERIFY(!tool.get<QPushButton>("cmdEdit")->isEnabled());
    QVERIFY(!tool.get<QPushButton>("cmdDelete")->isEnabled());
    // Nothing fails on the empty list.
    w.show();
    tool.list()->setFocus();
    QTest::keyClick(tool.list(), Qt::Key_Down);
    QTest::keyClick(tool.list(), Qt::Key_Delete);
    QCOMPARE(tool.find(), -1);
    tool.get<QPushButton>("Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(tool.messages.unexpected, 0);
}

void TestSnipdeckWindow::big_and_odd_files_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("caption");

    QByteArray big;
    for (int i = 1; i <= 20000; ++i)
        big += (i > 1 ? "%\r\nsnippet " : "snippet ") + QByteArray::number(i)
            + "\r\n<body>\r\ncomment\r\n<p>" + QByteArray::number(i) + "</p>\r\n";
    QTest::newRow("20,000 records") << big << 20000 << "Snipdeck, 20000 snippets loaded.";
    QTest::newRow("Latin-1") << QByteArray("caf\xe9\r\nt\r\n\xbd\r\nx\r\n") << 1
                             << "Snipdeck, 1 snippets loaded.";
    QTest::newRow("LF line ends") << QByteArray("a\nt\nc\nx\n%\nb\nt\nc\ny\n") << 2
                                  << "Snipdeck, 2 snippets loaded.";
    QTest::newRow("CR line ends") << QByteArray("a\rt\rc\rx\r%\rb\rt\rc\ry\r") << 1
                                  << "Snipdeck, 1 snippets loaded.";
    QByteArray noise(20000, '\0');
    quint32 seed = 7;
    for (char &c : noise)
        c = char((seed = seed * 1103515245u + 12345u) >> 24);
    QTest::newRow("random bytes") << noise << -1 << "";
}

void TestSnipdeckWindow::big_and_odd_files()
{
    QFETCH(QByteArray, codes);
    QFETCH(int, listed);
    QFETCH(QString, caption);
    Tool tool(codes);
    Library library = parse_snippets(codes.toStdString());
    QCOMPARE(std::size_t(tool.list()->count()), library.names.size());
    if (listed >= 0) {
        QCOMPARE(tool.list()->count(), listed);
        QCOMPARE(tool.window->windowTitle(), caption);
    }
    if (tool.list()->count() > 0)
        QCOMPARE(tool.list()->currentRow(), 0);
    if (listed > 0) {
        tool.list()->setCurrentRow(tool.list()->count() - 1);
        tool.get<QPushButton>("Command1")->click();
        QCOMPARE(QGuiApplication::clipboard()->text().toStdString(),
            code_at(library, library.names.size() - 1));
    }
    if (listed == 1 && codes.startsWith("caf"))
        QCOMPARE(tool.list()->text(0), QString("caf\u00e9"));
}

void TestSnipdeckWindow::a_fixed_window_keeps_its_size()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(422, 376));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    w.resize(600, 500);
    QTRY_COMPARE(w.size(), QSize(422, 376));
    w.showMaximized();
    QTRY_VERIFY(!w.isMaximized());
    QTRY_COMPARE(w.size(), QSize(422, 376));

    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());
    w.showNormal();
    QTRY_VERIFY(!w.isMinimized());
    QCOMPARE(w.size(), QSize(422, 376));
}

void TestSnipdeckWindow::captions_fit()
{
    Tool tool;
    QCOMPARE(common::testing::clipped_captions(*tool.window).join("; "), QString());
    for (QWidget *dialog : { tool.open_add(), tool.open_edit(0) }) {
        QVERIFY(dialog);
        QCOMPARE(common::testing::clipped_captions(*dialog).join("; "), QString());
    }
}

QTEST_MAIN(TestSnipdeckWindow)
#include "test_snipdeck_window.moc"
