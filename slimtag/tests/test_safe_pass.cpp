// SPDX-License-Identifier: MIT
// slimtag --safe: what it compacts, what it keeps, and the same against a plain reference of
// its rules on generated pages.
#include "safe_oracle.h"
#include "slimtag/element_tables.h"
#include "slimtag/safe_pass.h"
#include "slimtag/safe_pass_styles.h"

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
    void reads_white_space_declarations();
    void reads_the_page_styles();
    void agrees_with_the_reference();
    void agrees_at_every_place_in_a_stretch();
    void reads_a_style_at_every_place_in_a_stretch();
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
    { .name = "beside one block only the space stays",
        .text = "<b>a</b> <div>b</div> c",
        .expected = "<b>a</b> <div>b</div> c" },
    { .name = "a comment is looked through",
        .text = "<b>a</b> <!-- c --><i>b</i>",
        .expected = "<b>a</b> <!-- c --><i>b</i>" },
    { .name = "comments and hidden elements are looked through",
        .text = "</div>  <!-- c -->\n <link rel=x> <meta a> <title>t</title>  <p>",
        .expected = "</div><!-- c --><link rel=x><meta a><title>t</title><p>" },
    { .name = "a script between inline content keeps both spaces",
        .text = "a <script>x</script> b",
        .expected = "a <script>x</script> b" },
    { .name = "an unknown or custom element keeps its space",
        .text = "</div> <my-tag>x</my-tag>  <div> <blink>y</blink>",
        .expected = "</div> <my-tag>x</my-tag> <div> <blink>y</blink>" },
    { .name = "between inline and a custom element the space stays",
        .text = "<b>a</b> <my-tag>b</my-tag>",
        .expected = "<b>a</b> <my-tag>b</my-tag>" },
    { .name = "inline-block and ruby keep theirs",
        .text = "<button>a</button> <select></select> <ruby>b</ruby> <img>",
        .expected = "<button>a</button> <select></select> <ruby>b</ruby> <img>" },
    { .name = "a floated block lets the text around it meet: it counts as inline",
        .text = "x<div style=\"float: left\">a</div> <div style=\"float:left\">b</div> y",
        .expected = "x<div style=\"float: left\">a</div> <div style=\"float:left\">b</div> y" },
    { .name = "and so does every block of a page whose style block floats or places one",
        .text = "<style>.f { position: absolute }</style><div>a</div> <div>",
        .expected = "<style>.f { position: absolute }</style><div>a</div> <div>" },
    { .name = "a block that may be hidden or restyled counts as inline",
        .text = "<b>a</b> <div hidden></div> <p style=\"display:inline\">c</p> <b>d</b>",
        .expected = "<b>a</b> <div hidden></div> <p style=\"display:inline\">c</p> <b>d</b>" },
    { .name = "a hidden block closes in any letter case",
        .text = "<b>a</b> <DIV hidden><div>x</div></Div> <b>c</b>",
        .expected = "<b>a</b> <DIV hidden><div>x</div></Div> <b>c</b>" },
    { .name = "a name longer than any in the tables is inline",
        .text = "</div> <a-very-long-custom-name>x</a-very-long-custom-name> <p>y</p>",
        .expected = "</div> <a-very-long-custom-name>x</a-very-long-custom-name> <p>y</p>" },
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
    { .name = "the doctype and comments are kept as they are, line breaks beside them too",
        .text = "<!DOCTYPE  html>\n<!--  a\n  b -->\n  <html>",
        .expected = "<!DOCTYPE  html>\n<!--  a\n  b -->\n<html>" },
    { .name = "list items keep their spaces: menus make them inline",
        .text = "<ul><li>a</li> <li>b</li>\n</ul>",
        .expected = "<ul><li>a</li> <li>b</li>\n</ul>" },
    { .name = "a linked sheet not found (a text has no folder): text kept, tags compacted",
        .text = "<link  rel=stylesheet href=t.css><p  class=x>Note  a\n</p>\n  <p>x</p>",
        .expected = "<link rel=stylesheet href=t.css><p class=x>Note  a\n</p>\n  <p>x</p>" },
    { .name = "a CR LF is kept as written, spaces alone as one space",
        .text = "<script></script><div>a</div>  \r\n  \n <div>b</div>   <div>",
        .expected = "<script></script><div>a</div>\r\n<div>b</div> <div>" },
    { .name = "a rule of the page that sets a display proves nothing",
        .text = "<style>p{display:inline}</style><p>a</p>\n<p>b</p>",
        .expected = "<style>p{display:inline}</style><p>a</p>\n<p>b</p>" },
    { .name = "an inline white-space pre keeps the element whole",
        .text = "<th style=\"white-space:pre\">Existing Change  </th>  <td>a  b</td>",
        .expected = "<th style=\"white-space:pre\">Existing Change  </th><td>a b</td>" },
    { .name = "and everything in it, nested elements of its name counted",
        .text = "<div style='white-space: pre-wrap'><div>\n  a</div>\n  <p>b  c</p></div>  d  ",
        .expected = "<div style='white-space: pre-wrap'><div>\n  a</div>\n  <p>b  c</p></div> d " },
    { .name = "any letter case, spacing and !important",
        .text = "<span style=\"color:red ; WHITE-SPACE : Pre-Line ! important\">a  b</span>  c",
        .expected
        = "<span style=\"color:red ; WHITE-SPACE : Pre-Line ! important\">a  b</span> c" },
    { .name = "break-spaces, and the longhand white-space-collapse",
        .text = "<i style=white-space:break-spaces>a  b</i> <b "
                "style=white-space-collapse:preserve>c  d</b>",
        .expected = "<i style=white-space:break-spaces>a  b</i> <b "
                    "style=white-space-collapse:preserve>c  d</b>" },
    { .name = "a \"/\" before the attribute does not hide it",
        .text = "<span/style=\"white-space:pre\">a  b</span>",
        .expected = "<span/style=\"white-space:pre\">a  b</span>" },
    { .name = "normal and nowrap collapse as usual",
        .text = "<b style=\"white-space: nowrap\">a  b</b> <i style=white-space:normal>c  d</i>",
        .expected
        = "<b style=\"white-space: nowrap\">a b</b> <i style=white-space:normal>c d</i>" },
    { .name = "a class, an id or a name that a style block keeps white space for",
        .text = "<style>.k { white-space: pre-wrap } #q, td{white-space:pre}</style>"
                "<span class=\"a K\">a  b</span>  <p id=q>c  d</p>  <td>e  f</td>  <p>g  h</p>",
        .expected = "<style>.k { white-space: pre-wrap } #q, td{white-space:pre}</style>"
                    "<span class=\"a K\">a  b</span> <p id=q>c  d</p><td>e  f</td><p>g h</p>" },
    { .name = "a rule for elements it cannot name: text kept, tags compacted",
        .text = "<style>*{white-space:pre}</style><p  id=a>a  b</p>  <p\n>",
        .expected = "<style>*{white-space:pre}</style><p id=a>a  b</p>  <p >" },
    { .name = "xml:space=preserve keeps an SVG or MathML element whole, as pre",
        .text = "<svg><text x=0 XML:SPACE=' Preserve '>a  \n  b</text>  <text>c  d</text></svg>"
                "<math><mtext xml:space=\"preserve\">e  f</mtext></math>",
        .expected = "<svg><text x=0 XML:SPACE=' Preserve '>a  \n  b</text> <text>c d</text></svg>"
                    "<math><mtext xml:space=\"preserve\">e  f</mtext></math>" },
    { .name = "xml:space=default collapses as usual; a reference may spell preserve",
        .text = "<text xml:space=default>a  b</text><text xml:space=\"&#112;reserve\">c  d</text>",
        .expected
        = "<text xml:space=default>a b</text><text xml:space=\"&#112;reserve\">c  d</text>" },
    { .name = "contenteditable=plaintext-only keeps its element whole, as pre-wrap; true does not",
        .text
        = "<div contenteditable=PlainText-Only>a  \n  <b>b  c</b></div>  <p contenteditable>d  e"
          "</p><p style='-webkit-user-modify: Read-Write-Plaintext-Only'>f  g</p>",
        .expected
        = "<div contenteditable=PlainText-Only>a  \n  <b>b  c</b></div><p contenteditable>d e"
          "</p><p style='-webkit-user-modify: Read-Write-Plaintext-Only'>f  g</p>" },
    { .name = "a rule that makes an element plain-text editable keeps it whole",
        .text
        = "<style>.e{-webkit-user-modify:read-write-plaintext-only}</style><p class=e>a  b</p>",
        .expected
        = "<style>.e{-webkit-user-modify:read-write-plaintext-only}</style><p class=e>a  b</p>" },
    // Chromium drops a line break beside U+200B, where a space shows.
    { .name = "a line break after <wbr> stays one",
        .text = "<meta charset=utf-8>L,<wbr>\nM,<wbr>  \r\n  R",
        .expected = "<meta charset=utf-8>L,<wbr>\nM,<wbr>\r\nR" },
    { .name = "beside U+200B, raw or as any of its references",
        .text = "<meta charset=utf-8>a\xE2\x80\x8B\nb  \n\xE2\x80\x8B c&#8203;\nd&#x200b\ne\n"
                "&#x0200B;f&ZeroWidthSpace;\ng&NegativeThinSpace;\nh",
        .expected = "<meta charset=utf-8>a\xE2\x80\x8B\nb\n\xE2\x80\x8B c&#8203;\nd&#x200b\ne\n"
                    "&#x0200B;f&ZeroWidthSpace;\ng&NegativeThinSpace;\nh" },
    { .name = "and across the tags of inline elements and comments",
        .text = "a<wbr></i><!-- c -->\n  b<i>c</i>\n<b>&#8203;d</b>",
        .expected = "a<wbr></i><!-- c -->\nb<i>c</i>\n<b>&#8203;d</b>" },
    { .name = "other characters and references are spaces",
        .text = "a&amp;\nb&zerowidthspace;\nc&#8204;\nd&#x200c;\ne&#8203x\nf&\ng&#;\nh<br>\ni",
        .expected = "a&amp; b&zerowidthspace; c&#8204; d&#x200c; e&#8203x f& g&#; h<br> i" },
    { .name = "a block's tag ends the text before it, on a page that decides its blocks",
        .text = "a&#8203;<div>\n  b</div>",
        .expected = "a&#8203;<div> b</div>" },
    { .name = "between East Asian wide characters Chromium shows a space",
        .text = "<meta charset=utf-8>\xE4\xB8\xAD\n\xE6\x96\x87&#8203;",
        .expected = "<meta charset=utf-8>\xE4\xB8\xAD \xE6\x96\x87&#8203;" },
    { .name = "after what it cannot see into, a line break stays",
        .text = "<textarea>x</textarea>\n  a&#8203;",
        .expected = "<textarea>x</textarea>\na&#8203;" },
    { .name = "but on a page without a zero-width space every line break is a space",
        .text = "<meta charset=utf-8><textarea>x</textarea>\n  b\xE2\x80\x8A\nc&#8202;\nd",
        .expected = "<meta charset=utf-8><textarea>x</textarea> b\xE2\x80\x8A c&#8202; d" },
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
    { .name = "UTF-16 with a byte order mark is left as it is",
        .text = std::string("\xFF\xFE<\0p\0>\0 \0 \0a\0", 12),
        .expected = std::string("\xFF\xFE<\0p\0>\0 \0 \0a\0", 12) },
    { .name = "UTF-16 without one: NUL in every other byte",
        .text = std::string("\x14\x20\x20\x00\x20\x00", 6),
        .expected = std::string("\x14\x20\x20\x00\x20\x00", 6) },
    { .name = "UTF-32",
        .text = std::string("\0\0\xFE\xFF\0\0\0 \0\0\0 ", 12),
        .expected = std::string("\0\0\xFE\xFF\0\0\0 \0\0\0 ", 12) },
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

