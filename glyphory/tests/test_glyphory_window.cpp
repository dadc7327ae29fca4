// SPDX-License-Identifier: MIT
#include "glyphory/character_references.h"
#include "glyphory/entity_list.h"
#include "glyphory/html_view.h"
#include "glyphory/main_window.h"
#include "glyphory_tool.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QResource>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "common/testing/clipping.h"
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace glyphory;

using namespace glyphory::testing;

namespace {

struct ListRow {
    QByteArray chars_txt;
    bool present; // false: no chars.txt at all
    int rows;
};

}

Q_DECLARE_METATYPE(ListRow)

class TestGlyphoryWindow : public QObject {
    Q_OBJECT
private slots:
    void captions_fit();
    void unusable_list_is_reported();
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
    void title_picture_data();
    void title_picture();
    void shipped_list();
    void fallback_folder();
};

void TestGlyphoryWindow::start()
{
    Tool tool;
    Form1 &w = tool.open();
    QCOMPARE(w.windowTitle(), QString("Glyphory"));
    // The design's 315 pixels, the strip beside them and the favourites' below.
    QCOMPARE(w.size(), QSize(519, 424));
    QCOMPARE(w.pos(), QPoint(168, 107));
    QVERIFY(w.minimumSize() == w.maximumSize());
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    // In file order, not sorted.
    QCOMPARE(tool.rows(), 4);
    QStringList rows;
    for (int row = 0; row < tool.rows(); ++row)
        rows << tool.row_text(row);
    QCOMPARE(rows, (QStringList { "less than", "check mark", "en space", "ampersand" }));
    QCOMPARE(tool.code_box()->text(), QString("&lt;"));
    QCOMPARE(tool.copy()->text(), QString("Copy"));
    QCOMPARE(tool.find<QLabel>("Label1")->text(),
        QString("Note: some symbols may be displayed here and in M$IE as squares (e.g. "
                "&isin;, &notin;)."));
    for (QWidget *control : { static_cast<QWidget *>(tool.list()),
             static_cast<QWidget *>(tool.code_box()), static_cast<QWidget *>(tool.copy()),
             static_cast<QWidget *>(tool.find<QLabel>("Label1")) }) {
        QCOMPARE(control->font().family(), QString("Tahoma"));
        QCOMPARE(control->font().pointSizeF(), 8.25);
    }
    QCOMPARE(tool.find<QLabel>("Image1")->pixmap().deviceIndependentSize(), QSizeF(76, 152));

    QCOMPARE(tool.view()->address(), QString("about:blank"));
    QCOMPARE(tool.shown(), QString());
    tool.copy()->click();
    QCOMPARE(clipboard_text(), QString("&lt;"));
    QVERIFY(!QFile::exists(tool.first_place()));
}

void TestGlyphoryWindow::focus_previews_nothing()
{
    Tool tool;
    tool.show();
    tool.list()->setFocus();
    QCOMPARE(tool.list()->currentIndex().row(), 0);
    QVERIFY(tool.selected().isEmpty());
    QCOMPARE(tool.code_box()->text(), QString("&lt;"));
    QCOMPARE(tool.shown(), QString());
    QVERIFY(!QFile::exists(tool.first_place()));
}

