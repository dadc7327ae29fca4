// SPDX-License-Identifier: MIT
#include "glyphory/character_references.h"
#include "glyphory/html_view.h"
#include "glyphory/main_window.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "common/testing/clipping.h"
#include <memory>
#include <unistd.h>

using namespace glyphory;

namespace {

const QString preview_name = QStringLiteral("glyphory.tmp.html");

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

bool write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString clipboard_text() { return QGuiApplication::clipboard()->text(); }

// The program's two folders, each a temporary one, and its window on them.
struct Tool {
    explicit Tool(const QByteArray &chars_txt = "less than=lt\r\ncheck mark=check\r\n"
                                                "en space=ensp\r\nampersand=amp\r\n",
        bool write_list = true)
    {
        if (write_list)
            write_file(app.filePath("chars.txt"), chars_txt);
    }
    Form1 &open(double twips_per_pixel = 15)
    {
        window = std::make_unique<Form1>(app.path(), fallback.path(), twips_per_pixel);
        return *window;
    }
    Form1 &show()
    {
        open();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowExposed(window.get());
        return *window;
    }
    void click_row(int row)
    {
        QListWidget *list = window->List1;
        list->scrollToItem(list->item(row));
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    QString first_place() const { return app.filePath(preview_name); }
    QString second_place() const { return fallback.filePath(preview_name); }
    QString shown() const { return window->ie->document()->toRawText(); }

    QTemporaryDir app;
    QTemporaryDir fallback;
    std::unique_ptr<Form1> window;
};

QString glyph_of(const QString &code)
{
    std::optional<Reference> reference = match_reference(code.toStdString());
    if (!reference)
        return {};
    QString text = QString::fromUcs4(&reference->first, 1);
    if (reference->second)
        text += QString::fromUcs4(&reference->second, 1);
    return text;
}

}

class TestGlyphoryWindow : public QObject {
    Q_OBJECT
private slots:
    void captions_fit();
    void start();
    void focus_previews_nothing();
    void each_selection_rewrites_the_preview();
    void an_edit_is_copied_and_the_next_selection_replaces_it();
    void second_place_data();
    void second_place();
    void both_places_failing_keeps_the_view();
    void stale_preview_is_overwritten_and_deleted();
    void lists_data();
    void lists();
    void bad_files_data();
    void bad_files();
    void layout_at_another_scale();
    void shipped_list();
    void fallback_folder();
};

void TestGlyphoryWindow::start()
{
    Tool tool;
    Form1 &w = tool.open();
    QCOMPARE(w.windowTitle(), QString("Glyphory"));
    QCOMPARE(w.size(), QSize(315, 317));
    QCOMPARE(w.pos(), QPoint(168, 107));
    QVERIFY(w.minimumSize() == w.maximumSize());
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w.List1->geometry(), QRect(8, 8, 217, 277));
    QCOMPARE(w.ie->geometry(), QRect(233, 230, 78, 56));

    QCOMPARE(w.List1->count(), 4);
    QCOMPARE(w.List1->item(1)->text(), QString("check mark"));
    QCOMPARE(w.char_num, 3);
    QCOMPARE(w.char_codes[1], std::string("&check;"));
    QVERIFY(!w.List1->isSortingEnabled());
    QCOMPARE(w.Text1->text(), QString("&lt;"));
    QCOMPARE(w.Command1->text(), QString("Copy"));
    QCOMPARE(w.Label1->text(),
        QString("Note: some symbols may be displayed here and in M$IE as squares (e.g. "
                "&isin;, &notin;)."));
    for (QWidget *control : { static_cast<QWidget *>(w.List1), static_cast<QWidget *>(w.Text1),
             static_cast<QWidget *>(w.Command1), static_cast<QWidget *>(w.Label1) }) {
        QCOMPARE(control->font().family(), QString("Tahoma"));
        QCOMPARE(control->font().pointSizeF(), 8.25);
    }
    QCOMPARE(w.Image1->pixmap().deviceIndependentSize(), QSizeF(76, 152));

    QCOMPARE(w.ie->address(), QString("about:blank"));
    QCOMPARE(tool.shown(), QString());
    w.Command1->click();
    QCOMPARE(clipboard_text(), QString("&lt;"));
    QVERIFY(!QFile::exists(tool.first_place()));
}

void TestGlyphoryWindow::focus_previews_nothing()
{
    Tool tool;
    Form1 &w = tool.show();
    w.List1->setFocus();
    QCOMPARE(w.List1->currentRow(), 0);
    QVERIFY(w.List1->selectedItems().isEmpty());
    QCOMPARE(w.Text1->text(), QString("&lt;"));
    QCOMPARE(tool.shown(), QString());
    QVERIFY(!QFile::exists(tool.first_place()));
}

