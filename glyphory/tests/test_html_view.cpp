// SPDX-License-Identifier: MIT
#include "glyphory/html_view.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace glyphory;

namespace {

// toRawText keeps U+00A0 and the other spaces as they are; toPlainText makes them spaces.
QString shown(const HtmlView &view) { return view.document()->toRawText(); }

}

class TestHtmlView : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(folder.isValid()); }
    void references_data();
    void references();
    void blank_and_missing_pages();
    void pages_in_the_page_font();

private:
    QString write_page(const QByteArray &bytes)
    {
        QString path = folder.filePath("page.html");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

    QTemporaryDir folder;
};

void TestHtmlView::references_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("expected");
    // What a browser shows; Qt alone gets the first seven wrong.
    QTest::newRow("and") << QByteArray("&and;") << QString(QChar(0x2227));
    QTest::newRow("or") << QByteArray("&or;") << QString(QChar(0x2228));
    QTest::newRow("lang rang") << QByteArray("&lang;&rang;") << QString::fromUtf8("\u27E8\u27E9");
    QTest::newRow("ensp") << QByteArray("&ensp;") << QString(QChar(0x2002));
    QTest::newRow("emsp between letters")
        << QByteArray("a&emsp;b") << QString::fromUtf8("a\u2003b");
    QTest::newRow("thinsp") << QByteArray("1&thinsp;000") << QString::fromUtf8("1\u2009000");
    QTest::newRow("check") << QByteArray("&check;") << QString(QChar(0x2713));
    QTest::newRow("star") << QByteArray("&star;") << QString(QChar(0x2606));
    QTest::newRow("hexadecimal") << QByteArray("&#x2713;") << QString(QChar(0x2713));
    QTest::newRow("decimal") << QByteArray("&#8364;") << QString(QChar(0x20AC));
    QTest::newRow("copy without ;") << QByteArray("&copy") << QString(QChar(0xA9));
    QTest::newRow("unknown name") << QByteArray("&nosuch;") << "&nosuch;";
    QTest::newRow("escaped reference") << QByteArray("&amp;lt;") << "&lt;";
    QTest::newRow("resolved < makes no tag") << QByteArray("&lt;b&gt;x&lt;/b&gt;") << "<b>x</b>";
    QTest::newRow("nbsp") << QByteArray("&nbsp;") << QString(QChar(0xA0));
    QTest::newRow("zero") << QByteArray("&#0;") << QString(QChar(0xFFFD));
    QTest::newRow("old Windows character") << QByteArray("&#151;") << QString(QChar(0x2014));
    QTest::newRow("outside the BMP")
        << QByteArray("&#x1F600;") << QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("markup still works") << QByteArray("<b>&hearts;</b>") << QString(QChar(0x2665));
    QTest::newRow("line end of the preview file") << QByteArray("&lt;\r\n") << "<";
    QTest::newRow("Latin-1 file") << QByteArray("caf\xe9") << QString::fromUtf8("café");
}

void TestHtmlView::references()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, expected);
    HtmlView view;
    QString path = write_page(page);
    QVERIFY(view.navigate(path));
    QCOMPARE(shown(view), expected);
    QCOMPARE(view.address(), path);
}

void TestHtmlView::blank_and_missing_pages()
{
    HtmlView view;
    QVERIFY(view.navigate(write_page("&check;")));
    QCOMPARE(shown(view), QString(QChar(0x2713)));

    // A page that cannot be read leaves the view as it was.
    QVERIFY(!view.navigate(folder.filePath("missing.html")));
    QCOMPARE(shown(view), QString(QChar(0x2713)));
    QVERIFY(!view.navigate(folder.path()));
    QCOMPARE(shown(view), QString(QChar(0x2713)));

    QVERIFY(view.navigate("about:blank"));
    QCOMPARE(shown(view), QString());
    QCOMPARE(view.address(), QString("about:blank"));
}

// Every page is shown in the page font, whether it was given before the first page or after.
void TestHtmlView::pages_in_the_page_font()
{
    QFont page(QStringLiteral("Times New Roman"));
    page.setPointSizeF(12);
    HtmlView before;
    before.set_page_font(page);
    QVERIFY(before.navigate("about:blank"));
    QVERIFY(before.navigate(write_page("<p>a</p>")));
    QCOMPARE(before.font(), page);
    QCOMPARE(before.document()->defaultFont(), page);

    HtmlView after;
    QVERIFY(after.navigate(write_page("<p>a</p>")));
    after.set_page_font(page);
    QCOMPARE(after.document()->defaultFont(), page);
}

QTEST_MAIN(TestHtmlView)
#include "test_html_view.moc"
