// SPDX-License-Identifier: MIT
#include "stylarc/sample_element.h"

#include <QTest>

using namespace stylarc;

class TestSampleElement : public QObject {
    Q_OBJECT
private slots:
    void look_data();
    void look();
    void page_data();
    void page();
    void page_keeps_its_style_element();
};

void TestSampleElement::look_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("block");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("scale");
    QTest::newRow("span sits in the text") << "span"
                                           << "span" << false << false << 1.0;
    QTest::newRow("h1: a bold block twice the size") << "H1"
                                                     << "h1" << true << true << 2.0;
    QTest::newRow("h6 is smaller than the text") << "h6"
                                                 << "h6" << true << true << 0.67;
    QTest::newRow("the last compound is the element") << "div.note > h2:hover::first-line"
                                                      << "h2" << true << true << 1.5;
    QTest::newRow("a class alone: a div") << ".note"
                                          << "div" << true << false << 1.0;
    QTest::newRow("a list: its first selector") << "em, h1"
                                                << "em" << false << false << 1.0;
    QTest::newRow("brackets with a space in them") << "a[title=\"x y\"]"
                                                   << "a" << false << false << 1.0;
    QTest::newRow("an element the default sheet leaves alone is inline")
        << "custom-tag"
        << "custom-tag" << false << false << 1.0;
}

void TestSampleElement::look()
{
    QFETCH(QString, selector);
    QFETCH(QString, tag);
    QFETCH(bool, block);
    QFETCH(bool, bold);
    QFETCH(double, scale);
    ElementLook got = element_look(selector.toStdString());
    QCOMPARE(QString::fromStdString(got.tag), tag);
    QCOMPARE(got.block, block);
    QCOMPARE(got.bold, bold);
    QCOMPARE(got.size_scale, scale);
}

void TestSampleElement::page_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("body");
    QTest::newRow("one element") << "p"
                                 << "<p>Fox &amp; hound</p>";
    QTest::newRow("classes and an id") << "p#intro.a.b"
                                       << "<p id=\"intro\" class=\"a b\">Fox &amp; hound</p>";
    QTest::newRow("ancestors around it")
        << "div .note em"
        << "<div><div class=\"note\"><em>Fox &amp; hound</em></div></div>";
    QTest::newRow("a sibling before it") << "h1 + p"
                                         << "<h1></h1><p>Fox &amp; hound</p>";
    QTest::newRow("a link has a target") << "a:visited"
                                         << "<a href=\"#\">Fox &amp; hound</a>";
    QTest::newRow("a cell in its table") << "td"
                                         << "<table><tr><td>Fox &amp; hound</td></tr></table>";
    QTest::newRow("an item in its list") << "li"
                                         << "<ul><li>Fox &amp; hound</li></ul>";
    QTest::newRow("quotes in a class are text") << ".x\\\""
                                                << "<div class=\"x\">Fox &amp; hound</div>";
}

void TestSampleElement::page()
{
    QFETCH(QString, selector);
    QFETCH(QString, body);
    std::string page = sample_page("p { color: red }", selector.toStdString(), "Fox & hound");
    QVERIFY2(page.find("<body>\r\n" + body.toStdString() + "\r\n</body>") != std::string::npos,
        page.c_str());
}

// A rules text that holds "</style>" cannot end the sheet early and turn the rest into markup.
void TestSampleElement::page_keeps_its_style_element()
{
    std::string page = sample_page("p::after { content: \"</style><script>\" }", "p", "x");
    QCOMPARE(QByteArray::fromStdString(page).count("</style"), 1);
    QVERIFY(page.find("<\\/style><script>") != std::string::npos);
}

QTEST_APPLESS_MAIN(TestSampleElement)
#include "test_sample_element.moc"