void TestGlyphoryWindow::each_selection_rewrites_the_preview()
{
    Tool tool;
    Form1 &w = tool.show();
    auto check = [&](const char *code, const QString &glyph) {
        QCOMPARE(w.Text1->text(), QString(code));
        QCOMPARE(read_file(tool.first_place()), QByteArray(code) + "\r\n");
        QCOMPARE(w.ie->address(), tool.first_place());
        QCOMPARE(tool.shown(), glyph);
        QVERIFY(w.save_temp_file_succesful);
    };
    tool.click_row(1);
    check("&check;", QString(QChar(0x2713)));
    w.List1->setFocus();
    QTest::keyClick(w.List1, Qt::Key_Down);
    check("&ensp;", QString(QChar(0x2002)));
    QTest::keyClick(w.List1, Qt::Key_End);
    check("&amp;", "&");
    tool.click_row(0);
    check("&lt;", "<");
    QVERIFY(!QFile::exists(tool.second_place()));

    w.close();
    QVERIFY(!QFile::exists(tool.first_place()));
}

void TestGlyphoryWindow::an_edit_is_copied_and_the_next_selection_replaces_it()
{
    Tool tool;
    Form1 &w = tool.show();
    tool.click_row(1);
    w.Text1->setFocus();
    w.Text1->selectAll();
    QTest::keyClicks(w.Text1, "&hearts;");
    // The edit changes neither the list, the preview file nor the view.
    QCOMPARE(w.List1->currentRow(), 1);
    QCOMPARE(read_file(tool.first_place()), QByteArray("&check;\r\n"));
    QCOMPARE(tool.shown(), QString(QChar(0x2713)));
    w.Command1->click();
    QCOMPARE(clipboard_text(), QString("&hearts;"));

    tool.click_row(3);
    QCOMPARE(w.Text1->text(), QString("&amp;"));
    w.Command1->click();
    QCOMPARE(clipboard_text(), QString("&amp;"));
}

void TestGlyphoryWindow::second_place_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::newRow("a folder stands in the file's place") << false;
    QTest::newRow("application folder not writable") << true;
}

