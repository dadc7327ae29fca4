// SPDX-License-Identifier: MIT
// slimtag --safe and the style sheets a page links: which file an address names, what a link
// and an @import say, and pages compacted by the rules of sheets found on disk beside them.
#include "slimtag/linked_sheets.h"
#include "slimtag/safe_pass.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace slimtag;

namespace {

void write(const std::filesystem::path &path, const std::string &bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

QString shown(const std::string &text)
{
    return QString::fromStdString(text).replace("\r", "\\r").replace("\n", "\\n");
}

}

class TestLinkedSheets : public QObject {
    Q_OBJECT
private slots:
    void resolves_addresses();
    void reads_links_and_imports();
    void compacts_by_the_sheets_on_disk();
    void keeps_text_where_a_sheet_cannot_be_read();
    void starts_from_the_pages_base();

private:
    QTemporaryDir dir;
    std::string at(const std::string &place) const
    {
        return dir.filePath(QString::fromStdString(place)).toStdString();
    }
    // The page `bytes` at `place`, compacted as a run compacts it; `why` the -v note.
    std::string compacted(const std::string &place, std::string bytes, std::string *why = nullptr)
    {
        write(at(place), bytes);
        safe::SheetCache sheets;
        const safe::PageStyles styles = safe_styles_of(bytes, at(place), sheets);
        if (why)
            *why = compacted_less_reason(styles);
        bytes.resize(compact_safely_in_place(bytes.data(), bytes.size(), SafeKind::html, styles));
        return bytes;
    }
};

void TestLinkedSheets::resolves_addresses()
{
    const struct {
        const char *address;
        const char *base;
        const char *path; // "" where it names no local file
        bool said; // why, where it names none
    } rows[] = {
        { .address = "s.css", .base = "site/a/p.html", .path = "site/a/s.css", .said = false },
        { .address = "../css/s.css?v=2#top",
            .base = "site/a/p.html",
            .path = "site/css/s.css",
            .said = false },
        { .address = " ./x%20y.css\n", .base = "p.html", .path = "x y.css", .said = false },
        { .address = "css\\s.css", .base = "/d/p.html", .path = "/d/css/s.css", .said = false },
        { .address = "../../../s.css", .base = "/d/p.html", .path = "/s.css", .said = false },
        { .address = "FILE:///usr/s.css", .base = "p.html", .path = "/usr/s.css", .said = false },
        { .address = "file://localhost/usr/s.css",
            .base = "p.html",
            .path = "/usr/s.css",
            .said = false },
        { .address = "file://server/s.css", .base = "p.html", .path = "", .said = true },
        { .address = "https://example.org/s.css", .base = "p.html", .path = "", .said = true },
        { .address = "//example.org/s.css", .base = "p.html", .path = "", .said = true },
        { .address = "/css/s.css", .base = "site/p.html", .path = "", .said = true },
        { .address = "data:text/css,p{}", .base = "p.html", .path = "", .said = true },
        { .address = "s.css", .base = "", .path = "", .said = true },
        { .address = "css/", .base = "p.html", .path = "", .said = true },
        { .address = "", .base = "p.html", .path = "", .said = false },
        { .address = "#part", .base = "p.html", .path = "", .said = false },
    };
    for (const auto &row : rows) {
        std::string why;
        QCOMPARE(QString::fromStdString(safe::sheet_path(row.address, row.base, why)),
            QString(row.path));
        QVERIFY2(why.empty() != row.said, row.address);
    }
}

void TestLinkedSheets::reads_links_and_imports()
{
    const struct {
        const char *tag;
        bool sheet;
        const char *address;
        bool understood;
    } links[] = {
        { .tag = "<link rel=\"Alternate StyleSheet\" href='a.css'>",
            .sheet = true,
            .address = "a.css",
            .understood = true },
        { .tag = "<LINK HREF=b.css/ rel=stylesheet media=print>",
            .sheet = true,
            .address = "b.css/",
            .understood = true },
        { .tag = "<link rel=stylesheet href=\"a&amp;b.css\" href=c.css>",
            .sheet = true,
            .address = "a&b.css",
            .understood = true },
        { .tag = "<link rel=stylesheet href=\"&#97;.css\">",
            .sheet = true,
            .address = "",
            .understood = false },
        { .tag = "<link rel=stylesheet href=\"a.css",
            .sheet = true,
            .address = "a.css",
            .understood = false },
        { .tag = "<link rel=stylesheets href=a.css>",
            .sheet = false,
            .address = "",
            .understood = true },
        { .tag = "<link rel=icon href=stylesheet.png>",
            .sheet = false,
            .address = "",
            .understood = true },
    };
    for (const auto &row : links) {
        std::string address;
        bool understood = true;
        QVERIFY2(safe::link_sheet_address(row.tag, address, understood) == row.sheet, row.tag);
        if (row.sheet && row.understood)
            QCOMPARE(QString::fromStdString(address), QString(row.address));
        QVERIFY2(understood == row.understood, row.tag);
    }

    bool understood = true;
    const auto imports = safe::imports_of("@charset \"utf-8\"; @import url(a.css); @IMPORT "
                                          "'b.css' screen; @import url( \"c.css\" ) layer(x);\n"
                                          "/* @import 'no.css'; */ p { color: red }",
        understood);
    QVERIFY(understood);
    QCOMPARE(imports, (std::vector<std::string> { "a.css", "b.css", "c.css" }));
    for (const char *sheet : { "@import url(a\\.css);", "@\\69mport 'a.css';", "@import a.css;",
             "@import url(\"a.css\" x);" }) {
        understood = true;
        static_cast<void>(safe::imports_of(sheet, understood));
        QVERIFY2(!understood, sheet);
    }
}

void TestLinkedSheets::compacts_by_the_sheets_on_disk()
{
    // The sheet a source listing's page links keeps its lines as they are: line numbers and
    // indentation stay; the rest of the page is compacted as usual.
    write(at("site/css/code.css"),
        "@import url(\"more/cells.css\");\n.line { white-space: pre-wrap }\n");
    write(at("site/css/more/cells.css"), "@import '../code.css'; td.code{white-space:pre}");
    QCOMPARE(shown(compacted("site/a/p.html",
                 "<link rel=stylesheet href=\"../css/code.css?v=1\"><p>x  \n  y</p>\n"
                 "<div class=\"line\">    1  code   here</div>  <td class=code>a  b</td>\n")),
        shown("<link rel=stylesheet href=\"../css/code.css?v=1\"><p>x y</p>\n"
              "<div class=\"line\">    1  code   here</div> <td class=code>a  b</td>\n"));
    // A <style> block's @import is read too, from the page's folder.
    QCOMPARE(shown(compacted("site/b.html",
                 "<style>@import \"css/code.css\";</style><span class=line>a  b</span>  c  d")),
        shown("<style>@import \"css/code.css\";</style><span class=line>a  b</span> c d"));
    // A sheet whose rules say nothing of white space changes nothing.
    write(at("site/plain.css"), "p { color: red }");
    std::string why = "unset";
    QCOMPARE(
        shown(compacted("site/c.html", "<link rel=stylesheet href=plain.css><p>a  b</p>", &why)),
        shown("<link rel=stylesheet href=plain.css><p>a b</p>"));
    QCOMPARE(QString::fromStdString(why), QString());
}

void TestLinkedSheets::keeps_text_where_a_sheet_cannot_be_read()
{
    write(at("deep/s0.css"), "@import 's1.css';");
    for (int k = 1; k <= safe::import_depth; ++k)
        write(at("deep/s" + std::to_string(k) + ".css"),
            "@import 's" + std::to_string(k + 1) + ".css';");
    write(at("star.css"), "* { white-space: pre-wrap }");
    write(at("big.css"), "");
    std::filesystem::resize_file(at("big.css"), safe::sheet_limit + 1);
    std::string many;
    while (many.size() <= 2 * safe::facts_limit)
        many += ".k { white-space: pre }\n";
    write(at("many.css"), many);
    const struct {
        const char *link;
        const char *said; // in the -v note
    } rows[] = {
        { .link = "missing.css", .said = "missing.css: No such file or directory" },
        { .link = "https://example.org/s.css", .said = "not a file of this machine" },
        { .link = "/s.css", .said = "an address from the site's root" },
        { .link = "big.css", .said = "larger than" },
        { .link = "deep/s0.css", .said = "levels deep" },
        { .link = "star.css", .said = "names no class, id or element" },
        { .link = "many.css", .said = "many.css: more than 1024 KiB of style rules and links" },
    };
    for (const auto &row : rows) {
        const std::string page = std::string("<link rel=stylesheet href=\"") + row.link
            + "\"><p  class=x>a  b\n  c</p>  <p>d</p>";
        std::string why;
        // Only what is certainly invisible goes: white space inside tags.
        QCOMPARE(shown(compacted("q.html", page, &why)),
            shown(std::string("<link rel=stylesheet href=\"") + row.link
                + "\"><p class=x>a  b\n  c</p>  <p>d</p>"));
        QVERIFY2(why.find(row.said) != std::string::npos, why.c_str());
        QVERIFY2(why.ends_with("; white space in text kept"), why.c_str());
    }
}

void TestLinkedSheets::starts_from_the_pages_base()
{
    // The sheet a browser loads keeps its spaces; the one of the same name beside the page
    // does not: only the first <base> with an href counts, and only for what follows it.
    write(at("based/sub/b.css"), ".line{white-space:pre-wrap}");
    write(at("based/b.css"), ".line{color:red}");
    write(at("based/sub/i.css"), "@import 'b.css';");
    const std::string line = "<div class=\"line\">  a   b</div>";
    const struct {
        const char *head;
        bool kept;
        const char *said = ""; // in the -v note
    } rows[] = {
        { .head = "<base href=\"sub/\"><link rel=stylesheet href=b.css>", .kept = true },
        { .head = "<BASE HREF=sub/x.html?q#f><link rel=stylesheet href=b.css>", .kept = true },
        { .head = "<base target=_top><base href=sub/><base href=.><link rel=stylesheet href=b.css>",
            .kept = true },
        { .head = "<base href=sub/><style>@import 'b.css';</style>", .kept = true },
        { .head = "<link rel=stylesheet href=sub/i.css>", .kept = true },
        { .head = "<link rel=stylesheet href=b.css><base href=sub/>", .kept = false },
        { .head = "<base href=\"#top\"><link rel=stylesheet href=b.css>", .kept = false },
        { .head = "<base href=\"https://example.org/\"><link rel=stylesheet href=b.css>",
            .kept = true,
            .said = "the page's <base> https://example.org/: not a file of this machine" },
    };
    for (const auto &row : rows) {
        std::string why;
        const std::string out = compacted("based/p.html", row.head + line, &why);
        QCOMPARE(
            shown(out), shown(row.head + (row.kept ? line : "<div class=\"line\"> a b</div>")));
        QVERIFY2(why.find(row.said) != std::string::npos, why.c_str());
    }
}

QTEST_APPLESS_MAIN(TestLinkedSheets)
#include "test_linked_sheets.moc"
