// SPDX-License-Identifier: MIT
#include "snipdeck/add_dialog.h"
#include "snipdeck/main_window.h"

#include "common/testing/clipping.h"
#include "common/testing/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace snipdeck;
using common::MessageIcon;

namespace {

// Four records; "alpha" is in the first and the last name.
const QByteArray four_records(
    "Alpha page\r\n<body>\r\nfirst comment\r\n<p>alpha</p>\r\n%\r\n"
    "beta TABLE\r\n<table>\r\nsecond comment\r\n<tr>\r\n<td>beta</td>\r\n%\r\n"
    "Gamma\r\n--\r\nthird comment\r\n<b>gamma</b>\r\n%\r\n"
    "alphabet soup\r\n<p>\r\nfourth comment\r\n<i>soup</i>\r\n");

// The browser on a codes.txt of its own, with scripted message boxes.
struct Tool {
    explicit Tool(const QByteArray &codes = four_records, bool with_file = true)
    {
        if (with_file)
            write(codes);
        window = std::make_unique<Form1>(messages, folder.path(), 15.0);
    }
    void write(const QByteArray &codes) const
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(codes);
    }
    QString path() const { return folder.filePath("codes.txt"); }
    QByteArray file() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < window->List1->count(); ++i)
            names.append(window->List1->item(i)->text());
        return names;
    }
    // The row that Find selected, or -1 when it asked "not found".
    int find()
    {
        qsizetype asked = messages.shown.size();
        messages.answer(common::MessageAnswer::Ok);
        window->cmdFind->click();
        if (messages.shown.size() == asked) {
            messages = {};
            return window->List1->currentRow();
        }
        const common::MessageRequest &box = messages.shown.last();
        if (box.text != "Search string was not found." || box.title != "Search results"
            || box.icon != MessageIcon::Information || box.owner != window.get())
            return -2;
        return -1;
    }
    frmAdd *open_dialog()
    {
        window->cmdAddSnippet->click();
        return window->add_dialog();
    }
    // Fills the dialog's boxes and presses Add; the box that came up.
    common::MessageRequest add(const QString &name, const QString &inside_tag = {},
        const QString &comment = {}, const QString &code = {})
    {
        frmAdd *dialog = window->add_dialog();
        dialog->txtName->setText(name);
        dialog->txtInsideTag->setText(inside_tag);
        dialog->txtComment->setPlainText(comment);
        dialog->txtSnippet->setPlainText(code);
        messages.answer(common::MessageAnswer::Ok);
        qsizetype asked = messages.shown.size();
        dialog->cmdAdd->click();
        return messages.shown.size() == asked + 1 ? messages.shown.last()
                                                  : common::MessageRequest {};
    }

    QTemporaryDir folder;
    common::testing::ScriptedMessages messages;
    std::unique_ptr<Form1> window;
};

QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A control of a layout table: its place, its window and its caption.
struct Placed {
    QWidget *control;
    QRect place;
    QString caption;
};

void check_layout(QWidget &window, std::initializer_list<Placed> controls)
{
    for (const Placed &e : controls) {
        QVERIFY2(e.control->geometry() == e.place, qPrintable(e.control->objectName()));
        QCOMPARE(e.control->parentWidget(), &window);
        if (auto *label = qobject_cast<QLabel *>(e.control))
            QCOMPARE(label->text(), e.caption);
        if (auto *button = qobject_cast<QPushButton *>(e.control))
            QCOMPARE(button->text(), e.caption);
    }
}

}

class TestSnipdeckWindow : public QObject {
    Q_OBJECT
private slots:
    void captions_fit();
    void start_shows_the_first_record();
    void layout_at_another_scale();
    void selecting_shows_the_record();
    void find_data();
    void find();
    void where_the_next_find_starts();
    void enter_data();
    void enter();
    void copy_gives_the_code_with_its_line_ends();
    void empty_library_data();
    void empty_library();
    void big_and_odd_files_data();
    void big_and_odd_files();
    void dialog_beside_the_browser();
    void two_adds_then_close();
    void add_refusals_and_failures_data();
    void add_refusals_and_failures();
    void escape_closes_with_the_reload();
    void first_add_to_a_missing_file();
    void resize_restores_the_outer_size();
    void closing_the_browser_closes_the_dialog();
};

