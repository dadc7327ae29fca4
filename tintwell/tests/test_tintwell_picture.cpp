// SPDX-License-Identifier: MIT
#include "tintwell/picture_box.h"
#include "tintwell/picture_window.h"

#include "tintwell_tool.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tintwell;
using namespace tintwell::testing;

namespace {

constexpr QRgb orange = qRgb(0xFF, 0x80, 0x00);
constexpr QRgb blue = qRgb(0x00, 0x00, 0xFF);

QString data_file(const char *name)
{
    return QStringLiteral(TINTWELL_TEST_DATA "/") + QLatin1String(name);
}

// Two 16-pixel squares side by side: orange, then blue. Blocks of 16 keep JPEG's colours close
// to what was drawn.
QImage orange_and_blue(QSize size = QSize(32, 16))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(blue);
    for (int y = 0; y < std::min(16, size.height()); ++y)
        for (int x = 0; x < std::min(16, size.width()); ++x)
            image.setPixel(x, y, orange);
    return image;
}

// The main window with the picture window opened by its button.
struct Picture : Tool {
    Picture()
    {
        window->show();
        window->cmdFromFile->click();
        form = window->picture_window;
        exposed = QTest::qWaitForWindowExposed(form);
    }
    // "Open a file..." answered with this path.
    void open(const QString &path)
    {
        dialogs.accept(path);
        form->mnuOpenFile->trigger();
    }
    QString saved(const QImage &image, const char *format = "BMP")
    {
        QString path
            = folder.filePath(QStringLiteral("picture.") + QString::fromLatin1(format).toLower());
        image.save(path, format, 100);
        return path;
    }
    void hover(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, form->picMain->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->picMain, &move);
    }
    QColor shown_in_lblColor() const { return form->lblColor->palette().color(QPalette::Window); }
    QTemporaryDir folder;
    QPointer<frmGetFromFile> form;
    bool exposed = false;
};

}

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
    void not_a_picture_keeps_the_earlier_one();
    void cancelled_open();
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
    QCOMPARE(w.picBG->geometry(), QRect(0, 0, 574, 323));
    QCOMPARE(w.h->geometry(), QRect(1, 323, 574, 20));
    QCOMPARE(w.v->height(), 323);
    QCOMPARE(w.lblColor->geometry().topLeft(), QPoint(575, 323));
    QVERIFY(w.imgSize->isHidden());

    QList<QAction *> items = w.menu_items();
    QCOMPARE(
        items, (QList<QAction *> { w.mnuOpenFile, w.mnuPaste, w.mnuTip, w.mnuTip2, w.mnuTip3 }));
    QCOMPARE(w.mnuOpenFile->text(), QString("Open a file..."));
    QCOMPARE(w.mnuPaste->text(), QString("Paste from clipboard"));
    QCOMPARE(w.mnuTip->text(),
        QString("Press PrintScreen to take a screenshot, then press \"Paste from clipboard\"."));
    QCOMPARE(w.mnuTip2->text(),
        QString("When you move your mouse over the picture, the color "
                "under cursor is displayed in the title bar."));
    QCOMPARE(
        w.mnuTip3->text(), QString("Click your mouse to select this color and close this window."));
    for (QAction *item : items)
        QCOMPARE(item->isEnabled(), item == w.mnuOpenFile || item == w.mnuPaste);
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
    w.mnuOpenFile->trigger();
    const auto &request = picture.dialogs.shown[0].request;
    QCOMPARE(picture.dialogs.shown[0].kind, common::testing::ScriptedDialogs::Kind::Open);
    QCOMPARE(request.owner, static_cast<QWidget *>(&w));
    QCOMPARE(request.flags, 4100);
    QCOMPARE(request.filter, QString("Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg"));
}

void TestTintwellPicture::hover_data()
{
    QTest::addColumn<QString>("format"); // a generated file, or the GIF in tests/data
    QTest::addColumn<int>("tolerance");
    QTest::newRow("BMP") << "BMP" << 0;
    QTest::newRow("GIF") << "GIF" << 0;
    QTest::newRow("JPEG") << "JPEG" << 6;
}

