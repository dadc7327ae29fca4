// SPDX-License-Identifier: MIT
// slimtag --safe: what it compacts, what it keeps, and the same against a plain reference of
// its rules on generated pages.
#include "safe_oracle.h"
#include "slimtag/safe_pass.h"

#include <QTest>

#include <random>

using namespace slimtag;

namespace {

QString shown(const std::string &text)
{
    return QString::fromStdString(text).replace("\r", "\\r").replace("\n", "\\n");
}

}

class TestSafePass : public QObject {
    Q_OBJECT
private slots:
    void compacts_html_data();
    void compacts_html();
    void compacts_style_sheets_data();
    void compacts_style_sheets();
    void kind_follows_the_name();
    void agrees_with_the_reference();
    void agrees_at_every_place_in_a_stretch();
};

void TestSafePass::compacts_html_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("LF between words: one space") << std::string("a\nb") << std::string("a b");
    QTest::newRow("CR LF between words: one space") << std::string("a\r\nb") << std::string("a b");
    QTest::newRow("a lone CR stays") << std::string("a\rb  c") << std::string("a\rb c");
    QTest::newRow("a line break and indentation: one space")
        << std::string("a  \r\n    b") << std::string("a b");
    QTest::newRow("tabs are no spaces") << std::string("a \t b") << std::string("a \t b");
    QTest::newRow("between inline elements the space stays")
        << std::string("<b>a</b> <i>b</i>") << std::string("<b>a</b> <i>b</i>");
    QTest::newRow("between blocks it goes")
        << std::string("</div> <p>x</p>\r\n<p>") << std::string("</div><p>x</p><p>");
    QTest::newRow("between cells it goes") << std::string("<tr><td>a</td> <td>b</td>\n</tr>")
                                           << std::string("<tr><td>a</td><td>b</td></tr>");
    QTest::newRow("one block side is enough")
        << std::string("<b>a</b> <div>b</div> c") << std::string("<b>a</b><div>b</div> c");
    QTest::newRow("a comment is looked through")
        << std::string("<b>a</b> <!-- c --><i>b</i>") << std::string("<b>a</b> <!-- c --><i>b</i>");
    QTest::newRow("a comment and hidden elements between a block and text")
        << std::string("</div> <!-- c --> <link rel=x> <meta a> <title>t</title> b")
        << std::string("</div><!-- c --><link rel=x><meta a><title>t</title> b");
    QTest::newRow("a script between inline content keeps both spaces")
        << std::string("a <script>x</script> b") << std::string("a <script>x</script> b");
    QTest::newRow("an unknown or custom element keeps its space")
        << std::string("</div> <my-tag>x</my-tag> <blink>y</blink>")
        << std::string("</div><my-tag>x</my-tag> <blink>y</blink>");
    QTest::newRow("between inline and a custom element the space stays")
        << std::string("<b>a</b> <my-tag>b</my-tag>") << std::string("<b>a</b> <my-tag>b</my-tag>");
    QTest::newRow("inline-block and ruby keep theirs")
        << std::string("<button>a</button> <select></select> <ruby>b</ruby> <img>")
        << std::string("<button>a</button> <select></select> <ruby>b</ruby> <img>");
    QTest::newRow("a block that may be hidden or restyled counts as inline")
        << std::string("<b>a</b> <div hidden></div> <p style=\"display:inline\">c</p> <b>d</b>")
        << std::string("<b>a</b> <div hidden></div> <p style=\"display:inline\">c</p> <b>d</b>");
    QTest::newRow("a hidden block closes in any letter case")
        << std::string("<b>a</b> <DIV hidden><div>x</div></Div> <b>c</b>")
        << std::string("<b>a</b> <DIV hidden><div>x</div></Div> <b>c</b>");
    QTest::newRow("a name longer than any in the tables is inline")
        << std::string("</div> <a-very-long-custom-name>x</a-very-long-custom-name> <b>y</b>")
        << std::string("</div><a-very-long-custom-name>x</a-very-long-custom-name> <b>y</b>");
    QTest::newRow("textarea is untouched") << std::string("<textarea> a  b\n</textarea>")
                                           << std::string("<textarea> a  b\n</textarea>");
    QTest::newRow("script is untouched") << std::string("<script>// x\nf()\ng()</script>")
                                         << std::string("<script>// x\nf()\ng()</script>");
    QTest::newRow("style is untouched")
        << std::string("<style>a  b\r\n</style>") << std::string("<style>a  b\r\n</style>");
    QTest::newRow("pre, xmp and listing are untouched")
        << std::string("<pre> a  b </pre> <xmp> c  d </xmp> <listing>e  f</listing>")
        << std::string("<pre> a  b </pre><xmp> c  d </xmp><listing>e  f</listing>");
    QTest::newRow("plaintext runs to the end, whatever closes it") << std::string(
        "<plaintext>a  b</plaintext> c  d") << std::string("<plaintext>a  b</plaintext> c  d");
    QTest::newRow("letter case is ignored")
        << std::string("<SCRIPT>a  b</Script> c  d") << std::string("<SCRIPT>a  b</Script> c d");
    QTest::newRow("an unclosed script runs to the end")
        << std::string("<script>a  b\n c") << std::string("<script>a  b\n c");
    QTest::newRow("an unclosed opener too")
        << std::string("x  <script") << std::string("x <script");
    QTest::newRow("nesting of the same kind is counted") << std::string(
        "<pre><pre> a </pre>  b  </pre>  c") << std::string("<pre><pre> a </pre>  b  </pre> c");
    QTest::newRow("a name that only begins like a kept one")
        << std::string("<prefix>a  b</prefix>") << std::string("<prefix>a b</prefix>");
    QTest::newRow("quoted attribute values are untouched")
        << std::string("<a  title=\"a  b\"\r\n  value='c\nd'  pattern=x>")
        << std::string("<a title=\"a  b\" value='c\nd' pattern=x>");
    QTest::newRow("a quote inside a name or an unquoted value opens nothing")
        << std::string("<a b=don't  c=\"x  y\">  z  ") << std::string("<a b=don't c=\"x  y\"> z ");
    QTest::newRow("a \"<\" that opens no tag is text")
        << std::string("a < b  </p> c") << std::string("a < b </p> c");
    QTest::newRow("the last line break stays, nothing is appended")
        << std::string("<p>a</p>\n") << std::string("<p>a</p>\n");
    QTest::newRow("the last CR LF stays") << std::string("a \r\n\r\n") << std::string("a \r\n");
    QTest::newRow("an unclosed textarea keeps the end as it is")
        << std::string("<textarea>a\r\n") << std::string("<textarea>a\r\n");
    QTest::newRow("the doctype and comments are kept as they are")
        << std::string("<!DOCTYPE  html>\n<!--  a\n  b -->\n<html>")
        << std::string("<!DOCTYPE  html><!--  a\n  b --><html>");
    QTest::newRow("list items keep their spaces: menus make them inline") << std::string(
        "<ul><li>a</li> <li>b</li>\n</ul>") << std::string("<ul><li>a</li> <li>b</li></ul>");
    QTest::newRow("an undeclared encoding, guessed from the bytes: left as it is")
        << std::string("<p>caf\xe9  \n</p> <p>") << std::string("<p>caf\xe9  \n</p> <p>");
    QTest::newRow("a declared one: compacted")
        << std::string("<meta charset=latin1><p>caf\xe9  \n</p> <p>")
        << std::string("<meta charset=latin1><p>caf\xe9 </p><p>");
    QTest::newRow("a byte order mark declares it too") << std::string(
        "\xEF\xBB\xBF<p>\xC3\xA9  </p>") << std::string("\xEF\xBB\xBF<p>\xC3\xA9 </p>");
    QTest::newRow("empty") << std::string() << std::string();
}