void TestSafePass::reads_white_space_declarations()
{
    const struct {
        const char *declarations;
        bool preserves;
    } rows[] = {
        { .declarations = "white-space:pre", .preserves = true },
        { .declarations = " color: red;WHITE-SPACE :\tPRE-WRAP ", .preserves = true },
        { .declarations = "white-space: pre-line !important", .preserves = true },
        { .declarations = "white-space:break-spaces!IMPORTANT;", .preserves = true },
        { .declarations = "white-space-collapse: preserve-breaks", .preserves = true },
        { .declarations = "white-space: preserve nowrap", .preserves = true },
        { .declarations = "white-space: var(--ws)", .preserves = true },
        { .declarations = "white-space: /* x */ pre", .preserves = true },
        { .declarations = "white\\-space: pre", .preserves = true },
        { .declarations = "white-space:&#112;re", .preserves = true },
        { .declarations = "white-space: normal", .preserves = false },
        { .declarations = "white-space: nowrap !important; color: pre", .preserves = false },
        { .declarations = "white-space-collapse: collapse", .preserves = false },
        { .declarations = "font-family: pre; x-white-space: pre", .preserves = false },
        { .declarations = "/* white-space: pre */", .preserves = false },
        { .declarations = "", .preserves = false },
    };
    for (const auto &row : rows)
        QVERIFY2(safe::preserves_white_space(row.declarations) == row.preserves, row.declarations);
}