void TestGlyphoryWindow::each_selection_rewrites_the_preview()
{
    Tool tool;
    Form1 &w = tool.show();
    auto check = [&](const char *code, const QString &glyph) {
        QCOMPARE(tool.code_box()->text(), QString(code));
        QCOMPARE(bytes_of(tool.first_place()), QByteArray(code) + "\r\n");
        QCOMPARE(tool.view()->address(), tool.first_place());
        QCOMPARE(tool.shown(), glyph);
    };
    tool.click_row(1);
    check("&check;", QString(QChar(0x2713)));
    tool.list()->setFocus();
    QTest::keyClick(tool.list(), Qt::Key_Down);
    check("&ensp;", QString(QChar(0x2002)));
    QTest::keyClick(tool.list(), Qt::Key_End);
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
    tool.show();
    tool.click_row(1);
    tool.code_box()->setFocus();
    tool.code_box()->selectAll();
    QTest::keyClicks(tool.code_box(), "&hearts;");
    // The edit changes neither the list, the preview file nor the view.
    QCOMPARE(tool.list()->currentIndex().row(), 1);
    QCOMPARE(tool.selected(), QStringList { "check mark" });
    QCOMPARE(bytes_of(tool.first_place()), QByteArray("&check;\r\n"));
    QCOMPARE(tool.shown(), QString(QChar(0x2713)));
    tool.copy()->click();
    QCOMPARE(clipboard_text(), QString("&hearts;"));

    tool.click_row(3);
    QCOMPARE(tool.code_box()->text(), QString("&amp;"));
    tool.copy()->click();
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
    QCOMPARE(bytes_of(tool.second_place()), QByteArray("&check;\r\n"));
    QCOMPARE(tool.view()->address(), tool.second_place());
    QCOMPARE(tool.shown(), QString(QChar(0x2713)));
    // A change of form writes the preview again, and makes the second place if it has gone.
    QVERIFY(QDir(tool.fallback.path()).removeRecursively());
    tool.find<QRadioButton>("optDecimal")->click();
    QCOMPARE(bytes_of(tool.second_place()), QByteArray("&#10003;\r\n"));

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
    QCOMPARE(tool.code_box()->text(), QString("&amp;"));
    QCOMPARE(tool.view()->address(), tool.first_place());
    QCOMPARE(tool.shown(), QString(QChar(0x2713)));

    // Deleting what cannot be deleted is no error either.
    w.close();
    QVERIFY(QFileInfo(tool.first_place()).isDir());
}

void TestGlyphoryWindow::stale_preview_is_overwritten_and_deleted()
{
    Tool tool;
    QVERIFY(write_bytes(tool.first_place(), "stale"));
    QVERIFY(write_bytes(tool.second_place(), "stale"));
    Form1 &w = tool.show();
    QCOMPARE(bytes_of(tool.first_place()), QByteArray("stale"));
    tool.click_row(0);
    QCOMPARE(bytes_of(tool.first_place()), QByteArray("&lt;\r\n"));
    w.close();
    // Both places are cleared, whichever was used.
    QVERIFY(!QFile::exists(tool.first_place()));
    QVERIFY(!QFile::exists(tool.second_place()));
}

void TestGlyphoryWindow::lists_data()
{
    QTest::addColumn<ListRow>("row");
    QByteArray many;
    for (int i = 0; i < 150; ++i)
        many += "entity " + QByteArray::number(i) + "=#" + QByteArray::number(8000 + i) + "\r\n";
    auto row = [](const char *name, ListRow r) { QTest::newRow(name) << r; };
    row("missing file", { .chars_txt = {}, .present = false, .rows = 0 });
    row("empty file", { .chars_txt = {}, .present = true, .rows = 0 });
    row("101 lines",
        { .chars_txt = many.left(many.indexOf("entity 101=")), .present = true, .rows = 101 });
    row("150 lines", { .chars_txt = many, .present = true, .rows = 150 });
    row("blank line and line without =",
        { .chars_txt = "\r\nSpaces\r\nen space=ensp\r\n\r\nem space=emsp\r\n",
            .present = true,
            .rows = 2 });
}

void TestGlyphoryWindow::lists()
{
    QFETCH(ListRow, row);
    const auto &[chars_txt, present, rows] = row;
    Tool tool(chars_txt, present);
    tool.show();
    QCOMPARE(tool.rows(), rows);
    if (rows > 0) {
        // The last row's code is the last row's, and it shows.
        tool.click_row(rows - 1);
        QCOMPARE(tool.code_box()->text(),
            QString::fromStdString(parse_entity_list(chars_txt.toStdString()).code(rows - 1)));
        QCOMPARE(tool.shown(), glyph_of(tool.code_box()->text()));
        QVERIFY(!tool.shown().isEmpty());
    }
    // The rest works as usual.
    tool.code_box()->setText("&euro;");
    tool.copy()->click();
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
    tool.show();
    EntityTable entities
        = load_entity_list(QFile::encodeName(tool.app.filePath("chars.txt")).toStdString()).value();
    QCOMPARE(tool.rows(), int(entities.size()));
    // Every row still shows its own name and gives its own code; the long list is sampled.
    int step = tool.rows() > 1000 ? 97 : 1;
    for (int row = 0; row < tool.rows(); row += step) {
        tool.click_row(row);
        QCOMPARE(tool.row_text(row),
            QString::fromStdString(std::string(entities.name(std::size_t(row)))));
        QCOMPARE(tool.code_box()->text(), QString::fromStdString(entities.code(std::size_t(row))));
        QCOMPARE(bytes_of(tool.first_place()), tool.code_box()->text().toUtf8() + "\r\n");
    }
    if (tool.rows() > 0) {
        tool.click_row(tool.rows() - 1);
        QCOMPARE(
            tool.code_box()->text(), QString::fromStdString(entities.code(entities.size() - 1)));
    }
}

