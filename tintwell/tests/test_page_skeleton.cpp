// SPDX-License-Identifier: MIT
#include "tintwell/page_skeleton.h"

#include <QTest>

using namespace tintwell;

Q_DECLARE_METATYPE(PageColors)

namespace {

const PageColors start_colors { 0, 65535, 8454016, 49152 };

QString q(const std::string &text) { return QString::fromStdString(text); }

}

class TestPageSkeleton : public QObject {
    Q_OBJECT
private slots:
    void skeleton_data();
    void skeleton();
    void file_names_data();
    void file_names();
};

void TestPageSkeleton::skeleton_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<PageColors>("colors");
    QTest::addColumn<QString>("page");
    QTest::newRow("the wizard's start colours, no title")
        << "" << start_colors
        << "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n"
           "<body bgcolor=#000000 text=#FFFF00 link=#80FF80 vlink=#00C000>\r\n</body>\r\n</html>";
    QTest::newRow("markup in the title goes in verbatim")
        << "<b>Tom & Jerry</b> &amp;" << PageColors { 0xFFFFFF, 0x0080FF, 5, 0xFAE6E6 }
        << "<html>\r\n<head>\r\n<title><b>Tom & Jerry</b> &amp;</title>\r\n</head>\r\n"
           "<body bgcolor=#FFFFFF text=#FF8000 link=#050000 vlink=#E6E6FA>\r\n</body>\r\n</html>";
    QTest::newRow("a title with a line break of its own")
        << "a\r\nb" << start_colors
        << "<html>\r\n<head>\r\n<title>a\r\nb</title>\r\n</head>\r\n"
           "<body bgcolor=#000000 text=#FFFF00 link=#80FF80 vlink=#00C000>\r\n</body>\r\n</html>";
}

void TestPageSkeleton::skeleton()
{
    QFETCH(QString, title);
    QFETCH(PageColors, colors);
    QFETCH(QString, page);
    QCOMPARE(q(page_skeleton(title.toStdString(), colors)), page);
}

void TestPageSkeleton::file_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter_index");
    QTest::addColumn<QString>("saved_as");
    QTest::newRow("no extension gets .html") << "page" << 1 << "page.html";
    QTest::newRow(".htm stays") << "page.htm" << 1 << "page.htm";
    QTest::newRow(".HTML in capitals stays") << "PAGE.HTML" << 1 << "PAGE.HTML";
    QTest::newRow(".Html mixed stays") << "/home/me/Page.Html" << 1 << "/home/me/Page.Html";
    QTest::newRow("another extension gets .html too") << "page.txt" << 1 << "page.txt.html";
    QTest::newRow("an extension that starts like html") << "page.html5" << 1 << "page.html5.html";
    QTest::newRow("All files: an extension stays") << "page.txt" << 2 << "page.txt";
    QTest::newRow("All files: no extension stays so") << "page" << 2 << "page";
    QTest::newRow("a dot in a Windows folder is no extension")
        << "C:\\my.site\\index" << 1 << "C:\\my.site\\index.html";
    QTest::newRow("a dot in a folder is no extension")
        << "/home/me/my.site/index" << 1 << "/home/me/my.site/index.html";
    QTest::newRow("a folder named like the extension")
        << "/home/me/site.html/index" << 1 << "/home/me/site.html/index.html";
    QTest::newRow("a name ending in a dot") << "/tmp/page." << 1 << "/tmp/page..html";
}

void TestPageSkeleton::file_names()
{
    QFETCH(QString, name);
    QFETCH(int, filter_index);
    QFETCH(QString, saved_as);
    QCOMPARE(q(page_file_name(name.toStdString(), filter_index)), saved_as);
}

QTEST_APPLESS_MAIN(TestPageSkeleton)
#include "test_page_skeleton.moc"
