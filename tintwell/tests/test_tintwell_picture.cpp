// SPDX-License-Identifier: MIT
#include "picture_tool.h"

#include <QAccessible>

using namespace tintwell::testing;

class TestTintwellPicture : public QObject {
    Q_OBJECT
private slots:
    void window_and_menus();
    void hover_data();
    void hover();
    void click_hands_the_colour_over();
    void click_without_a_colour();
    void paste();
    void bars_data();
    void bars();
    void bars_at_another_scale();
    void keys();
    void shortcuts();
    void resize();
};

void TestTintwellPicture::window_and_menus()
{
    Picture picture;
    QVERIFY(picture.exposed);
    frmGetFromFile &w = *picture.form;
    QVERIFY(picture.window->isHidden());
    QCOMPARE(w.windowTitle(), QString("Get color from a picture"));
    QCOMPARE(w.client()->size(), QSize(594, 343));
    QVERIFY(w.minimumSize() != w.maximumSize());
    // The view and the bars as the resize steps place them.
    QCOMPARE(child<QWidget>(w, "picBG")->geometry(), QRect(0, 0, 574, 323));
    QCOMPARE(child<QScrollBar>(w, "h")->geometry(), QRect(1, 323, 574, 20));
    QCOMPARE(child<QScrollBar>(w, "v")->height(), 323);
    // The vertical bar stands beside the view, not over its last columns.
    QCOMPARE(child<QScrollBar>(w, "v")->x(), 574);
    QCOMPARE(child<QLabel>(w, "lblColor")->geometry().topLeft(), QPoint(575, 323));
    QVERIFY(child<QLabel>(w, "imgSize")->isHidden());

    QList<QAction *> items = w.menu_items();
    QCOMPARE(items,
        (QList<QAction *> { child<QAction>(w, "mnuOpenFile"), child<QAction>(w, "mnuPaste"),
            child<QAction>(w, "mnuTip"), child<QAction>(w, "mnuTip2"), child<QAction>(w, "mnuTip3"),
            child<QAction>(w, "mnuClose") }));
    // Access keys and the standard shortcuts.
    QCOMPARE(child<QAction>(w, "mnuOpenFile")->text(), QString("&Open a file..."));
    QCOMPARE(child<QAction>(w, "mnuOpenFile")->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(child<QAction>(w, "mnuPaste")->text(), QString("&Paste from clipboard"));
    QCOMPARE(child<QAction>(w, "mnuPaste")->shortcut(), QKeySequence("Ctrl+V"));
    QCOMPARE(child<QAction>(w, "mnuClose")->text(), QString("&Close"));
    QCOMPARE(child<QAction>(w, "mnuClose")->shortcut(), QKeySequence("Esc"));
    QCOMPARE(child<QAction>(w, "mnuTip")->text(),
        QString("Press PrintScreen to take a screenshot, then press \"Paste from clipboard\"."));
    QCOMPARE(child<QAction>(w, "mnuTip2")->text(),
        QString("When you move your mouse over the picture, the color "
                "under cursor is displayed in the title bar."));
    QCOMPARE(child<QAction>(w, "mnuTip3")->text(),
        QString("Click your mouse to select this color and close this window."));
    for (QAction *item : items)
        QCOMPARE(item->isEnabled(), !item->objectName().startsWith("mnuTip"));
    // The bar wraps as a classic one does: every tip can be read, none hides behind a button.
    QCOMPARE(w.menu_rows().size(), 3);
    for (QAction *item : items) {
        int shown_in = 0;
        for (QMenuBar *row : w.menu_rows()) {
            if (row->actions().contains(item)) {
                ++shown_in;
                QVERIFY(row->rect().contains(row->actionGeometry(item)));
            }
        }
        QCOMPARE(shown_in, 1);
    }
    QCOMPARE(w.client()->y(), w.menu_rows().last()->geometry().bottom() + 1);

    picture.dialogs.cancel();
    child<QAction>(w, "mnuOpenFile")->trigger();
    const auto &request = picture.dialogs.shown[0].request;
    QCOMPARE(picture.dialogs.shown[0].kind, common::testing::ScriptedDialogs::Kind::Open);
    QCOMPARE(request.owner, static_cast<QWidget *>(&w));
    QCOMPARE(request.flags, 4100);
    QCOMPARE(request.filter,
        QString("Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg|PNG pictures (*.png)|*.png"
                "|WebP pictures (*.webp)|*.webp|SVG pictures (*.svg)|*.svg|All files (*.*)|*.*"));
}

void TestTintwellPicture::hover_data()
{
    QTest::addColumn<QString>("format"); // a generated file, or the GIF in tests/data
    QTest::addColumn<int>("tolerance");
    QTest::newRow("BMP") << "BMP" << 0;
    QTest::newRow("GIF") << "GIF" << 0;
    QTest::newRow("JPEG") << "JPEG" << 6;
    QTest::newRow("PNG") << "PNG" << 0;
    QTest::newRow("WebP") << "WEBP" << 0;
    QTest::newRow("SVG, rasterised") << "SVG" << 0;
}

void TestTintwellPicture::hover()
{
    QFETCH(QString, format);
    QFETCH(int, tolerance);
    Picture picture;
    frmGetFromFile &w = *picture.form;
    QString path = format == "GIF" ? data_file("orange_blue.gif")
        : format == "SVG"          ? data_file("orange_blue.svg")
                                   : picture.saved(orange_and_blue(), qPrintable(format));
    picture.open(path);
    QCOMPARE(child<PictureBox>(w, "picMain")->size(), QSize(32, 16));
    QCOMPARE(w.windowTitle(), QString("Get color from a picture"));

    auto near = [tolerance](QColor shown, QRgb expected) {
        return std::abs(shown.red() - qRed(expected)) <= tolerance
            && std::abs(shown.green() - qGreen(expected)) <= tolerance
            && std::abs(shown.blue() - qBlue(expected)) <= tolerance;
    };
    for (auto [at, expected] : { std::pair { QPoint(4, 4), orange },
             std::pair { QPoint(27, 12), blue }, std::pair { QPoint(0, 15), orange } }) {
        picture.hover(at);
        QColor shown = picture.shown_in_lblColor();
        QVERIFY2(near(shown, expected), qPrintable(shown.name()));
        QCOMPARE(w.windowTitle(), QColor(shown).name().toUpper());
        if (tolerance == 0)
            QCOMPARE(w.windowTitle(), QColor(expected).name().toUpper());
    }
}

void TestTintwellPicture::click_hands_the_colour_over()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.open(data_file("orange_blue.gif"));
    picture.hover(QPoint(5, 5));
    QCOMPARE(w.windowTitle(), QString("#FF8000"));
    QTest::mouseClick(child<PictureBox>(w, "picMain"), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(picture.window->isVisible());
    QVERIFY(!w.isVisible());
    QCOMPARE(picture.text(), QString("#FF8000"));
    QCOMPARE(picture.swatch(), 0x0080FF);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!picture.form);

    // A colour the table names shows its name, as the main window's own change handling gives.
    Picture again;
    again.open(data_file("orange_blue.gif"));
    again.hover(QPoint(20, 5));
    QTest::mouseClick(child<PictureBox>(*again.form, "picMain"), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(again.text(), QString("blue"));
    QCOMPARE(again.swatch(), 0xFF0000);
}

void TestTintwellPicture::click_without_a_colour()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.hover(QPoint(50, 50));
    QTest::mouseClick(child<PictureBox>(w, "picMain"), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(w.windowTitle(), QString("Get color from a picture"));
    QVERIFY(w.isVisible());
    QVERIFY(picture.window->isHidden());
    QCOMPARE(picture.text(), QString("black"));
}

void TestTintwellPicture::paste()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    QSize empty_view = child<PictureBox>(w, "picMain")->size();
    QGuiApplication::clipboard()->setText("#FF8000");
    child<QAction>(w, "mnuPaste")->trigger();
    QCOMPARE(child<PictureBox>(w, "picMain")->size(), empty_view);
    QVERIFY(child<PictureBox>(w, "picMain")->picture().isNull());
    QCOMPARE(child<QScrollBar>(w, "h")->maximum(), 0);

    // A first picture wide and tall enough to scroll, the bars moved away from 0.
    QImage large = orange_and_blue(QSize(1000, 600));
    QGuiApplication::clipboard()->setImage(large);
    child<QAction>(w, "mnuPaste")->trigger();
    QCOMPARE(child<PictureBox>(w, "picMain")->size(), large.size());
    child<QScrollBar>(w, "h")->setValue(3000);
    child<QScrollBar>(w, "v")->setValue(1500);
    QCOMPARE(child<PictureBox>(w, "picMain")->pos(), QPoint(-200, -100));

    // The next one shows from its corner; the bars keep their values until moved.
    QImage next = orange_and_blue(QSize(900, 500));
    next.setPixel(0, 0, qRgb(1, 2, 3));
    QGuiApplication::clipboard()->setImage(next);
    child<QAction>(w, "mnuPaste")->trigger();
    QCOMPARE(child<PictureBox>(w, "picMain")->pos(), QPoint(0, 0));
    QCOMPARE(child<QScrollBar>(w, "h")->value(), 3000);
    QCOMPARE(child<QScrollBar>(w, "v")->value(), 1500);
    picture.hover(QPoint(0, 0));
    QCOMPARE(w.windowTitle(), QString("#010203"));

    // Text again: nothing changes.
    QGuiApplication::clipboard()->setText("only text");
    child<QAction>(w, "mnuPaste")->trigger();
    QCOMPARE(child<PictureBox>(w, "picMain")->size(), next.size());
    QCOMPARE(child<PictureBox>(w, "picMain")->pos(), QPoint(0, 0));
}

