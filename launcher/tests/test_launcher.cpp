// SPDX-License-Identifier: MIT
#include "launcher/bar_outline.h"
#include "launcher/icon_label.h"
#include "launcher/main_window.h"

#include "common/testing/temp_settings.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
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
    void load_and_unload_data();
    void load_and_unload();
    void double_click_toggles_twice();
    void drag_by_background_with_any_button_data();
    void drag_by_background_with_any_button();
    void icon_takes_press_and_double_click();
    void icons_in_place();
    void click_on_missing_program_does_nothing();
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

void TestLauncher::load_and_unload_data()
{
    QTest::addColumn<QStringList>("seed"); // key=value pairs
    QTest::addColumn<QPoint>("place"); // pixels, after load
    QTest::addColumn<bool>("topmost");
    QTest::addColumn<QString>("left_written");
    QTest::addColumn<QString>("top_written");

    QTest::newRow("empty store: topmost at the corner")
        << QStringList {} << QPoint(0, 0) << true << "0"
        << "0";
    QTest::newRow("not on top, no position: design place")
        << QStringList { "AlwaysOnTop=0" } << QPoint(496, 521) << false << "7440"
        << "7815";
    QTest::newRow("stored position")
        << QStringList { "Left=1500", "Top=3000" } << QPoint(100, 200) << true << "1500"
        << "3000";
    QTest::newRow("5326 is no position, each key alone")
        << QStringList { "AlwaysOnTop=0", "Left=5326", "Top=300" } << QPoint(496, 20) << false
        << "7440"
        << "300";
    QTest::newRow("off-screen position applied unchanged")
        << QStringList { "Left=-30000", "Top=90000" } << QPoint(-2000, 6000) << true << "-30000"
        << "90000";
    QTest::newRow("huge places clamp to an X11 coordinate")
        << QStringList { "Left=1e9", "Top=1e300" } << QPoint(32767, 32767) << true << "491505"
        << "491505";
    QTest::newRow("huge negative place clamps")
        << QStringList { "Left=-1e9", "Top=0" } << QPoint(-32768, 0) << true << "-491520"
        << "0";
    QTest::newRow("damaged values read as their defaults")
        << QStringList { "AlwaysOnTop=x", "Left=12ab", "Top=" } << QPoint(0, 0) << true << "0"
        << "0";
    QTest::newRow("AlwaysOnTop other than 1 is off")
        << QStringList { "AlwaysOnTop=2" } << QPoint(496, 521) << false << "7440"
        << "7815";
}

void TestLauncher::load_and_unload()
{
    QFETCH(QStringList, seed);
    QFETCH(QPoint, place);
    QFETCH(bool, topmost);
    QFETCH(QString, left_written);
    QFETCH(QString, top_written);

    TempSettings s;
    for (const QString &pair : seed)
        s.store.write_setting(app, section, pair.section('=', 0, 0), pair.section('=', 1));
    {
        Form1 bar(s.store, QString(), tpp);
        bar.show();
        QCOMPARE(bar.pos(), place);
        QCOMPARE(bar.is_topmost(), topmost);
        QCOMPARE(bool(bar.windowFlags() & Qt::WindowStaysOnTopHint), topmost);
        QVERIFY(bar.close());
    }
    QCOMPARE(stored(s, "Left"), left_written);
    QCOMPARE(stored(s, "Top"), top_written);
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
    QTemporaryDir empty_folder;
    Form1 bar(s.store, empty_folder.path(), tpp);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // A press on an icon is the icon's: a move over the background does not drag.
    QTest::mousePress(bar.imgTintwell, Qt::LeftButton, {}, QPoint(16, 16));
    send_move(bar, gap + QPoint(30, 0), bar.pos() + gap + QPoint(30, 0), Qt::LeftButton);
    QTest::mouseRelease(bar.imgTintwell, Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(bar.pos(), QPoint(100, 200));

    QTest::mouseDClick(bar.imgSlimtag, Qt::LeftButton, {}, QPoint(16, 16));
    QVERIFY(bar.is_topmost());
    QCOMPARE(stored(s, "AlwaysOnTop"), QString("-1")); // never written
}

void TestLauncher::icons_in_place()
{
    TempSettings s;
    Form1 bar(s.store, QString(), tpp);
    struct Row {
        launcher::IconLabel *icon;
        int left;
        const char *tip;
    };
    const Row rows[] = {
        { bar.imgPagequill, 15,
            "Creates and edits your text and HTML files, converts them to another charset, and so "
            "on." },
        { bar.imgTintwell, 52,
            "Converts a color selected by you into the format needed for webpages." },
        { bar.imgStylarc, 89, "Creates cascaded style sheets." },
        { bar.imgSnipdeck, 126, "Contains a lot of various snippets to use on your webpage." },
        { bar.imgSlimtag, 164, "Decreases the size of your .html and .css files." },
        { bar.imgGlyphory, 201,
            "Contains the escape sequences used for displaying various special symbols on your "
            "webpage." },
        { bar.imgExit, 238, "Exit the Launcher." },
    };
    for (const Row &row : rows) {
        QCOMPARE(row.icon->geometry(), QRect(row.left, 5, 32, 32));
        QCOMPARE(row.icon->toolTip(), QString(row.tip));
        QVERIFY(!row.icon->pixmap().isNull());
        QCOMPARE(bar.findChild<launcher::IconLabel *>(row.icon->objectName()), row.icon);
    }
    QVERIFY(bar.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(bar.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // The bar is almost never active: its tooltips must show all the same.
    QVERIFY(bar.testAttribute(Qt::WA_AlwaysShowToolTips));
}

void TestLauncher::click_on_missing_program_does_nothing()
{
    TempSettings s;
    QTemporaryDir empty_folder;
    Form1 bar(s.store, empty_folder.path(), tpp);
    bar.show();
    QVERIFY(!bar.run("tintwell"));
    QTest::mouseClick(bar.imgTintwell, Qt::LeftButton, {}, QPoint(16, 16));
    QVERIFY(bar.isVisible());
    // A folder of that name is no program either.
    QVERIFY(QDir(empty_folder.path()).mkdir("slimtag"));
    QVERIFY(!bar.run("slimtag"));
}

void TestLauncher::click_starts_a_program_beside_the_launcher()
{
    TempSettings s;
    QTemporaryDir folder;
    QString program = folder.filePath("glyphory");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/started\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Form1 bar(s.store, folder.path(), tpp);
    bar.show();
    QTest::mouseClick(bar.imgGlyphory, Qt::LeftButton, {}, QPoint(16, 16));
    // The program writes the number of arguments it was given: none.
    auto written = [&] {
        QFile started(folder.filePath("started"));
        return started.open(QIODevice::ReadOnly) ? started.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(written(), QByteArray("0\n"), 5000);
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
    QTest::mouseClick(bar.imgExit, Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!bar.isVisible());
    QCOMPARE(stored(s, "Left"), QString("450"));
    QCOMPARE(stored(s, "Top"), QString("600"));
}

QTEST_MAIN(TestLauncher)
#include "test_launcher.moc"