void TestGlyphoryWindow::unusable_list_is_reported()
{
    // Missing: no fault, the list is empty.
    Tool missing(QByteArray(), false);
    missing.open();
    QCOMPARE(missing.window->entity_list_status().error, ENOENT);
    // A FIFO in its place: not waited on, and the reason is there for the user.
    Tool fifo(QByteArray(), false);
    QVERIFY(::mkfifo(QFile::encodeName(fifo.app.filePath("chars.txt")).constData(), 0600) == 0);
    fifo.open();
    QCOMPARE(fifo.rows(), 0);
    QVERIFY(fifo.window->entity_list_status().failed());
    QVERIFY(QString::fromStdString(fifo.window->entity_list_status().message())
                .endsWith("is a FIFO, not a regular file"));
}

void TestGlyphoryWindow::layout_at_another_scale()
{
    Tool tool;
    Form1 &w = tool.open(12);
    QCOMPARE(w.size(), QSize(649, 530));
    // The design's place, unless that leaves the screen.
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(w.pos(), QPoint(std::min(210, screen.right() + 1 - 649), 134));
    QCOMPARE(tool.list()->geometry(), QRect(10, 10, 271, 346));
    QCOMPARE(tool.copy()->geometry(), QRect(290, 254, 99, 31));
}

// What ships: each entry a reference that a browser resolves in full, one character listed
// once, and the letters that hand-written pages use most in both cases.
// The title picture as the build drew it is the picture as a window draws it: the same pixels
// at each scale drawn, and the window shows it.
void TestGlyphoryWindow::title_picture_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
}

void TestGlyphoryWindow::title_picture()
{
    QFETCH(int, scale);
    const QSize size(76, 152);
    QImage drawn(size * scale, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        QSvgRenderer(QStringLiteral(":/glyphory/title.svg"))
            .render(&painter, QRectF(QPointF(0, 0), size));
    }
    QResource built(QStringLiteral(":/glyphory/title@%1x.rgb32").arg(scale));
    QVERIFY(built.isValid());
    const QByteArray bytes = built.uncompressedData();
    QCOMPARE(bytes.size(), drawn.sizeInBytes());
    QVERIFY(bytes == QByteArray(reinterpret_cast<const char *>(drawn.constBits()), bytes.size()));

    if (scale == 1) {
        Tool tool;
        tool.open();
        QImage shown = tool.find<QLabel>("Image1")->pixmap().toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), drawn);
    }
}

void TestGlyphoryWindow::shipped_list()
{
    QString folder = qEnvironmentVariable("HANDTOOLS_BIN");
    QByteArray bytes = bytes_of(folder + "/chars.txt");
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    EntityTable entities
        = load_entity_list(QFile::encodeName(folder + "/chars.txt").toStdString()).value();
    QCOMPARE(int(entities.size()), int(bytes.count('\n')));
    std::set<char32_t> listed;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        std::string code = entities.code(i);
        std::optional<Reference> reference = match_reference(code);
        QVERIFY2(reference && reference->length == code.size(), code.c_str());
        QVERIFY2(listed.insert(reference->first).second, code.c_str());
    }
    for (char32_t c : std::u32string_view(U"áéíóúñüçàèìòùâêîôûäëïöåøæœ¡¿ß")) {
        QVERIFY2(listed.count(c), qPrintable(QString::fromUcs4(&c, 1)));
        char32_t capital = QChar::toUpper(c);
        QVERIFY2(listed.count(capital), qPrintable(QString::fromUcs4(&capital, 1)));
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
