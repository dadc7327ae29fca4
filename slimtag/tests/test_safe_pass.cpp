// SPDX-License-Identifier: MIT
// slimtag --safe: what it compacts, what it keeps, and the same against a plain reference of
// its rules on generated pages.
#include "safe_oracle.h"
#include "slimtag/element_tables.h"
#include "slimtag/safe_pass.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <span>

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
    void traits_follow_the_lists();
    void agrees_with_the_reference();
    void agrees_at_every_place_in_a_stretch();
};

namespace {

struct HtmlCase {
    const char *name;
    std::string text;
    std::string expected;
};

const HtmlCase html_cases[] = {
    { .name = "LF between words: one space", .text = "a\nb", .expected = "a b" },
    { .name = "CR LF between words: one space", .text = "a\r\nb", .expected = "a b" },
    { .name = "a lone CR stays", .text = "a\rb  c", .expected = "a\rb c" },
    { .name = "a line break and indentation: one space",
        .text = "a  \r\n    b",
        .expected = "a b" },
    { .name = "tabs are no spaces", .text = "a \t b", .expected = "a \t b" },
    { .name = "between inline elements the space stays",
        .text = "<b>a</b> <i>b</i>",
        .expected = "<b>a</b> <i>b</i>" },
    { .name = "between blocks it goes",
        .text = "</div> <p>x</p>\r\n<p>",
        .expected = "</div><p>x</p><p>" },
    { .name = "between cells it goes",
        .text = "<tr><td>a</td> <td>b</td>\n</tr>",
        .expected = "<tr><td>a</td><td>b</td></tr>" },
    { .name = "one block side is enough",
        .text = "<b>a</b> <div>b</div> c",
        .expected = "<b>a</b><div>b</div> c" },
    { .name = "a comment is looked through",
        .text = "<b>a</b> <!-- c --><i>b</i>",
        .expected = "<b>a</b> <!-- c --><i>b</i>" },
    { .name = "a comment and hidden elements between a block and text",
        .text = "</div> <!-- c --> <link rel=x> <meta a> <title>t</title> b",
        .expected = "</div><!-- c --><link rel=x><meta a><title>t</title> b" },
    { .name = "a script between inline content keeps both spaces",
        .text = "a <script>x</script> b",
        .expected = "a <script>x</script> b" },
    { .name = "an unknown or custom element keeps its space",
        .text = "</div> <my-tag>x</my-tag> <blink>y</blink>",
        .expected = "</div><my-tag>x</my-tag> <blink>y</blink>" },
    { .name = "between inline and a custom element the space stays",
        .text = "<b>a</b> <my-tag>b</my-tag>",
        .expected = "<b>a</b> <my-tag>b</my-tag>" },
    { .name = "inline-block and ruby keep theirs",
        .text = "<button>a</button> <select></select> <ruby>b</ruby> <img>",
        .expected = "<button>a</button> <select></select> <ruby>b</ruby> <img>" },
    { .name = "a block that may be hidden or restyled counts as inline",
        .text = "<b>a</b> <div hidden></div> <p style=\"display:inline\">c</p> <b>d</b>",
        .expected = "<b>a</b> <div hidden></div> <p style=\"display:inline\">c</p> <b>d</b>" },
    { .name = "a hidden block closes in any letter case",
        .text = "<b>a</b> <DIV hidden><div>x</div></Div> <b>c</b>",
        .expected = "<b>a</b> <DIV hidden><div>x</div></Div> <b>c</b>" },
    { .name = "a name longer than any in the tables is inline",
        .text = "</div> <a-very-long-custom-name>x</a-very-long-custom-name> <b>y</b>",
        .expected = "</div><a-very-long-custom-name>x</a-very-long-custom-name> <b>y</b>" },
    { .name = "textarea is untouched",
        .text = "<textarea> a  b\n</textarea>",
        .expected = "<textarea> a  b\n</textarea>" },
    { .name = "script is untouched",
        .text = "<script>// x\nf()\ng()</script>",
        .expected = "<script>// x\nf()\ng()</script>" },
    { .name = "style is untouched",
        .text = "<style>a  b\r\n</style>",
        .expected = "<style>a  b\r\n</style>" },
    { .name = "pre, xmp and listing are untouched",
        .text = "<pre> a  b </pre> <xmp> c  d </xmp> <listing>e  f</listing>",
        .expected = "<pre> a  b </pre><xmp> c  d </xmp><listing>e  f</listing>" },
    { .name = "plaintext runs to the end, whatever closes it",
        .text = "<plaintext>a  b</plaintext> c  d",
        .expected = "<plaintext>a  b</plaintext> c  d" },
    { .name = "letter case is ignored",
        .text = "<SCRIPT>a  b</Script> c  d",
        .expected = "<SCRIPT>a  b</Script> c d" },
    { .name = "an unclosed script runs to the end",
        .text = "<script>a  b\n c",
        .expected = "<script>a  b\n c" },
    { .name = "an unclosed opener too", .text = "x  <script", .expected = "x <script" },
    { .name = "nesting of the same kind is counted",
        .text = "<pre><pre> a </pre>  b  </pre>  c",
        .expected = "<pre><pre> a </pre>  b  </pre> c" },
    { .name = "a name that only begins like a kept one",
        .text = "<prefix>a  b</prefix>",
        .expected = "<prefix>a b</prefix>" },
    { .name = "quoted attribute values are untouched",
        .text = "<a  title=\"a  b\"\r\n  value='c\nd'  pattern=x>",
        .expected = "<a title=\"a  b\" value='c\nd' pattern=x>" },
    { .name = "a quote inside a name or an unquoted value opens nothing",
        .text = "<a b=don't  c=\"x  y\">  z  ",
        .expected = "<a b=don't c=\"x  y\"> z " },
    { .name = "a \"<\" that opens no tag is text",
        .text = "a < b  </p> c",
        .expected = "a < b </p> c" },
    { .name = "the last line break stays, nothing is appended",
        .text = "<p>a</p>\n",
        .expected = "<p>a</p>\n" },
    { .name = "the last CR LF stays", .text = "a \r\n\r\n", .expected = "a \r\n" },
    { .name = "an unclosed textarea keeps the end as it is",
        .text = "<textarea>a\r\n",
        .expected = "<textarea>a\r\n" },
    { .name = "the doctype and comments are kept as they are",
        .text = "<!DOCTYPE  html>\n<!--  a\n  b -->\n<html>",
        .expected = "<!DOCTYPE  html><!--  a\n  b --><html>" },
    { .name = "list items keep their spaces: menus make them inline",
        .text = "<ul><li>a</li> <li>b</li>\n</ul>",
        .expected = "<ul><li>a</li> <li>b</li></ul>" },
    { .name = "an undeclared encoding, guessed from the bytes: left as it is",
        .text = "<p>caf\xe9  \n</p> <p>",
        .expected = "<p>caf\xe9  \n</p> <p>" },
    { .name = "a declared one: compacted",
        .text = "<meta charset=latin1><p>caf\xe9  \n</p> <p>",
        .expected = "<meta charset=latin1><p>caf\xe9 </p><p>" },
    { .name = "a byte order mark declares it too",
        .text = "\xEF\xBB\xBF<p>\xC3\xA9  </p>",
        .expected = "\xEF\xBB\xBF<p>\xC3\xA9 </p>" },
    { .name = "empty", .text = "", .expected = "" },
};

}