void TestSnipdeckWindow::start_shows_the_first_record()
{
    Tool tool;
    Form1 &w = *tool.window;
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 4 snippets loaded."));
    QCOMPARE(tool.listed(), QStringList({ "Alpha page", "beta TABLE", "Gamma", "alphabet soup" }));
    QCOMPARE(w.List1->currentRow(), 0);
    QCOMPARE(w.Text1->toPlainText(), QString("<body>"));
    QCOMPARE(w.Text2->toPlainText(), QString("<p>alpha</p>\n"));
    QCOMPARE(w.Text3->toPlainText(), QString("first comment"));
    QVERIFY(!w.search_stopped_at);

    QCOMPARE(w.size(), QSize(422, 352));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    check_layout(w,
        { { w.List1, twips(120, 120, 3405, 3960), {} },
            { w.Label1, twips(3555, 135, 2625, 300), "Must be inside tag:" },
            { w.Text1, twips(4980, 105, 1245, 300), {} },
            { w.Command1, twips(4680, 450, 1575, 375), "Copy to clipboard" },
            { w.Label2, twips(3585, 615, 975, 240), "Code:" },
            { w.Text2, twips(3600, 915, 2655, 3180), {} },
            { w.Label4, twips(120, 4185, 1455, 495), "Comments:" },
            { w.Text3, twips(2100, 4185, 4155, 495), {} },
            { w.lblFind, twips(120, 4860, 1950, 300), "Find (in items' names):" },
            { w.txtFind, twips(2100, 4860, 1785, 300), {} },
            { w.cmdFind, twips(3945, 4860, 525, 300), "Find" },
            { w.cmdAddSnippet, twips(4680, 4860, 1590, 300), "Add a snippet..." } });
    QCOMPARE(w.font().family(), QString("Tahoma"));
    for (QWidget *box :
        { (QWidget *)w.Text1, (QWidget *)w.Text2, (QWidget *)w.Text3, (QWidget *)w.txtFind })
        QCOMPARE(box->font().family(), QString("MS Sans Serif"));
    QVERIFY(w.cmdFind->font().bold() && w.cmdAddSnippet->font().bold());
    QVERIFY(!w.Command1->font().bold());
    QCOMPARE(w.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.Text2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w.Text3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!w.List1->isSortingEnabled());
    QCOMPARE(tool.messages.shown.size(), 0);
}

void TestSnipdeckWindow::layout_at_another_scale()
{
    common::testing::ScriptedMessages messages;
    QTemporaryDir folder;
    Form1 w(messages, folder.path(), 12.0);
    QCOMPARE(w.size(), QSize(528, 440));
    QCOMPARE(w.cmdAddSnippet->geometry(), QRect(390, 405, 132, 25));
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 0 snippets loaded."));
}

void TestSnipdeckWindow::selecting_shows_the_record()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.Text2->setPlainText("typed over");
    w.List1->setCurrentRow(1);
    QCOMPARE(w.Text1->toPlainText(), QString("<table>"));
    QCOMPARE(w.Text2->toPlainText(), QString("<tr>\n<td>beta</td>\n"));
    QCOMPARE(w.Text3->toPlainText(), QString("second comment"));
    // Nothing typed into the boxes is kept.
    w.Text3->setPlainText("typed over");
    w.List1->setCurrentRow(0);
    w.List1->setCurrentRow(1);
    QCOMPARE(w.Text3->toPlainText(), QString("second comment"));
    QCOMPARE(w.library().comments[1], std::string("second comment"));
}

void TestSnipdeckWindow::find_data()
{
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QString>("search_text");
    QTest::addColumn<QList<int>>("rows"); // each Find's row; -1: "not found"

    QTest::newRow("two matches, then not found, and not found again")
        << four_records << "alpha" << QList<int> { 0, 3, -1, -1 };
    QTest::newRow("capitals find small letters") << four_records << "SOUP" << QList<int> { 3, -1 };
    QTest::newRow("small letters find capitals") << four_records << "table" << QList<int> { 1, -1 };
    QTest::newRow("no match") << four_records << "<p>" << QList<int> { -1 };
    QTest::newRow("the empty text is in every name but the empty one") << QByteArray(
        "a\r\nt\r\nc\r\n%\r\nb\r\nt\r\nc\r\n%\r\n\r\nt\r\nc\r\n") << "" << QList<int> { 0, 1, -1 };
    QTest::newRow("letters beyond ASCII")
        << QByteArray("Caf\xc3\xa9\r\nt\r\nc\r\n%\r\nCAF\xc3\x89\r\nt\r\nc\r\n") << "caf\u00c9"
        << QList<int> { 0, 1, -1 };
}