void TestTintwellPicture::bars_data()
{
    QTest::addColumn<int>("extra_width"); // pixels beyond the view
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("large_step");
    QTest::addColumn<int>("small_step");
    QTest::newRow("100 pixels wider than the view") << 100 << 1500 << 1000 << 500;
    QTest::newRow("as wide as the view") << 0 << 0 << 0 << 0;
    QTest::newRow("narrower than the view") << -500 << 0 << 0 << 0;
    QTest::newRow("3000 pixels wider: two twips a unit") << 3000 << 22500 << 500 << 250;
    QTest::newRow("wider than a window may be on X11") << 40000 << 31579 << 53 << 26;
}

void TestTintwellPicture::bars()
{
    QFETCH(int, extra_width);
    QFETCH(int, maximum);
    QFETCH(int, large_step);
    QFETCH(int, small_step);
    Picture picture;
    frmGetFromFile &w = *picture.form;
    int view = child<QScrollBar>(w, "h")->width();
    picture.open(picture.saved(orange_and_blue(QSize(view + extra_width, 40))));
    QCOMPARE(child<PictureBox>(w, "picMain")->width(), view + extra_width);
    QCOMPARE(child<QScrollBar>(w, "h")->maximum(), maximum);
    QCOMPARE(child<QScrollBar>(w, "h")->pageStep(), large_step);
    QCOMPARE(child<QScrollBar>(w, "h")->singleStep(), small_step);
    QCOMPARE(child<QScrollBar>(w, "h")->isEnabled(), maximum > 0);
    QCOMPARE(child<QScrollBar>(w, "h")->minimum(), 0);
    // The picture is lower than the view.
    QCOMPARE(child<QScrollBar>(w, "v")->maximum(), 0);
    if (maximum == 0)
        return;

    // One large step moves the picture 1000 twips, one small step 500 more, at any scale.
    child<QScrollBar>(w, "h")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(child<PictureBox>(w, "picMain")->x(), -67);
    child<QScrollBar>(w, "h")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(child<PictureBox>(w, "picMain")->x(), -100);
    // At the end, the picture's last column stands at the view's right edge.
    child<QScrollBar>(w, "h")->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(child<PictureBox>(w, "picMain")->geometry().right(), view - 1);
    child<QScrollBar>(w, "h")->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(child<PictureBox>(w, "picMain")->x(), 0);
}