void TestTintwellPicture::hover()
{
    QFETCH(QString, format);
    QFETCH(int, tolerance);
    Picture picture;
    frmGetFromFile &w = *picture.form;
    QString path = format == "GIF" ? data_file("orange_blue.gif")
                                   : picture.saved(orange_and_blue(), qPrintable(format));
    picture.open(path);
    QCOMPARE(w.picMain->size(), QSize(32, 16));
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
        QCOMPARE(w.picked_color, common::color_value_of(shown.red(), shown.green(), shown.blue()));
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
    QTest::mouseClick(w.picMain, Qt::LeftButton, {}, QPoint(5, 5));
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
    QTest::mouseClick(again.form->picMain, Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(again.text(), QString("blue"));
    QCOMPARE(again.swatch(), 0xFF0000);
}

void TestTintwellPicture::click_without_a_colour()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.hover(QPoint(50, 50));
    QTest::mouseClick(w.picMain, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(w.windowTitle(), QString("Get color from a picture"));
    QVERIFY(w.isVisible());
    QVERIFY(picture.window->isHidden());
    QCOMPARE(picture.text(), QString("black"));
}

void TestTintwellPicture::paste()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    QSize empty_view = w.picMain->size();
    QGuiApplication::clipboard()->setText("#FF8000");
    w.mnuPaste->trigger();
    QCOMPARE(w.picMain->size(), empty_view);
    QVERIFY(w.picMain->picture().isNull());
    QCOMPARE(w.h->maximum(), 0);

    // A first picture wide and tall enough to scroll, the bars moved away from 0.
    QImage large = orange_and_blue(QSize(1000, 600));
    QGuiApplication::clipboard()->setImage(large);
    w.mnuPaste->trigger();
    QCOMPARE(w.picMain->size(), large.size());
    w.h->setValue(3000);
    w.v->setValue(1500);
    QCOMPARE(w.picMain->pos(), QPoint(-200, -100));

    // The next one shows from its corner; the bars keep their values until moved.
    QImage next = orange_and_blue(QSize(900, 500));
    next.setPixel(0, 0, qRgb(1, 2, 3));
    QGuiApplication::clipboard()->setImage(next);
    w.mnuPaste->trigger();
    QCOMPARE(w.picMain->pos(), QPoint(0, 0));
    QCOMPARE(w.h->value(), 3000);
    QCOMPARE(w.v->value(), 1500);
    picture.hover(QPoint(0, 0));
    QCOMPARE(w.windowTitle(), QString("#010203"));

    // Text again: nothing changes.
    QGuiApplication::clipboard()->setText("only text");
    w.mnuPaste->trigger();
    QCOMPARE(w.picMain->size(), next.size());
    QCOMPARE(w.picMain->pos(), QPoint(0, 0));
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
    int view = w.h->width();
    picture.open(picture.saved(orange_and_blue(QSize(view + extra_width, 40))));
    QCOMPARE(w.picMain->width(), view + extra_width);
    QCOMPARE(w.h->maximum(), maximum);
    QCOMPARE(w.h->pageStep(), large_step);
    QCOMPARE(w.h->singleStep(), small_step);
    QCOMPARE(w.h->isEnabled(), maximum > 0);
    QCOMPARE(w.h->minimum(), 0);
    // The picture is lower than the view.
    QCOMPARE(w.v->maximum(), 0);
    if (maximum == 0)
        return;

    // One large step moves the picture 1000 twips, one small step 500 more, at any scale.
    w.h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(w.picMain->x(), -67);
    w.h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w.picMain->x(), -100);
    // At the end, the picture's last column stands at the view's right edge.
    w.h->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(w.picMain->geometry().right(), view - 1);
    w.h->triggerAction(QAbstractSlider::SliderToMinimum);
    QCOMPARE(w.picMain->x(), 0);
}

void TestTintwellPicture::bars_at_another_scale()
{
    Tool tool;
    tool.window->show();
    frmGetFromFile w(*tool.window, tool.dialogs, 12.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.client()->size(), QSize(742, 429));
    QCOMPARE(w.h->width(), 717);
    QTemporaryDir folder;
    orange_and_blue(QSize(817, 40)).save(folder.filePath("wide.bmp"));
    tool.dialogs.accept(folder.filePath("wide.bmp"));
    w.mnuOpenFile->trigger();
    // 100 pixels are 1200 twips here, and a large step is still 1000 twips.
    QCOMPARE(w.h->maximum(), 1200);
    w.h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(w.picMain->x(), -83);
}

void TestTintwellPicture::not_a_picture_keeps_the_earlier_one()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.open(picture.saved(orange_and_blue(QSize(2000, 16))));
    w.h->setValue(2000);
    QVERIFY(w.picMain->x() < 0);

    picture.open(data_file("not_a_picture.gif"));
    QCOMPARE(w.picMain->size(), QSize(2000, 16));
    QCOMPARE(w.picMain->pos(), QPoint(0, 0));
    picture.hover(QPoint(3, 3));
    QCOMPARE(w.windowTitle(), QString("#FF8000"));

    // A picture under a name that says otherwise is still a picture.
    QString disguised = picture.folder.filePath("really_a_bmp.jpg");
    QFile::copy(picture.saved(orange_and_blue(QSize(20, 20))), disguised);
    picture.open(disguised);
    QCOMPARE(w.picMain->size(), QSize(20, 20));
}

void TestTintwellPicture::cancelled_open()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    QRect empty_view = w.picMain->geometry();
    picture.dialogs.cancel();
    w.mnuOpenFile->trigger();
    QCOMPARE(w.picMain->geometry(), empty_view);

    // After a choice, a cancel loads the same file again: the view is back at its corner.
    picture.open(picture.saved(orange_and_blue(QSize(2000, 16))));
    w.h->setValue(2000);
    picture.dialogs.cancel();
    w.mnuOpenFile->trigger();
    QCOMPARE(w.picMain->pos(), QPoint(0, 0));
    QCOMPARE(picture.dialogs.unexpected, 0);
}

void TestTintwellPicture::resize()
{
    Picture picture;
    frmGetFromFile &w = *picture.form;
    picture.open(picture.saved(orange_and_blue(QSize(1000, 600))));
    // The menu's rows depend on the width; the client area is what lies below them.
    auto resize_client = [&w](int width, int height) {
        w.resize(width, 1000);
        return QTest::qWaitFor([&] { return w.client()->width() == width; })
            && (w.resize(width, height + w.height() - w.client()->height()),
                QTest::qWaitFor([&] { return w.client()->size() == QSize(width, height); }));
    };
    QVERIFY(resize_client(400, 300));
    QCOMPARE(w.picBG->geometry(), QRect(0, 0, 380, 280));
    QCOMPARE(w.v->height(), 280);
    QCOMPARE(w.h->geometry(), QRect(1, 280, 380, 20));
    QCOMPARE(w.lblColor->pos(), QPoint(381, 280));
    QCOMPARE(w.h->maximum(), (1000 - 380) * 15);
    QCOMPARE(w.v->maximum(), (600 - 280) * 15);

    // Too small for the view: those steps are skipped, and nothing fails.
    w.resize(400, w.height() - w.client()->height() + 10);
    QTRY_COMPARE(w.client()->size(), QSize(400, 10));
    QCOMPARE(w.picBG->size(), QSize(380, 280));
}

QTEST_MAIN(TestTintwellPicture)
#include "test_tintwell_picture.moc"