void TestSnipdeckWindow::find()
{
    QFETCH(QByteArray, codes);
    QFETCH(QString, search_text);
    QFETCH(QList<int>, rows);
    Tool tool(codes);
    tool.window->txtFind->setText(search_text);
    for (int expected : rows) {
        int row = tool.find();
        QCOMPARE(row, expected);
        if (row >= 0) {
            QCOMPARE(tool.window->search_stopped_at, std::optional<int>(row));
            QCOMPARE(tool.window->Text3->toPlainText(),
                QString::fromStdString(tool.window->library().comments[row]));
        }
    }
    QCOMPARE(tool.messages.unexpected, 0);
}

void TestSnipdeckWindow::where_the_next_find_starts()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.txtFind->setText("alpha");
    QCOMPARE(tool.find(), 0);
    // A name picked by hand does not move the start of the next search.
    w.List1->setCurrentRow(2);
    QCOMPARE(tool.find(), 3);
    // Nor does a reload.
    w.List1->clear();
    w.refresh_list();
    QCOMPARE(w.search_stopped_at, std::optional<int>(3));
    QCOMPARE(tool.find(), -1);
    QCOMPARE(w.search_stopped_at, std::optional<int>(3));
    // A changed search text starts at the first name again.
    w.txtFind->setText("alph");
    QVERIFY(!w.search_stopped_at);
    QCOMPARE(tool.find(), 0);
    // Setting the same text is no change.
    w.txtFind->setText("alph");
    QCOMPARE(tool.find(), 3);
    // Going back to an earlier text is a change too.
    w.txtFind->setText("gamma");
    QCOMPARE(tool.find(), 2);
    w.txtFind->setText("alpha");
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
    for (const char *other : { "List1", "Text1", "Text2", "Text3", "Command1" })
        QTest::addRow("Enter in %s", other) << other << int(Qt::Key_Return) << 0 << false;
}

void TestSnipdeckWindow::enter()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, searches);
    Tool tool;
    Form1 &w = *tool.window;
    w.txtFind->setText("gamma");
    auto *target = w.findChild<QWidget *>(control);
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.List1->currentRow(), searches ? 2 : 0);
    QCOMPARE(w.search_stopped_at.has_value(), searches);
    QCOMPARE(tool.messages.shown.size(), 0);
}

