// SPDX-License-Identifier: MIT
#include "common/app_setup.h"
#include "common/controls.h"
#include "common/editable_list.h"
#include "common/frame.h"
#include "common/list_accessible.h"
#include "common/twips.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <cstdio>

namespace {

// Members named by their role, controls by their form names, as the tools' windows have them.
struct Window : QWidget {
    common::Frame *outer_frame = nullptr;
    QPushButton *inside_button = nullptr;
    QLabel *top_caption = nullptr;
};

constexpr common::Control<Window> rows[] = {
    { .make = common::member<&Window::top_caption>,
        .name = "lblTop",
        .left = 120,
        .top = 120,
        .width = 1500,
        .height = 300 },
    { .make = common::member<&Window::outer_frame>,
        .name = "fraOuter",
        .left = 120,
        .top = 600,
        .width = 3000,
        .height = 1800 },
    { .make = common::member<&Window::inside_button>,
        .name = "cmdInside",
        .left = 240,
        .top = 240,
        .width = 1200,
        .height = 375,
        .is = { .container = "fraOuter" } },
};

// The container's name misspelt: the program must stop, naming the row.
constexpr common::Control<Window> misspelt[] = {
    { .make = common::member<&Window::outer_frame>,
        .name = "fraOuter",
        .left = 120,
        .top = 600,
        .width = 3000,
        .height = 1800 },
    { .make = common::member<&Window::inside_button>,
        .name = "cmdInside",
        .left = 240,
        .top = 240,
        .width = 1200,
        .height = 375,
        .is = { .container = "fraOutre" } },
};

// A row named by a control that is no label: its access key could move the focus nowhere.
constexpr common::Control<Window> named_by_a_button[] = {
    { .make = common::member<&Window::inside_button>,
        .name = "cmdInside",
        .left = 240,
        .top = 240,
        .width = 1200,
        .height = 375 },
    { .make = common::member<&Window::top_caption>,
        .name = "lblTop",
        .left = 120,
        .top = 120,
        .width = 1500,
        .height = 300,
        .is = { .label = "cmdInside" } },
};

const char *program_path = nullptr;

}

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void rows_make_name_and_place_data();
    void rows_make_name_and_place();
    void misspelt_row_stops_the_program_data();
    void misspelt_row_stops_the_program();
    void frame_line_runs_through_the_caption();
    void list_is_named_by_what_it_is_for_data();
    void list_is_named_by_what_it_is_for();
    void return_presses_a_focused_button();
    void overflow_arrows_are_the_styles_own();
    void menu_bar_loads_no_picture_plugin();
    void window_font_is_the_application_font_until_a_window_shows();
};

void TestControls::rows_make_name_and_place_data()
{
    QTest::addColumn<double>("per_pixel");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QRect>("button");
    QTest::newRow("96 dpi") << 15.0 << QRect(8, 8, 100, 20) << QRect(16, 16, 80, 25);
    QTest::newRow("120 dpi") << 12.0 << QRect(10, 10, 125, 25) << QRect(20, 20, 100, 31);
}

void TestControls::rows_make_name_and_place()
{
    QFETCH(double, per_pixel);
    QFETCH(QRect, label);
    QFETCH(QRect, button);
    Window window;
    window.setObjectName("Window");
    common::make_controls(window, rows, per_pixel);
    common::set_client_size(window, 4500, 3000, per_pixel);
    // Each row's control is found by its objectName and stands in the row's member.
    auto *caption = window.findChild<QLabel *>("lblTop");
    auto *frame = window.findChild<common::Frame *>("fraOuter");
    auto *inside = window.findChild<QPushButton *>("cmdInside");
    QVERIFY(caption && frame && inside);
    QCOMPARE(window.top_caption, caption);
    QCOMPARE(window.outer_frame, frame);
    QCOMPARE(window.inside_button, inside);
    QCOMPARE(inside->parentWidget(), frame);
    QCOMPARE(caption->geometry(), label);
    QCOMPARE(inside->geometry(), button);
    QCOMPARE(window.size(),
        QSize(common::twips_to_pixels(4500, per_pixel), common::twips_to_pixels(3000, per_pixel)));
    QCOMPARE(window.minimumSize(), window.maximumSize());
}

void TestControls::misspelt_row_stops_the_program_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("a container that does not exist")
        << "--misspelt-row" << QStringList { "row \"cmdInside\"", "\"fraOutre\"" };
    QTest::newRow("a label that is no label")
        << "--named-by-a-button" << QStringList { "row \"lblTop\"", "\"cmdInside\"", "no label" };
}