void TestGlyphoryWindow::second_place()
{
    QFETCH(bool, read_only);
    if (read_only && geteuid() == 0)
        QSKIP("the superuser writes into any folder");
    Tool tool;
    if (read_only)
        QVERIFY(QFile::setPermissions(tool.app.path(), QFile::ReadOwner | QFile::ExeOwner));
    else
        QVERIFY(QDir(tool.app.path()).mkdir(preview_name));
    Form1 &w = tool.show();
    tool.click_row(1);
    QCOMPARE(read_file(tool.second_place()), QByteArray("&check;\r\n"));
    QCOMPARE(w.ie->address(), tool.second_place());
    QCOMPARE(tool.shown(), QString(QChar(0x2713)));
    QVERIFY(w.save_temp_file_succesful);

    w.close();
    QVERIFY(!QFile::exists(tool.second_place()));
    QFile::setPermissions(tool.app.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestGlyphoryWindow::both_places_failing_keeps_the_view()
{
    Tool tool;
    Form1 &w = tool.show();
    tool.click_row(1);
    QCOMPARE(tool.shown(), QString(QChar(0x2713)));

    QVERIFY(QFile::remove(tool.first_place()));
    QVERIFY(QDir(tool.app.path()).mkdir(preview_name));
    QVERIFY(QDir(tool.fallback.path()).mkdir(preview_name));
    tool.click_row(3);
    QCOMPARE(w.Text1->text(), QString("&amp;"));
    QVERIFY(!w.save_temp_file_succesful);
    QCOMPARE(w.ie->address(), tool.first_place());
    QCOMPARE(tool.shown(), QString(QChar(0x2713)));

    // Deleting what cannot be deleted is no error either.
    w.close();
    QVERIFY(QFileInfo(tool.first_place()).isDir());
}

void TestGlyphoryWindow::stale_preview_is_overwritten_and_deleted()
{
    Tool tool;
    QVERIFY(write_file(tool.first_place(), "stale"));
    QVERIFY(write_file(tool.second_place(), "stale"));
    Form1 &w = tool.show();
    QCOMPARE(read_file(tool.first_place()), QByteArray("stale"));
    tool.click_row(0);
    QCOMPARE(read_file(tool.first_place()), QByteArray("&lt;\r\n"));
    w.close();
    // Both places are cleared, whichever was used.
    QVERIFY(!QFile::exists(tool.first_place()));
    QVERIFY(!QFile::exists(tool.second_place()));
}

void TestGlyphoryWindow::lists_data()
{
    QTest::addColumn<QByteArray>("chars_txt");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("rows");
    QByteArray many;
    for (int i = 0; i < 150; ++i)
        many += "entity " + QByteArray::number(i) + "=#" + QByteArray::number(8000 + i) + "\r\n";
    QTest::newRow("missing file") << QByteArray() << false << 0;
    QTest::newRow("empty file") << QByteArray() << true << 0;
    QTest::newRow("101 lines") << many.left(many.indexOf("entity 101=")) << true << 101;
    QTest::newRow("150 lines") << many << true << 150;
    QTest::newRow("blank line and line without =")
        << QByteArray("\r\nSpaces\r\nen space=ensp\r\n\r\nem space=emsp\r\n") << true << 2;
}

void TestGlyphoryWindow::lists()
{
    QFETCH(QByteArray, chars_txt);
    QFETCH(bool, present);
    QFETCH(int, rows);
    Tool tool(chars_txt, present);
    Form1 &w = tool.show();
    QCOMPARE(w.List1->count(), rows);
    QCOMPARE(w.char_num, rows - 1);
    QCOMPARE(int(w.char_codes.size()), rows);
    if (rows > 0) {
        // The last row's code is the last row's, and it shows.
        tool.click_row(rows - 1);
        QCOMPARE(w.Text1->text(), QString::fromStdString(w.char_codes.back()));
        QCOMPARE(tool.shown(), glyph_of(w.Text1->text()));
        QVERIFY(!tool.shown().isEmpty());
    }
    // The rest works as usual.
    w.Text1->setText("&euro;");
    w.Command1->click();
    QCOMPARE(clipboard_text(), QString("&euro;"));
}

void TestGlyphoryWindow::bad_files_data()
{
    QTest::addColumn<QByteArray>("chars_txt");
    QRandomGenerator random(12);
    QByteArray noise(64 * 1024, '\0');
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QByteArray long_list;
    for (int i = 0; i < 10000; ++i)
        long_list += "row " + QByteArray::number(i) + "=#" + QByteArray::number(i) + "\r\n";
    QTest::newRow("random bytes") << noise;
    QTest::newRow("10,000 lines") << long_list;
    QTest::newRow("Latin-1") << QByteArray("e acute \xe9=eacute\r\nyen \xa5=yen\r\n");
    QTest::newRow("CR line ends") << QByteArray("a=lt\rb=gt\rc=amp\r");
    QTest::newRow("only line ends") << QByteArray("\r\n\n\r\n");
}

void TestGlyphoryWindow::bad_files()
{
    QFETCH(QByteArray, chars_txt);
    Tool tool(chars_txt);
    Form1 &w = tool.show();
    QCOMPARE(w.char_num + 1, w.List1->count());
    // Every row still gives its own code; the long list is sampled.
    int step = w.List1->count() > 1000 ? 97 : 1;
    for (int row = 0; row < w.List1->count(); row += step) {
        w.List1->setCurrentRow(row);
        QCOMPARE(w.Text1->text(), QString::fromStdString(w.char_codes[std::size_t(row)]));
        QCOMPARE(read_file(tool.first_place()), w.Text1->text().toUtf8() + "\r\n");
    }
    if (w.List1->count() > 0) {
        tool.click_row(w.List1->count() - 1);
        QCOMPARE(w.Text1->text(), QString::fromStdString(w.char_codes.back()));
    }
}

void TestGlyphoryWindow::layout_at_another_scale()
{
    Tool tool;
    Form1 &w = tool.open(12);
    QCOMPARE(w.size(), QSize(394, 396));
    QCOMPARE(w.pos(), QPoint(210, 134));
    QCOMPARE(w.List1->geometry(), QRect(10, 10, 271, 346));
    QCOMPARE(w.Command1->geometry(), QRect(290, 254, 99, 31));
}

// What ships: about a hundred entries, each a reference that a browser resolves in full.
void TestGlyphoryWindow::shipped_list()
{
    QString folder = qEnvironmentVariable("HANDTOOLS_BIN");
    QByteArray bytes = read_file(folder + "/chars.txt");
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    Form1 w(folder, QString(), 15);
    QVERIFY(w.List1->count() >= 90 && w.List1->count() <= 130);
    QCOMPARE(w.List1->count(), int(bytes.count('\n')));
    for (const std::string &code : w.char_codes) {
        std::optional<Reference> reference = match_reference(code);
        QVERIFY2(reference && reference->length == code.size(), code.c_str());
    }
}

void TestGlyphoryWindow::fallback_folder()
{
    QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    QVERIFY(QFile::setPermissions(
        runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(preview_fallback_folder(), runtime.path());
    qunsetenv("XDG_RUNTIME_DIR");
    QCOMPARE(preview_fallback_folder(),
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    QVERIFY(!preview_fallback_folder().isEmpty());
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

void TestGlyphoryWindow::captions_fit()
{
    Tool tool;
    QCOMPARE(common::testing::clipped_captions(tool.open()).join("; "), QString());
}

QTEST_MAIN(TestGlyphoryWindow)
#include "test_glyphory_window.moc"