void TestSnipdeckWindow::copy_gives_the_code_with_its_line_ends()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.List1->setCurrentRow(1);
    w.Command1->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("<tr>\r\n<td>beta</td>\r\n"));
    // What the box holds at that moment, edits included.
    w.Text2->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.Text2, "<td>more");
    QTest::keyClick(w.Text2, Qt::Key_Return);
    w.Command1->click();
    QCOMPARE(
        QGuiApplication::clipboard()->text(), QString("<tr>\r\n<td>beta</td>\r\n<td>more\r\n"));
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
    QTemporaryDir folder;
    if (kind == "empty") {
        QFile file(folder.filePath("codes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("codes.txt"));
    }
    common::testing::ScriptedMessages messages;
    Form1 w(messages, folder.path(), 15.0);
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 0 snippets loaded."));
    QCOMPARE(w.List1->count(), 0);
    QCOMPARE(w.List1->currentRow(), -1);
    QVERIFY(w.Text1->toPlainText().isEmpty() && w.Text2->toPlainText().isEmpty()
        && w.Text3->toPlainText().isEmpty());
    // Nothing fails on the empty list.
    w.show();
    w.List1->setFocus();
    QTest::keyClick(w.List1, Qt::Key_Down);
    messages.answer(common::MessageAnswer::Ok);
    w.cmdFind->click();
    // A folder in the file's place is told when the list is loaded.
    QCOMPARE(messages.shown.size(), kind == "folder" ? 2 : 1);
    QCOMPARE(messages.shown.last().text, QString("Search string was not found."));
    w.Command1->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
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
    Form1 &w = *tool.window;
    if (listed >= 0) {
        QCOMPARE(w.List1->count(), listed);
        QCOMPARE(w.windowTitle(), caption);
    }
    QCOMPARE(std::size_t(w.List1->count()), w.library().names.size());
    if (w.List1->count() > 0)
        QCOMPARE(w.List1->currentRow(), 0);
    if (listed > 0) {
        w.List1->setCurrentRow(w.List1->count() - 1);
        QCOMPARE(w.Text2->toPlainText(),
            QString::fromStdString(w.library().codes.back()).replace("\r\n", "\n"));
    }
    if (listed == 1 && codes.startsWith("caf"))
        QCOMPARE(w.List1->item(0)->text(), QString("caf\u00e9"));
}

void TestSnipdeckWindow::dialog_beside_the_browser()
{
    Tool tool;
    tool.window->show();
    frmAdd *dialog = tool.open_dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(dialog->windowTitle(), QString("Add a snippet..."));
    QCOMPARE(dialog->size(), QSize(312, 296));
    QCOMPARE(dialog->pos(), QPoint(196, 183));
    Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(!(flags
        & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dialog->font().family(), QString("Tahoma"));
    check_layout(*dialog,
        { { dialog->lblName, twips(105, 165, 855, 270), "Name:" },
            { dialog->txtName, twips(1755, 150, 2835, 285), {} },
            { dialog->lblInsideTag, twips(105, 525, 1620, 300), "Must be Inside tag:" },
            { dialog->txtInsideTag, twips(1755, 495, 2835, 285), {} },
            { dialog->lblComment, twips(105, 840, 1635, 855),
                "Comment:\nNote that comment must not contain line breaks." },
            { dialog->txtComment, twips(1755, 855, 2835, 885), {} },
            { dialog->lblSnippet, twips(90, 1830, 1545, 300), "Snippet code:" },
            { dialog->txtSnippet, twips(90, 2100, 4500, 1830), {} },
            { dialog->cmdAdd, twips(1935, 3990, 1200, 345), "&Add" },
            { dialog->Command1, twips(3240, 4005, 1305, 330), "&Close" } });
    QCOMPARE(dialog->txtComment->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(dialog->txtSnippet->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(dialog->focusWidget(), dialog->txtName);
    // The browser stays usable: a second press brings up the same dialog.
    tool.window->List1->setCurrentRow(2);
    QCOMPARE(tool.window->Text3->toPlainText(), QString("third comment"));
    dialog->txtName->setText("kept");
    QCOMPARE(tool.open_dialog(), dialog);
    QCOMPARE(dialog->txtName->text(), QString("kept"));
}

void TestSnipdeckWindow::two_adds_then_close()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QPointer<frmAdd> dialog = tool.open_dialog();
    common::MessageRequest box = tool.add("first new", "", "note one", "<hr>");
    QCOMPARE(box.text, QString("Snippet \"first new\" added succesfully."));
    QCOMPARE(box.title, QString("Snipdeck"));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.owner, dialog.data());
    // The boxes are emptied after a success.
    for (const QString &text : { dialog->txtName->text(), dialog->txtInsideTag->text(),
             dialog->txtComment->toPlainText(), dialog->txtSnippet->toPlainText() })
        QVERIFY(text.isEmpty());
    // Not listed before Close.
    QCOMPARE(w.List1->count(), 4);
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 4 snippets loaded."));
    box = tool.add("second new", "<ul>", "note\ntwo", "<li>a</li>\n<li>b</li>");
    QCOMPARE(box.text, QString("Snippet \"second new\" added succesfully."));
    QVERIFY(tool.file().endsWith("%\r\nfirst new\r\n--\r\nnote one\r\n<hr>\r\n\r\n"
                                 "%\r\nsecond new\r\n<ul>\r\nnote\r\ntwo\r\n<li>a</li>\r\n"
                                 "<li>b</li>\r\n\r\n"));

    w.List1->setCurrentRow(2);
    dialog->Command1->click();
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY(!dialog); // unloaded
    QVERIFY(!w.add_dialog());
    QCOMPARE(tool.listed(),
        QStringList(
            { "Alpha page", "beta TABLE", "Gamma", "alphabet soup", "first new", "second new" }));
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 6 snippets loaded."));
    QCOMPARE(w.List1->currentRow(), 0);
    QCOMPARE(w.Text3->toPlainText(), QString("first comment"));
    QCOMPARE(w.library().inside_tags[4], std::string("--"));
    QCOMPARE(w.library().codes[5], std::string("two\r\n<li>a</li>\r\n<li>b</li>\r\n\r\n"));
    QCOMPARE(tool.messages.unexpected, 0);

    // The next opening starts with empty boxes.
    frmAdd *again = tool.open_dialog();
    QVERIFY(again && again->txtName->text().isEmpty());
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
        << "<td>"
        << "Error while adding the snippet.\n%1: Is a directory" << int(MessageIcon::None)
        << "<td>";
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
    Tool tool;
    if (file == "read-only") {
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(QFile::setPermissions(tool.path(), QFile::ReadOwner));
    } else if (file == "folder") {
        QVERIFY(QFile::remove(tool.path()));
        QVERIFY(QDir(tool.folder.path()).mkdir("codes.txt"));
    }
    const QByteArray before = tool.file();
    frmAdd *dialog = tool.open_dialog();
    dialog->txtSnippet->setFocus();
    common::MessageRequest box = tool.add(name, inside_tag, "a comment", "<b>code</b>");
    QFETCH(QString, message);
    QCOMPARE(box.text, message.replace("%1", tool.path()));
    QCOMPARE(box.title, QString("Snipdeck"));
    QTEST(int(box.icon), "icon");
    QCOMPARE(box.buttons, common::MessageButtons::Ok);
    QTEST(dialog->txtInsideTag->text(), "inside_tag_after");
    bool added = box.text.startsWith("Snippet ");
    if (!added) {
        QCOMPARE(tool.file(), before);
        // Kept for another try.
        QCOMPARE(dialog->txtName->text(), name);
        QCOMPARE(dialog->txtComment->toPlainText(), QString("a comment"));
        QCOMPARE(dialog->txtSnippet->toPlainText(), QString("<b>code</b>"));
    }
    if (name.isEmpty())
        QCOMPARE(dialog->focusWidget(), dialog->txtName);
    QCOMPARE(tool.messages.unexpected, 0);
}

void TestSnipdeckWindow::escape_closes_with_the_reload()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QPointer<frmAdd> dialog = tool.open_dialog();
    tool.add("by escape", "<p>");
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->txtComment->setFocus();
    QTest::keyClick(dialog->txtComment, Qt::Key_Escape);
    QVERIFY(!dialog || !dialog->isVisible());
    QCOMPARE(w.List1->count(), 5);
    QCOMPARE(w.List1->item(4)->text(), QString("by escape"));
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 5 snippets loaded."));
    QTRY_VERIFY(!dialog);
}

void TestSnipdeckWindow::first_add_to_a_missing_file()
{
    Tool tool({}, false);
    Form1 &w = *tool.window;
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 0 snippets loaded."));
    frmAdd *dialog = tool.open_dialog();
    tool.add("first", "", "c", "x");
    tool.add("second", "", "c", "y");
    dialog->Command1->click();
    QCOMPARE(tool.listed(), QStringList({ "first", "second" }));
    QCOMPARE(w.windowTitle(), QString("Snipdeck, 2 snippets loaded."));
    QCOMPARE(w.Text2->toPlainText(), QString("x\n\n"));
}

void TestSnipdeckWindow::resize_restores_the_outer_size()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(422, 352));
    // The outer size is the frame's, whatever the decorations take.
    w.resize(600, 500);
    QTRY_COMPARE(w.frameGeometry().size(), QSize(430, 385));
    QTest::qWait(50);
    QCOMPARE(w.frameGeometry().size(), QSize(430, 385));

    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());
    w.resize(500, 450);
    QTest::qWait(50);
    QCOMPARE(w.size(), QSize(500, 450));
    w.showNormal();
    QTRY_COMPARE(w.frameGeometry().size(), QSize(430, 385));
}

void TestSnipdeckWindow::closing_the_browser_closes_the_dialog()
{
    Tool tool;
    Form1 &w = *tool.window;
    w.show();
    QPointer<frmAdd> dialog = tool.open_dialog();
    tool.add("added", "<p>");
    QVERIFY(w.close());
    QVERIFY(!dialog);
    // Without the dialog's reload.
    QCOMPARE(w.List1->count(), 4);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(
        windows.begin(), windows.end(), [](QWidget *top) { return top->isVisible(); }));
}

void TestSnipdeckWindow::captions_fit()
{
    Tool tool;
    QCOMPARE(common::testing::clipped_captions(*tool.window).join("; "), QString());
    tool.window->cmdAddSnippet->click();
    QVERIFY(tool.window->add_dialog());
    QCOMPARE(common::testing::clipped_captions(*tool.window->add_dialog()).join("; "), QString());
}

QTEST_MAIN(TestSnipdeckWindow)
#include "test_snipdeck_window.moc"