void TestSafePass::reads_the_page_styles()
{
    using Names = std::vector<std::string>;
    const auto styles = [](const char *page) { return safe::page_styles_of(page); };
    QVERIFY(styles("<p>a</p> <STYLE>p { color: red }</STYLE>").self_contained);
    for (const char *page : { "<script src=x></script>", "<TEMPLATE></template>",
             "<link rel=\"Alternate StyleSheet\" href=x>", "<style>p{DISPLAY:inline}</style>",
             "<style>@import url(x.css);</style>" })
        QVERIFY2(!styles(page).self_contained, page);
    QVERIFY(styles("<link rel=icon href=x><scripts>").self_contained);

    const safe::PageStyles read
        = styles("<style media=screen>@media (min-width: 1px) { div.note > P.Keep::before, #Top {"
                 " white-space: pre } } /* .c { white-space: pre } */ a[title=\"{\"] { color: red }"
                 " .outer { .inner { white-space: pre-line } } td:hover { white-space:pre }"
                 " .x { white-space: normal }</style>");
    QVERIFY(read.readable);
    QCOMPARE(read.classes, (Names { "keep", "inner" }));
    QCOMPARE(read.ids, (Names { "top" }));
    QCOMPARE(read.names, (Names { "td" }));
    QVERIFY(read.protects_class(" a\tKEEP ") && !read.protects_class("keeper"));
    QVERIFY(read.protects_id("TOP") && !read.protects_id("top2") && read.protects_name("TD"));
    // The tags that matter are found a stretch of bytes at a time: at every place in one, and
    // at the very end of the text.
    for (int before = 0; before < 40; ++before) {
        const std::string pad(before, 'x');
        QVERIFY(!styles((pad + "<ScRiPt>").c_str()).self_contained);
        QVERIFY(!styles((pad + "<li><LINK rel=stylesheet>" + pad).c_str()).self_contained);
        QVERIFY(styles((pad + "<li><strong><table><title>" + pad).c_str()).self_contained);
        QCOMPARE(
            styles((pad + "<STYLE>.k{white-space:pre}</style><style>#i{white-space:pre}").c_str())
                .classes,
            Names { "k" });
    }
    // So is a zero-width space, beside which line breaks are kept.
    for (int before = 0; before < 40; ++before) {
        const std::string pad(before, 'x');
        for (const char *zero :
            { "&#x0200B;", "&#8203", "<WBR>", "\xE2\x80\x8B", "&NegativeThinSpace;" })
            QVERIFY2(styles((pad + zero).c_str()).zero_width_spaces, zero);
        for (const char *other : { "&#8202;", "<wbr-x>", "\xE2\x80\x8C", "&Zeta;", "&#x200B0;" })
            QVERIFY2(!styles((pad + other + pad).c_str()).zero_width_spaces, other);
    }
    for (const char *page :
        { "<style>*{white-space:pre}</style>", "<style>[lang] { white-space: pre }</style>",
            "<style>:is(p) {white-space:pre}</style>",
            "<style>.a\\:b { white-space: pre }</style>" })
        QVERIFY2(!styles(page).readable, page);

    // A page's facts are held up to a limit, past which its rules count as unknown and the
    // lists are let go: a page of a million <link> tags or rules takes no more memory.
    const std::string link = "<link rel=stylesheet href=a.css>\n";
    std::string links, rules = "<style>";
    while (links.size() <= 2 * safe::facts_limit)
        links += link;
    while (rules.size() <= 2 * safe::facts_limit)
        rules += ".k{white-space:pre} #i{white-space:pre}\n";
    for (const std::string &page : { links, rules + "</style>" }) {
        const safe::PageStyles many = safe::page_styles_of(page);
        QVERIFY(!many.readable && !many.self_contained);
        QCOMPARE(
            QString::fromStdString(many.unread), "more than 1024 KiB of style rules and links");
        QVERIFY(many.links.empty() && many.classes.empty() && many.ids.empty());
    }
    QCOMPARE(styles(links.substr(0, 100 * link.size()).c_str()).links.size(), std::size_t(100));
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

// A style attribute's value is looked at a stretch at a time for the words that matter (a
// white-space, a display, a float, a position, and what may spell one): each at every place of a
// long value, after letters that start those words and end none, in a block and an inline tag.
void TestSafePass::reads_a_style_at_every_place_in_a_stretch()
{
    const std::string words[] = { "", "white-space:pre", "WHITE-space: pre-wrap", "display:inline",
        "Float:left", "position:absolute", "x:plaintext", "\\77hite-space:pre", "a:&#x77;", "whit",
        "displa" };
    for (int before = 0; before < 40; ++before) {
        std::string pad;
        for (int k = 0; k < before; ++k)
            pad += "wdpfW;"[k % 6];
        for (const std::string &word : words) {
            const std::string value = pad + word;
            const std::string texts[] = { "<span style=\"" + value + "\">a  b</span>  c",
                "<div style='" + value + "'>a  b</div>\n<p>c</p>",
                "<p>x</p> <p style=" + (value.empty() ? "x" : value) + ">a</p> <p>b</p>" };
            for (const std::string &text : texts) {
                const std::string expected = safe_oracle::compact_safely(text, SafeKind::html);
                QCOMPARE(shown(compact_safely(text, SafeKind::html)), shown(expected));
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestSafePass)
#include "test_safe_pass.moc"