void TestSafePass::compacts_html()
{
    QFETCH(std::string, text);
    QFETCH(std::string, expected);
    QCOMPARE(shown(compact_safely(text, SafeKind::html)), shown(expected));
}

void TestSafePass::compacts_style_sheets_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("white space outside strings")
        << std::string("a  {\r\n  b: c;\n}") << std::string("a { b: c; }");
    QTest::newRow("strings are untouched") << std::string("a { content: \"x  y\"  'p  \\' q' }")
                                           << std::string("a { content: \"x  y\" 'p  \\' q' }");
    QTest::newRow("a line break after a backslash stays")
        << std::string("a { content: \"x\\\ny\";  b: c\\\r\n d }")
        << std::string("a { content: \"x\\\ny\"; b: c\\\r\n d }");
    QTest::newRow("a quote inside a comment opens no string") << std::string(
        "/* don't */  a { content: 'x  y' }") << std::string("/* don't */ a { content: 'x  y' }");
    QTest::newRow("the last line break stays") << std::string("a  b\n") << std::string("a b\n");
}

void TestSafePass::compacts_style_sheets()
{
    QFETCH(std::string, text);
    QFETCH(std::string, expected);
    QCOMPARE(shown(compact_safely(text, SafeKind::css)), shown(expected));
}

void TestSafePass::kind_follows_the_name()
{
    QCOMPARE(safe_kind_of("site/a.css"), SafeKind::css);
    QCOMPARE(safe_kind_of("A.CSS"), SafeKind::css);
    QCOMPARE(safe_kind_of("a.css.html"), SafeKind::html);
    QCOMPARE(safe_kind_of("css"), SafeKind::html);
}

void TestSafePass::agrees_with_the_reference()
{
    std::mt19937 random(11);
    for (int n = 0; n < 20000; ++n) {
        const std::string text = safe_oracle::generate_page(random, 1 + random() % 40);
        const SafeKind kind = n % 5 == 0 ? SafeKind::css : SafeKind::html;
        const std::string real = compact_safely(text, kind);
        const std::string expected = safe_oracle::compact_safely(text, kind);
        if (real != expected)
            QFAIL(qPrintable("\"" + shown(text) + "\"\n   got \"" + shown(real) + "\"\n  want \""
                + shown(expected) + "\""));
    }
}

// The pass looks at eight or sixteen bytes at a time: white space that starts or ends at each
// place in such a stretch, or crosses into the next one (a CR in the last place, its LF in the
// next), must come out as the plain rules have it, between words, inside a tag, between tags
// and at the end of the text.
void TestSafePass::agrees_at_every_place_in_a_stretch()
{
    const std::string pieces[] = { " ", "  ", "\r\n", " \r\n  ", "\r\r\n", "\r", "\n\r", "\t \n",
        std::string(20, ' ') + "\r\n" + std::string(17, ' ') };
    for (int before = 0; before < 40; ++before) {
        const std::string pad(before, 'x');
        const std::string spaces(before, ' ');
        for (const std::string &piece : pieces) {
            const std::string texts[] = { pad + piece + "y<b>z</b>",
                "<a" + spaces + piece + "b=\"x\">",
                "<div>" + pad + "</div>" + spaces + piece + "<p>",
                "<i>" + pad + "</i>" + piece + "<b>", pad + piece, pad + " " + piece + "\r\n" };
            for (const std::string &text : texts) {
                const std::string expected = safe_oracle::compact_safely(text, SafeKind::html);
                QCOMPARE(shown(compact_safely(text, SafeKind::html)), shown(expected));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestSafePass)
#include "test_safe_pass.moc"
