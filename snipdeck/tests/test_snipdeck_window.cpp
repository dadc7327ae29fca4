// SPDX-License-Identifier: MIT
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

namespace {

// Four records; "alpha" is in the first and the last name, "soup" in the third's code.
const QByteArray four_records(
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
QWidget *open_dialog_titled(const QString &title)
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

Q_DECLARE_METATYPE(FindCase)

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
    void copy_gives_the_code_as_it_is();
    void copy_asks_for_the_fields_data();
    void copy_asks_for_the_fields();
    void enter_on_cancel_copies_nothing();
    void long_lines_are_shown_cut_and_copied_whole();
    void empty_library_data();
    void empty_library();
    void big_and_odd_files_data();
    void big_and_odd_files();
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
    void a_fixed_window_keeps_its_size();
    void closing_the_browser_closes_the_dialogs();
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

void TestSnipdeckWindow::copy_gives_the_code_as_it_is()
{
    // A no-break space, U+2028, a lone CR and a CR before CR LF, each in a code line.
    Tool tool("odd\r\nt\r\nc\r\na\xc2\xa0"
              "b\r\nc\xe2\x80\xa8"
              "d\r\ne\rf\r\ng\r\r\n%\r\n"
              "plain\r\nt\r\nc\r\n<tr>\r\n<td>beta</td>\r\n");
    auto *copy = tool.get<QPushButton>("Command1");
    auto *code = tool.get<QPlainTextEdit>("Text2");
    copy->click();
    QCOMPARE(
        QGuiApplication::clipboard()->text(), QString("a\u00a0b\r\nc\u2028d\r\ne\rf\r\ng\r\r\n"));
    tool.list()->setCurrentRow(1);
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("<tr>\r\n<td>beta</td>\r\n"));
    // What the box holds at that moment, edits included, and what was typed as it was typed.
    code->moveCursor(QTextCursor::End);
    QTest::keyClicks(code, "<td>more\u00a0x");
    QTest::keyClick(code, Qt::Key_Return, Qt::ShiftModifier); // a line separator
    QTest::keyClicks(code, "y");
    QTest::keyClick(code, Qt::Key_Return);
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QString("<tr>\r\n<td>beta</td>\r\n<td>more\u00a0x\u2028y\r\n"));
}

void TestSnipdeckWindow::copy_asks_for_the_fields_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QString>("typed"); // into each box in turn, Tab between them
    QTest::addColumn<int>("key"); // that ends the dialog
    QTest::addColumn<QString>("copied");
    QTest::newRow("Enter copies the filled code; a repeated field takes one value")
        << QByteArray("<a href=\"${1:#}\" title=\"${text}\">${text}</a> $$5")
        << QStringList { "#", "" } << "/home|Home" << int(Qt::Key_Return)
        << "<a href=\"/home\" title=\"Home\">Home</a> $5";
    QTest::newRow("defaults left as they are")
        << QByteArray("<p class=\"${cls:note}\">${1:Text}</p>") << QStringList { "note", "Text" }
        << "" << int(Qt::Key_Enter) << "<p class=\"note\">Text</p>";
    QTest::newRow("Escape copies nothing")
        << QByteArray("<b>${1:bold}</b>") << QStringList { "bold" } << "x" << int(Qt::Key_Escape)
        << "(before)";
}

void TestSnipdeckWindow::copy_asks_for_the_fields()
{
    QFETCH(QByteArray, code);
    QFETCH(QStringList, defaults);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, copied);
    Tool tool("fields\r\nt\r\nc\r\n" + code + "\r\n");
    tool.window->show();
    QGuiApplication::clipboard()->setText("(before)");
    tool.get<QPushButton>("Command1")->click();
    // The dialog asks over the browser, a box per field with its default, the first focused.
    auto *dialog = tool.window->findChild<QDialog *>("frmFields");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("(before)"));
    QStringList shown;
    for (int i = 1; i <= int(defaults.size()); ++i) {
        auto *box = child<QLineEdit>(*dialog, qPrintable(QString("txtField%1").arg(i)));
        shown << box->text();
        // Each box is named by its field for a screen reader.
        QVERIFY(!box->accessibleName().isEmpty());
    }
    QCOMPARE(shown, defaults);
    QVERIFY(!dialog->findChild<QLineEdit *>(QString("txtField%1").arg(defaults.size() + 1)));
    QTRY_VERIFY(QApplication::focusWidget() == child<QLineEdit>(*dialog, "txtField1"));
    // Shift+Tab walks back round the dialog: from the first box to Cancel, then forward again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdCancelFill"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtField1"));
    const QStringList values = typed.isEmpty() ? QStringList() : typed.split('|');
    for (qsizetype i = 0; i < values.size(); ++i) {
        QWidget *box = QApplication::focusWidget();
        QCOMPARE(box->objectName(), QString("txtField%1").arg(i + 1));
        auto *line = qobject_cast<QLineEdit *>(box);
        line->selectAll();
        QTest::keyClicks(line, values[i]);
        QTest::keyClick(line, Qt::Key_Tab);
    }
    QPointer<QDialog> watched = dialog;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(!watched);
    // The record's code ends with its line end, as every copy of it does.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied == "(before)" ? copied : copied + "\r\n");
    // The record itself is not changed by its fields.
    QCOMPARE(tool.box("Text2"), QString::fromUtf8(code) + "\n");
}