void TestTintwellPicture::bars_at_another_scale()
{
    Tool tool;
    tool.window->show();
    frmGetFromFile w(*tool.window, tool.dialogs, tool.messages, 12.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.client()->size(), QSize(742, 429));
    QCOMPARE(child<QScrollBar>(w, "h")->width(), 717);
    QTemporaryDir folder;
    orange_and_blue(QSize(817, 40)).save(folder.filePath("wide.bmp"));
    tool.dialogs.accept(folder.filePath("wide.bmp"));
    child<QAction>(w, "mnuOpenFile")->trigger();
    // 100 pixels are 1200 twips here, and a large step is still 1000 twips.
    QCOMPARE(child<QScrollBar>(w, "h")->maximum(), 1200);
    child<QScrollBar>(w, "h")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(child<PictureBox>(w, "picMain")->x(), -83);
}

void TestTintwellPicture::keys()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.open(picture.saved(orange_and_blue(QSize(2000, 16))));
    auto *box = child<PictureBox>(w, "picMain");
    QVERIFY(box->hasFocus());
    QVERIFY(!box->pick_point());
    // A screen reader meets a picture, and hears the colour under the point as the name of
    // the focused picture changing.
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(told->role(), QAccessible::Graphic);
    QCOMPARE(told->text(QAccessible::Name), QString("Picture"));

    // The first arrow shows the point at the view's corner; Shift moves ten pixels.
    QTest::keyClick(box, Qt::Key_Right);
    QCOMPARE(box->pick_point(), std::optional<QPoint>(QPoint(0, 0)));
    QCOMPARE(w.windowTitle(), QString("#FF8000"));
    QCOMPARE(told->text(QAccessible::Name), QString("Picture: #FF8000"));
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(box->pick_point(), std::optional<QPoint>(QPoint(19, 1)));
    QCOMPARE(w.windowTitle(), QString("#0000FF"));
    QCOMPARE(told->text(QAccessible::Name), QString("Picture: #0000FF"));

    // Past the view's edge, the view follows the point.
    for (int i = 0; i < 70; ++i)
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(box->pick_point()->x(), 719);
    QVERIFY(box->x() < 0);
    QVERIFY(box->geometry().contains(QPoint(box->x() + 719, 1)));
    QVERIFY(box->x() + 719 < child<QWidget>(w, "picBG")->width());

    // Up at the top edge stays there; Enter picks.
    QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(box->pick_point()->y(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!w.isVisible());
    QCOMPARE(picture.text(), QString("blue"));

    // In a scrolled view the first key shows the point at the view's corner.
    Picture scrolled;
    scrolled.open(scrolled.saved(orange_and_blue(QSize(2000, 16))));
    auto *other = child<PictureBox>(*scrolled.form, "picMain");
    child<QScrollBar>(*scrolled.form, "h")->setValue(3000);
    QTest::keyClick(other, Qt::Key_Down);
    QCOMPARE(other->pick_point(), std::optional<QPoint>(QPoint(200, 0)));
}

