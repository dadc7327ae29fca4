// SPDX-License-Identifier: MIT
// The focus shows on a list and a multi-line box, and a list's selected row shows whether the
// list has the focus: read from the pixels the style paints.
#include "common/focus_style.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

class TestFocusStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setStyle(new common::FocusStyle(QStyleFactory::create("Fusion")));
    }
    void focus_shows();
};

namespace {

QColor pixel(QWidget *widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

// The style may shade a colour it fills with by a few steps.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
        + std::abs(a.blue() - b.blue())
        <= 12;
}

}

void TestFocusStyle::focus_shows()
{
    QWidget window;
    auto *list = new QListWidget(&window);
    list->addItems({ "one", "two", "three" });
    list->setCurrentRow(1);
    auto *box = new QPlainTextEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(box);
    window.resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QPalette colors = list->palette();
    const QColor selection = colors.color(QPalette::Active, QPalette::Highlight);

    // Right of the row's text, inside the list's viewport; and the middle of a frame's left edge.
    const QRect row = list->visualItemRect(list->item(1));
    const QPoint in_row = list->viewport()->mapTo(list, QPoint(row.right() - 2, row.center().y()));
    const QPoint on_frame(0, box->height() / 2);

    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(near(pixel(list, in_row), selection));
    QVERIFY(near(pixel(list, QPoint(0, list->height() / 2)), selection));
    QVERIFY(!near(pixel(box, on_frame), selection));

    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(near(pixel(list, in_row), common::FocusStyle::unfocused_selection(colors)));
    QVERIFY(!near(common::FocusStyle::unfocused_selection(colors), selection));
    QVERIFY(!near(pixel(list, QPoint(0, list->height() / 2)), selection));
    QVERIFY(near(pixel(box, on_frame), selection));
}

QTEST_MAIN(TestFocusStyle)
#include "test_focus_style.moc"