void TestControls::misspelt_row_stops_the_program()
{
    QFETCH(QString, table);
    QFETCH(QStringList, told);
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QString::fromLocal8Bit(program_path), { table });
    QVERIFY(child.waitForFinished(10000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    for (const QString &text : told)
        QVERIFY2(err.contains(text), qPrintable(err));
}

void TestControls::list_is_named_by_what_it_is_for_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("accessible_name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("heard");
    QTest::newRow("editable, named") << true << "font-family"
                                     << ""
                                     << "font-family";
    QTest::newRow("editable, by its label") << true << ""
                                            << "&Unit:"
                                            << "Unit:";
    QTest::newRow("fixed, named over its label") << false << "Format"
                                                 << "&Format:"
                                                 << "Format";
    QTest::newRow("fixed, by its label") << false << ""
                                         << "Fish && &chips"
                                         << "Fish & chips";
    // Nothing tells what it is for: its text is the best there is.
    QTest::newRow("fixed, nameless") << false << ""
                                     << ""
                                     << "pt";
}

void TestControls::list_is_named_by_what_it_is_for()
{
    QFETCH(bool, editable);
    QFETCH(QString, accessible_name);
    QFETCH(QString, label);
    QFETCH(QString, heard);
    common::install_list_accessible();
    QWidget window;
    auto *list = new QComboBox(&window);
    if (editable)
        common::make_editable_list(list);
    list->addItems({ "px", "pt" });
    list->setCurrentIndex(1);
    list->setAccessibleName(accessible_name);
    if (!label.isEmpty())
        (new QLabel(label, &window))->setBuddy(list);

    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(list);
    QVERIFY(told);
    QCOMPARE(told->role(), QAccessible::ComboBox);
    QCOMPARE(told->text(QAccessible::Name), heard);
    QCOMPARE(told->text(QAccessible::Value), QString("pt"));
    QCOMPARE(told->state().editable, editable);
    // The popup's items stay reachable, and an editable list's line box is where typing goes.
    QCOMPARE(told->childCount(), editable ? 2 : 1);
    QCOMPARE(told->child(0)->object(), list->view());
    QCOMPARE(told->indexOfChild(told->child(0)), 0);
    if (editable) {
        QCOMPARE(told->child(1)->object(), list->lineEdit());
        QCOMPARE(told->focusChild()->object(), list->lineEdit());
        list->lineEdit()->setText("em");
        QCOMPARE(told->text(QAccessible::Value), QString("em"));
    }
    QVERIFY(told->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

void TestControls::frame_line_runs_through_the_caption()
{
    QWidget window;
    common::Frame frame(&window);
    frame.setGeometry(10, 10, 200, 100);
    frame.setTitle("&Remove:");
    QLabel child("x", &frame);
    child.move(7, 16);
    // Children stay in the frame's own coordinates.
    QCOMPARE(child.mapTo(&window, QPoint(0, 0)), QPoint(17, 26));
    // The line runs through the caption's middle, left out where the caption stands.
    QCOMPARE(frame.line_y(), frame.fontMetrics().height() / 2);
    const QRect gap = frame.caption_gap();
    QVERIFY(gap.left() > 0);
    QCOMPARE(gap.width(), frame.fontMetrics().horizontalAdvance("Remove:") + 4);

    QImage picture(frame.size(), QImage::Format_RGB32);
    frame.render(&picture);
    const QRgb line = frame.palette().color(QPalette::Mid).rgb();
    const int y = frame.line_y();
    QCOMPARE(picture.pixel(2, y), line);
    QCOMPARE(picture.pixel(gap.right() + 3, y), line);
    QCOMPARE(picture.pixel(199 - 3, y), line);
    // Nothing of the line behind the caption; above the line, no line at all.
    for (int x = gap.left() + 1; x < gap.right(); ++x)
        QVERIFY2(picture.pixel(x, y) != line, qPrintable(QString::number(x)));
    QVERIFY(picture.pixel(2, y - 2) != line);

    // A check box standing on the edge hides the line only where its box and text are.
    QCheckBox check("Replace", &frame);
    check.setGeometry(8, 0, 180, 18);
    frame.set_caption_control(&check);
    QCOMPARE(frame.caption_gap().left(), 8);
    QCOMPARE(frame.caption_gap().width(), std::min(180, check.sizeHint().width()));
    QVERIFY(frame.caption_gap().width() < 180);
}

void TestControls::return_presses_a_focused_button()
{
    QWidget window;
    QPushButton first("First", &window);
    QPushButton second("Second", &window);
    second.move(0, 40);
    QSignalSpy clicked_first(&first, &QPushButton::clicked);
    QSignalSpy clicked_second(&second, &QPushButton::clicked);
    common::setup_window(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focused button is marked before any key has moved the focus.
    QVERIFY(window.testAttribute(Qt::WA_KeyboardFocusChange));
    second.setFocus();
    QTest::keyClick(&second, Qt::Key_Return);
    QTRY_COMPARE(clicked_second.count(), 1);
    QTest::keyClick(&second, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(clicked_second.count(), 2);
    // A second press would come from the button's animated click, 100 ms later: no condition
    // tells that it will not come, so the test waits out three times that.
    QTest::qWait(300);
    QCOMPARE(clicked_second.count(), 2);
    QCOMPARE(clicked_first.count(), 0);

    // A dialog handles Return itself, through its default button: pressed once, not twice.
    QDialog dialog;
    QPushButton ok("OK", &dialog);
    QSignalSpy clicked_ok(&ok, &QPushButton::clicked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ok.setFocus();
    QTest::keyClick(&ok, Qt::Key_Return);
    QTRY_COMPARE(clicked_ok.count(), 1);
    QTest::qWait(300); // as above: a press that must not come
    QCOMPARE(clicked_ok.count(), 1);
}

// Made when drawn, the arrows are the pictures the platform's style gives, in either direction.
void TestControls::overflow_arrows_are_the_styles_own()
{
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    for (auto which : { QStyle::SP_ToolBarHorizontalExtensionButton,
             QStyle::SP_ToolBarVerticalExtensionButton }) {
        for (auto direction : { Qt::LeftToRight, Qt::RightToLeft }) {
            QStyleOption option;
            option.direction = direction;
            const QIcon made = style->standardIcon(which, &option);
            const QIcon own = style->baseStyle()->standardIcon(which, &option);
            QVERIFY(!own.availableSizes().isEmpty());
            QCOMPARE(made.availableSizes(), own.availableSizes());
            for (QSize size : own.availableSizes())
                QCOMPARE(made.pixmap(size).toImage(), own.pixmap(size).toImage());
            // A copy made before the first drawing draws the same.
            QIcon copy = style->standardIcon(which, &option);
            QIcon second = copy;
            QCOMPARE(second.pixmap(16).toImage(), own.pixmap(16).toImage());
        }
    }
}

// A menu bar asks for its overflow arrow when it is made; that must not load every picture
// plug-in before the window shows. A child process, so that nothing before has loaded one.
void TestControls::menu_bar_loads_no_picture_plugin()
{
    QProcess child;
    child.start(QString::fromLocal8Bit(program_path), { "--menu-bar" });
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(child.exitCode() == 0, qPrintable(out));
    QVERIFY2(out.contains("arrow drawn"), qPrintable(out));
}

// Child mode: makes a window with a menu bar, tells whether a picture plug-in was loaded, then
// draws the overflow arrow.
int menu_bar_child()
{
    const auto picture_plugins = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return QStringLiteral("no /proc/self/maps");
        QString loaded;
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (line.contains("/imageformats/"))
                loaded += QString::fromLocal8Bit(line) + QLatin1Char('\n');
        return loaded;
    };
    QWidget window;
    QMenuBar bar(&window);
    bar.addMenu(QStringLiteral("&File"));
    const QString loaded = picture_plugins();
    if (!loaded.isEmpty()) {
        std::printf("picture plug-ins loaded with the menu bar:\n%s", qPrintable(loaded));
        return 1;
    }
    const QIcon arrow
        = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    if (arrow.pixmap(16).isNull()) {
        std::printf("no arrow\n");
        return 1;
    }
    std::printf("arrow drawn\n");
    return 0;
}

// While the first window is made the application's font is the window's own, and it is put back
// once any window shows (a message box shown meanwhile gets the application's own font) or the
// window goes unshown; nothing the window shows changes.
void TestControls::window_font_is_the_application_font_until_a_window_shows()
{
    const QFont before = QApplication::font();
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPointSizeF(13);
    QVERIFY(mono != before);
    // The platform's font for a kind of control stays.
    QFont menus(QStringLiteral("Liberation Serif"));
    menus.setPointSizeF(11);
    QApplication::setFont(menus, "QMenu");
    {
        QWidget window;
        window.setFont(mono);
        common::setup_window(window);
        QCOMPARE(QApplication::font(), mono);
        auto *box = new QLineEdit(QStringLiteral("text"), &window);
        // A later window leaves the font to the first.
        QWidget dialog;
        dialog.setFont(before);
        common::setup_window(dialog);
        QCOMPARE(QApplication::font(), mono);

        QWidget message;
        QMenu menu;
        message.show();
        QCOMPARE(QApplication::font(), before);
        QCOMPARE(message.font(), before);
        QCOMPARE(menu.font(), menus);
        QCOMPARE(window.font(), mono);
        QCOMPARE(box->font(), mono);
        window.show();
        QCOMPARE(QApplication::font(), before);
    }
    {
        QWidget unshown;
        unshown.setFont(mono);
        common::setup_window(unshown);
        QCOMPARE(QApplication::font(), mono);
    }
    QCOMPARE(QApplication::font(), before);
    QCOMPARE(QApplication::font("QMenu"), menus);
    QApplication::setFont(before);
}

int main(int argc, char *argv[])
{
    program_path = argv[0];
    auto app
        = common::open_application(argc, argv, "launcher", "run it under the offscreen platform");
    if (argc > 1 && QByteArray(argv[1]) == "--menu-bar")
        return menu_bar_child();
    using Table = std::span<const common::Control<Window>>;
    for (auto [option, table] : { std::pair { "--misspelt-row", Table(misspelt) },
             std::pair { "--named-by-a-button", Table(named_by_a_button) } }) {
        if (argc > 1 && QByteArray(argv[1]) == option) {
            Window window;
            window.setObjectName("Window");
            common::make_controls(window, table, 15.0);
            return 0;
        }
    }
    TestControls test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_controls.moc"