void TestTintwellPicture::shortcuts()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    picture.dialogs.cancel();
    QTest::keySequence(&w, QKeySequence("Ctrl+O"));
    QCOMPARE(picture.dialogs.shown.size(), 1);
    QGuiApplication::clipboard()->setImage(orange_and_blue());
    QTest::keySequence(&w, QKeySequence("Ctrl+V"));
    QCOMPARE(child<PictureBox>(w, "picMain")->size(), QSize(32, 16));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(picture.window->isVisible());
}

void TestTintwellPicture::resize()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.open(picture.saved(orange_and_blue(QSize(1000, 600))));
    // The menu's rows depend on the width; the client area is what lies below them.
    w.resize(400, 1000);
    QTRY_COMPARE(w.client()->width(), 400);
    w.resize(400, 300 + w.height() - w.client()->height());
    QTRY_COMPARE(w.client()->size(), QSize(400, 300));
    QCOMPARE(child<QWidget>(w, "picBG")->geometry(), QRect(0, 0, 380, 280));
    QCOMPARE(child<QScrollBar>(w, "v")->height(), 280);
    QCOMPARE(child<QScrollBar>(w, "v")->x(), 380);
    QCOMPARE(child<QScrollBar>(w, "h")->geometry(), QRect(1, 280, 380, 20));
    QCOMPARE(child<QLabel>(w, "lblColor")->pos(), QPoint(381, 280));
    QCOMPARE(child<QScrollBar>(w, "h")->maximum(), (1000 - 380) * 15);
    QCOMPARE(child<QScrollBar>(w, "v")->maximum(), (600 - 280) * 15);

    // Too small for the view: those steps are skipped, and nothing fails.
    w.resize(400, w.height() - w.client()->height() + 10);
    QTRY_COMPARE(w.client()->size(), QSize(400, 10));
    QCOMPARE(child<QWidget>(w, "picBG")->size(), QSize(380, 280));
}

QTEST_MAIN(TestTintwellPicture)
#include "test_tintwell_picture.moc"