// Enter works the button that has the focus, as everywhere; only in a box it copies.
void TestSnipdeckWindow::enter_on_cancel_copies_nothing()
{
    Tool tool("fields\r\nt\r\nc\r\n<b>${1:bold}</b>\r\n");
    tool.window->show();
    QGuiApplication::clipboard()->setText("(before)");
    tool.get<QPushButton>("Command1")->click();
    auto *dialog = tool.window->findChild<QDialog *>("frmFields");
    QVERIFY(dialog);
    QTRY_VERIFY(QApplication::focusWidget() == child<QLineEdit>(*dialog, "txtField1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("cmdCancelFill"));
    QPointer<QDialog> watched = dialog;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!watched);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("(before)"));
}

void TestSnipdeckWindow::long_lines_are_shown_cut_and_copied_whole()
{
    const QByteArray picture
        = "<img src=\"data:image/png;base64," + QByteArray(3000000, 'A') + "\">";
    Tool tool(
        "short\r\nt\r\nc\r\n<p>\r\n%\r\npicture\r\nt\r\nc\r\n<p>\r\n" + picture + "\r\n</p>\r\n");
    auto *code = tool.get<QPlainTextEdit>("Text2");
    tool.list()->setCurrentRow(1);
    const QString shown = code->toPlainText();
    QVERIFY(shown.size() < shown_line_limit + 100);
    QVERIFY(shown.startsWith("<p>\n<img src=\"data:image/png;base64,AAAA"));
    QVERIFY(shown.endsWith(
        QString(" \u2026 [%1 more characters]\n</p>\n").arg(picture.size() - shown_line_limit)));
    // Nothing typed could be lost to the cut; the copy is the whole code.
    QVERIFY(code->isReadOnly());
    tool.get<QPushButton>("Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(), "<p>\r\n" + picture + "\r\n</p>\r\n");
    // The next code is shown whole and can be edited again.
    tool.list()->setCurrentRow(0);
    QVERIFY(!code->isReadOnly());
    QCOMPARE(tool.box("Text2"), QString("<p>\n"));

    // A code of many lines is cut once it is long enough.
    QByteArray lines;
    for (int i = 0; i < 200000; ++i)
        lines += "<li>" + QByteArray::number(i) + "</li>\r\n";
    Tool many("many\r\nt\r\nc\r\n" + lines);
    QVERIFY(many.box("Text2").size() <= shown_text_limit + 100);
    many.get<QPushButton>("Command1")->click();
    QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(), lines);

    // A name of megabytes (a file whose first line is a picture) is listed cut, and Find still
    // searches all of it.
    const QByteArray long_name = QByteArray(2000000, 'a') + "needle";
    Tool named("short\r\nt\r\nc\r\n<p>\r\n%\r\n" + long_name + "\r\nt\r\nc\r\n<b>\r\n");
    QCOMPARE(named.list()->text(1), QString(1000, 'a') + QChar(0x2026));
    named.get<QLineEdit>("txtFind")->setText("needle");
    named.get<QPushButton>("cmdFind")->click();
    QCOMPARE(named.list()->currentRow(), 1);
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

void TestSnipdeckWindow::dialog_beside_the_browser()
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

void TestSnipdeckWindow::the_dialog_stays_on_a_small_screen()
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

void TestSnipdeckWindow::keys_in_the_code_box()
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

void TestSnipdeckWindow::two_adds_then_close()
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

void TestSnipdeckWindow::add_refusals_and_failures_data()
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

void TestSnipdeckWindow::add_refusals_and_failures()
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

void TestSnipdeckWindow::escape_closes_with_the_reload()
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

void TestSnipdeckWindow::first_add_makes_the_users_file()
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

void TestSnipdeckWindow::edit_saves_in_place()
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

void TestSnipdeckWindow::delete_asks_and_removes_that_one()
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

void TestSnipdeckWindow::closing_the_browser_closes_the_dialogs()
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