void TestSafePass::compacts_html_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("expected");
    for (const HtmlCase &row : html_cases)
        QTest::newRow(row.name) << row.text << row.expected;
}

void TestSafePass::compacts_html()
{
    QFETCH(std::string, text);
    QFETCH(std::string, expected);
    QCOMPARE(shown(compact_safely(text, SafeKind::html)), shown(expected));
}

namespace {

struct StyleSheetCase {
    const char *name;
    std::string text;
    std::string expected;
};

const StyleSheetCase style_sheet_cases[] = {
    { .name = "white space outside strings",
        .text = "a  {\r\n  b: c;\n}",
        .expected = "a { b: c; }" },
    { .name = "strings are untouched",
        .text = "a { content: \"x  y\"  'p  \\' q' }",
        .expected = "a { content: \"x  y\" 'p  \\' q' }" },
    { .name = "a line break after a backslash stays",
        .text = "a { content: \"x\\\ny\";  b: c\\\r\n d }",
        .expected = "a { content: \"x\\\ny\"; b: c\\\r\n d }" },
    { .name = "a quote inside a comment opens no string",
        .text = "/* don't */  a { content: 'x  y' }",
        .expected = "/* don't */ a { content: 'x  y' }" },
    { .name = "the last line break stays", .text = "a  b\n", .expected = "a b\n" },
};

}

void TestSafePass::compacts_style_sheets_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("expected");
    for (const StyleSheetCase &row : style_sheet_cases)
        QTest::newRow(row.name) << row.text << row.expected;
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

// The merged table is searched by its keys' first words: every listed name must come back with
// what its lists say, in any letter case, and a name that only starts like one with nothing.
void TestSafePass::traits_follow_the_lists()
{
    using namespace elements;
    const auto listed = [](std::span<const std::string_view> list, std::string_view name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    const auto traits_of_name
        = [](std::string name) { return traits_of(key_of(name.data(), name.size(), name.size())); };
    for (const auto &list : { std::span<const std::string_view>(block_level),
             std::span<const std::string_view>(rendering_nothing),
             std::span<const std::string_view>(protected_blocks) }) {
        for (std::string_view name : list) {
            std::string upper(name);
            std::transform(upper.begin(), upper.end(), upper.begin(),
                [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
            for (const std::string &spelled : { std::string(name), upper }) {
                const Traits traits = traits_of_name(spelled);
                QVERIFY2(traits.block == listed(block_level, name)
                        && traits.nothing == listed(rendering_nothing, name)
                        && traits.kept == listed(protected_blocks, name),
                    spelled.c_str());
            }
            QCOMPARE(name_of(key_of(upper.data(), upper.size(), upper.size())), name);
            for (const std::string &other :
                { std::string(name) + "x", std::string(name) + "-" + std::string(name),
                    std::string(name.substr(0, name.size() - 1)) }) {
                const Traits traits = traits_of_name(other);
                if (!listed(block_level, other) && !listed(rendering_nothing, other)
                    && !listed(protected_blocks, other))
                    QVERIFY2(!traits.block && !traits.nothing && !traits.kept, other.c_str());
            }
        }
    }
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
