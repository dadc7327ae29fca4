// SPDX-License-Identifier: MIT
#include "launcher/bar_outline.h"
#include "launcher/main_window.h"

#include "common/testing/temp_settings.h"

#include <QAccessible>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using common::testing::TempSettings;
using launcher::Form1;

namespace {

constexpr double tpp = 15;
const QString app = "Launcher";
const QString section = "WindowPos";

QString stored(TempSettings &s, const QString &key)
{
    return s.store.read_setting(app, section, key, -1);
}

// A point on the background: the gap between the first two icons.
const QPoint gap(49, 21);

// A stored place of (1500, 3000) twips: (100, 200) pixels.
void store_place_100_200(TempSettings &s)
{
    s.store.write_setting(app, section, "Left", "1500");
    s.store.write_setting(app, section, "Top", "3000");
}

QToolButton *icon(const Form1 &bar, const char *name)
{
    auto *button = bar.findChild<QToolButton *>(name);
    if (!button)
        qFatal("no icon %s", name);
    return button;
}

// A folder of stand-ins for the tools: each writes its own name to "started" when it runs.
struct ToolFolder {
    QTemporaryDir folder;
    explicit ToolFolder(const QStringList &programs)
    {
        for (const QString &name : programs) {
            QFile script(folder.filePath(name));
            if (!script.open(QIODevice::WriteOnly))
                qFatal("cannot write a stand-in");
            script.write(
                "#!/bin/sh\necho \"$(basename \"$0\") $#\" >> \"$(dirname \"$0\")/started\"\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    QByteArray started() const
    {
        QFile file(folder.filePath("started"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
const QStringList all_tools { "pagequill", "tintwell", "stylarc", "snipdeck", "slimtag",
    "glyphory" };

void send_move(QWidget &bar, QPoint local, QPoint global, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, buttons, {});
    QApplication::sendEvent(&bar, &move);
}

}

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void outline_data();
    void outline();
    void load_and_unload();
    void double_click_toggles_twice();
    void drag_by_background_with_any_button_data();
    void drag_by_background_with_any_button();
    void icon_takes_press_and_double_click();
    void icons_press_and_read();
    void missing_tools_are_disabled();
    void keyboard_moves_and_starts();
    void click_starts_a_program_beside_the_launcher();
    void exit_icon_unloads();
};

void TestLauncher::outline_data()
{
    QTest::addColumn<double>("per_pixel");
    QTest::addColumn<QSize>("size");
    QTest::newRow("96 dpi") << 15.0 << QSize(288, 43);
    QTest::newRow("120 dpi, height 53.75") << 12.0 << QSize(360, 54);
}

void TestLauncher::outline()
{
    QFETCH(double, per_pixel);
    QFETCH(QSize, size);
    QCOMPARE(launcher::outline_size(4320, 645, per_pixel, per_pixel), size);

    QRegion region = launcher::rounded_rect_region(size, 10, 10);
    QCOMPARE(region.boundingRect(), QRect(QPoint(0, 0), size));
    // The corners are cut, the edges between them are whole.
    for (QPoint corner : { QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
             QPoint(size.width() - 1, size.height() - 1) })
        QVERIFY2(
            !region.contains(corner), qPrintable(QString("%1,%2").arg(corner.x()).arg(corner.y())));
    QVERIFY(region.contains(QPoint(5, 0)));
    QVERIFY(region.contains(QPoint(0, size.height() / 2)));
    QVERIFY(region.contains(QPoint(size.width() - 1, 5)));
    QVERIFY(region.contains(QPoint(size.width() / 2, size.height() - 1)));

    TempSettings s;
    Form1 bar(s.store, QString(), per_pixel);
    QCOMPARE(bar.outline().boundingRect().size(), size);
    QCOMPARE(bar.size(), size);
}

void TestLauncher::load_and_unload()
{
    struct Row {
        const char *name;
        QStringList seed; // key=value pairs
        QPoint place; // pixels, after load
        bool topmost;
        const char *left_written;
        const char *top_written;
    };
    // The offscreen platform's screen is 800 x 800: the bar fits from (0, 0) to (512, 757).
    const Row rows[] = {
        { .name = "empty store: topmost at the corner",
            .seed = {},
            .place = { 0, 0 },
            .topmost = true,
            .left_written = "0",
            .top_written = "0" },
        { .name = "not on top, no position: design place",
            .seed = { "AlwaysOnTop=0" },
            .place = { 496, 521 },
            .topmost = false,
            .left_written = "7440",
            .top_written = "7815" },
        { .name = "stored position",
            .seed = { "Left=1500", "Top=3000" },
            .place = { 100, 200 },
            .topmost = true,
            .left_written = "1500",
            .top_written = "3000" },
        { .name = "5326 is no position, each key alone",
            .seed = { "AlwaysOnTop=0", "Left=5326", "Top=300" },
            .place = { 496, 20 },
            .topmost = false,
            .left_written = "7440",
            .top_written = "300" },
        { .name = "off-screen place moved onto the screen",
            .seed = { "Left=-30000", "Top=90000" },
            .place = { 0, 757 },
            .topmost = true,
            .left_written = "0",
            .top_written = "11355" },
        { .name = "partly past the right edge: moved in",
            .seed = { "AlwaysOnTop=0", "Left=12000", "Top=1500" },
            .place = { 512, 100 },
            .topmost = false,
            .left_written = "7680",
            .top_written = "1500" },
        { .name = "huge places",
            .seed = { "Left=1e9", "Top=1e300" },
            .place = { 512, 757 },
            .topmost = true,
            .left_written = "7680",
            .top_written = "11355" },
        { .name = "huge negative place",
            .seed = { "Left=-1e9", "Top=0" },
            .place = { 0, 0 },
            .topmost = true,
            .left_written = "0",
            .top_written = "0" },
        { .name = "damaged values read as their defaults",
            .seed = { "AlwaysOnTop=x", "Left=12ab", "Top=" },
            .place = { 0, 0 },
            .topmost = true,
            .left_written = "0",
            .top_written = "0" },
        { .name = "AlwaysOnTop other than 1 is off",
            .seed = { "AlwaysOnTop=2" },
            .place = { 496, 521 },
            .topmost = false,
            .left_written = "7440",
            .top_written = "7815" },
    };
    // One line per row, so a mismatch names its row.
    auto line = [](const char *name, QPoint place, bool topmost, bool flag, const QString &left,
                    const QString &top) {
        return QString("%1: at %2,%3 topmost %4/%5, wrote %6,%7")
            .arg(name)
            .arg(place.x())
            .arg(place.y())
            .arg(topmost)
            .arg(flag)
            .arg(left, top);
    };
    for (const Row &row : rows) {
        TempSettings s;
        for (const QString &pair : row.seed)
            s.store.write_setting(app, section, pair.section('=', 0, 0), pair.section('=', 1));
        QPoint place;
        bool topmost = false;
        bool flag = false;
        {
            Form1 bar(s.store, QString(), tpp);
            bar.show();
            place = bar.pos();
            topmost = bar.is_topmost();
            flag = bar.windowFlags() & Qt::WindowStaysOnTopHint;
            QVERIFY(bar.close());
        }
        QCOMPARE(line(row.name, place, topmost, flag, stored(s, "Left"), stored(s, "Top")),
            line(row.name, row.place, row.topmost, row.topmost, row.left_written, row.top_written));
    }
}

void TestLauncher::double_click_toggles_twice()
{
    TempSettings s;
    store_place_100_200(s);
    Form1 bar(s.store, QString(), tpp);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.pos(), QPoint(100, 200));

    // The switch keeps the native window: a new one would show at the screen's corner first.
    const WId native = bar.winId();
    QWindow *handle = bar.windowHandle();
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, gap);
    QCOMPARE(bar.winId(), native);
    QCOMPARE(bar.windowHandle(), handle);
    QVERIFY(!(handle->flags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(bar.pos(), QPoint(100, 200));
    QVERIFY(!bar.is_topmost());
    QVERIFY(!(bar.windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(bar.isVisible());
    QCOMPARE(stored(s, "AlwaysOnTop"), QString("0"));

    QTest::mouseDClick(&bar, Qt::LeftButton, {}, gap);
    QCOMPARE(bar.winId(), native);
    QVERIFY(handle->flags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(bar.pos(), QPoint(100, 200));
    QVERIFY(bar.is_topmost());
    QVERIFY(bar.isVisible());
    QCOMPARE(stored(s, "AlwaysOnTop"), QString("1"));

    // The position reaches the store only when the bar unloads.
    QCOMPARE(stored(s, "Left"), QString("1500"));
}

void TestLauncher::drag_by_background_with_any_button_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestLauncher::drag_by_background_with_any_button()
{
    QFETCH(Qt::MouseButton, button);
    TempSettings s;
    store_place_100_200(s);
    Form1 bar(s.store, QString(), tpp);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    const QPoint start = bar.pos(); // (100, 200)

    QTest::mousePress(&bar, button, {}, gap);
    QPoint pointer = start + gap + QPoint(30, -10);
    send_move(bar, pointer - start, pointer, button);
    QCOMPARE(bar.pos(), QPoint(130, 190));
    // The display server may report a move against the bar's old place: the bar still
    // follows the pointer and does not overshoot.
    pointer += QPoint(5, 5);
    send_move(bar, pointer - start, pointer, button);
    QCOMPARE(bar.pos(), QPoint(135, 195));
    QTest::mouseRelease(&bar, button, {}, gap);

    // Released: moving no longer drags, and nothing was stored. The move claims a held button,
    // since Qt drops a button-less move for a widget without mouse tracking.
    send_move(bar, gap + QPoint(50, 50), bar.pos() + gap + QPoint(50, 50), button);
    QCOMPARE(bar.pos(), QPoint(135, 195));
    QCOMPARE(stored(s, "Left"), QString("1500"));
}

void TestLauncher::icon_takes_press_and_double_click()
{
    TempSettings s;
    store_place_100_200(s);
    ToolFolder tools(all_tools);
    Form1 bar(s.store, tools.folder.path(), tpp);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // A press on an icon is the icon's, with any button: a move over the background does not
    // drag.
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton }) {
        QTest::mousePress(icon(bar, "imgTintwell"), button, {}, QPoint(16, 16));
        send_move(bar, gap + QPoint(30, 0), bar.pos() + gap + QPoint(30, 0), button);
        QTest::mouseRelease(icon(bar, "imgTintwell"), button, {}, QPoint(16, 16));
        QCOMPARE(bar.pos(), QPoint(100, 200));
    }

    QTRY_COMPARE_WITH_TIMEOUT(tools.started(), QByteArray("tintwell 0\n"), 5000);

    // A double-click (a click, then the second press as a double-click) starts the tool once
    // and leaves stay-on-top alone.
    QTest::mouseClick(icon(bar, "imgSlimtag"), Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseDClick(icon(bar, "imgSlimtag"), Qt::LeftButton, {}, QPoint(16, 16));
    QVERIFY(bar.is_topmost());
    QCOMPARE(stored(s, "AlwaysOnTop"), QString("-1")); // never written
    QTRY_COMPARE_WITH_TIMEOUT(tools.started(), QByteArray("tintwell 0\nslimtag 0\n"), 5000);
}

void TestLauncher::icons_press_and_read()
{
    TempSettings s;
    ToolFolder tools(all_tools);
    Form1 bar(s.store, tools.folder.path(), tpp);
    for (QToolButton *button : bar.findChildren<QToolButton *>()) {
        QVERIFY(!button->icon().isNull());
        QVERIFY(button->isEnabled());
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        // What a screen reader reads and presses.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(button);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::Button);
        QVERIFY(reader->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    QVERIFY(bar.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(bar.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // The bar is almost never active: its tooltips must show all the same.
    QVERIFY(bar.testAttribute(Qt::WA_AlwaysShowToolTips));
}

void TestLauncher::missing_tools_are_disabled()
{
    TempSettings s;
    ToolFolder tools({ "tintwell" });
    // Neither a folder nor a file that may not run is a program.
    QVERIFY(QDir(tools.folder.path()).mkdir("slimtag"));
    QFile plain(tools.folder.filePath("stylarc"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(plain.setPermissions(QFile::ReadOwner | QFile::WriteOwner));

    Form1 bar(s.store, tools.folder.path(), tpp);
    bar.show();
    QVERIFY(icon(bar, "imgTintwell")->isEnabled());
    QVERIFY(icon(bar, "imgExit")->isEnabled());
    const QString note = "\nNot installed beside the launcher.";
    for (const char *name :
        { "imgPagequill", "imgStylarc", "imgSnipdeck", "imgSlimtag", "imgGlyphory" }) {
        QToolButton *button = icon(bar, name);
        QVERIFY2(!button->isEnabled(), name);
        QVERIFY2(button->toolTip().endsWith(note), name);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(button);
        QVERIFY2(reader->state().disabled, name);
        QVERIFY2(reader->text(QAccessible::Description).endsWith(note), name);
    }
    QVERIFY(!bar.run("slimtag"));
    QVERIFY(!bar.run("stylarc"));
    QTest::mouseClick(icon(bar, "imgSlimtag"), Qt::LeftButton, {}, QPoint(16, 16));
    QVERIFY(bar.isVisible());

    // Installed while the bar was away: the icon comes alive once the bar is used again.
    ToolFolder later({ "glyphory" });
    QVERIFY(QFile::copy(later.folder.filePath("glyphory"), tools.folder.filePath("glyphory")));
    bar.activateWindow();
    QTRY_VERIFY(icon(bar, "imgGlyphory")->isEnabled());
    QCOMPARE(icon(bar, "imgGlyphory")->toolTip(),
        QString("Contains the escape sequences used for "
                "displaying various special symbols on "
                "your webpage."));
}

void TestLauncher::keyboard_moves_and_starts()
{
    TempSettings s;
    ToolFolder tools({ "tintwell", "stylarc", "slimtag" });
    Form1 bar(s.store, tools.folder.path(), tpp);
    bar.show();
    bar.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bar));
    auto focused = [] {
        QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QString();
    };
    // The first tool that is there has the focus; disabled icons are passed over both ways.
    QTRY_COMPARE(focused(), QString("imgTintwell"));
    struct Step {
        Qt::Key key;
        const char *then;
    };
    const Step steps[] = {
        { .key = Qt::Key_Tab, .then = "imgStylarc" },
        { .key = Qt::Key_Right, .then = "imgSlimtag" },
        { .key = Qt::Key_Down, .then = "imgExit" },
        { .key = Qt::Key_Right, .then = "imgTintwell" }, // round the end
        { .key = Qt::Key_Left, .then = "imgExit" },
        { .key = Qt::Key_Up, .then = "imgSlimtag" },
        { .key = Qt::Key_Backtab, .then = "imgStylarc" },
    };
    for (const Step &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCOMPARE(focused(), QString(step.then));
    }

    // The focus shows: the focused icon is drawn with its ring.
    QImage with_ring = icon(bar, "imgStylarc")->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QImage without_ring = icon(bar, "imgStylarc")->grab().toImage();
    QVERIFY(with_ring != without_ring);
    QCOMPARE(with_ring.pixelColor(1, 16), QColor(0xff, 0xd0, 0x60));

    // Enter, keypad Enter and Space start the focused tool.
    QTest::keyClick(icon(bar, "imgSlimtag"), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(tools.started(), QByteArray("slimtag 0\n"), 5000);
    QTest::keyClick(icon(bar, "imgTintwell"), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE_WITH_TIMEOUT(tools.started(), QByteArray("slimtag 0\ntintwell 0\n"), 5000);
    QTest::keyClick(icon(bar, "imgStylarc"), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(
        tools.started(), QByteArray("slimtag 0\ntintwell 0\nstylarc 0\n"), 5000);

    // Escape ends the bar, with its unload steps.
    QSignalSpy unloaded(&bar, &Form1::unloaded);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!bar.isVisible());
    QVERIFY(stored(s, "Left") != "-1");
}

void TestLauncher::click_starts_a_program_beside_the_launcher()
{
    TempSettings s;
    ToolFolder tools({ "glyphory" });
    Form1 bar(s.store, tools.folder.path(), tpp);
    bar.show();
    QTest::mouseClick(icon(bar, "imgGlyphory"), Qt::LeftButton, {}, QPoint(16, 16));
    // The program writes its name and the number of arguments it was given: none.
    QTRY_COMPARE_WITH_TIMEOUT(tools.started(), QByteArray("glyphory 0\n"), 5000);
    QVERIFY(bar.isVisible());
}

void TestLauncher::exit_icon_unloads()
{
    TempSettings s;
    s.store.write_setting(app, section, "AlwaysOnTop", "0");
    Form1 bar(s.store, QString(), tpp);
    QSignalSpy unloaded(&bar, &Form1::unloaded);
    bar.show();
    bar.move(30, 40);
    QTest::mouseClick(icon(bar, "imgExit"), Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!bar.isVisible());
    QCOMPARE(stored(s, "Left"), QString("450"));
    QCOMPARE(stored(s, "Top"), QString("600"));
}

QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
