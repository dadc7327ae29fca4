// SPDX-License-Identifier: MIT
#include "stylarc/open_rule.h"

#include <QTest>

using namespace stylarc;

namespace {

struct Row {
    const char *name;
    const char *rules;
    const char *caret_before; // the caret is where this text first starts in the rules
    const char *selector;
    QStringList known; // "name=value" of the ticked properties, in the form's order
    QStringList others;
};

QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}

Q_DECLARE_METATYPE(Row)

class TestOpenRule : public QObject {
    Q_OBJECT
private slots:
    void open_data();
    void open();
    void a_written_rule_reads_back();
    void no_rule();
    void lengths_data();
    void lengths();
};

void TestOpenRule::open_data()
{
    QTest::addColumn<Row>("row");
    const char *two = "p\n{\ncolor: red;\n}\n\nh1, h2\n{\nmargin: 0 auto;\nzoom: 2;\n}\n";
    const Row rows[] = {
        { .name = "the caret in the second rule",
            .rules = two,
            .caret_before = "zoom",
            .selector = "h1, h2",
            .known = { "margin=0 auto" },
            .others = { "zoom: 2" } },
        { .name = "the caret on the first rule's selector",
            .rules = two,
            .caret_before = "p",
            .selector = "p",
            .known = { "color=red" },
            .others = {} },
        { .name = "the caret in the first rule's block",
            .rules = two,
            .caret_before = "red",
            .selector = "p",
            .known = { "color=red" },
            .others = {} },
        { .name = "the caret on the empty line between belongs to the next rule",
            .rules = two,
            .caret_before = "\nh1",
            .selector = "h1, h2",
            .known = { "margin=0 auto" },
            .others = { "zoom: 2" } },
        { .name = "the caret after the last rule belongs to it",
            .rules = "p { color: red }\n\n",
            .caret_before = "\n\n",
            .selector = "p",
            .known = { "color=red" },
            .others = {} },
        { .name = "names in any case, the last one counts, values trimmed, in the form's order",
            .rules = "a:hover {\n  BOX-SHADOW : 1px 1px;  Color:red; color: blue !important ; }",
            .caret_before = "Color",
            .selector = "a:hover",
            .known = { "color=blue !important", "box-shadow=1px 1px" },
            .others = {} },
        { .name = "a ; or } inside a string, brackets or a comment ends nothing",
            .rules = "/* head; } */ .x /* c */ { background-color: url(\"a;b}\"); font-family: "
                     "\"A;}\", serif; /* ; } */ }",
            .caret_before = ".x",
            .selector = ".x",
            .known = { "font-family=\"A;}\", serif", "background-color=url(\"a;b}\")" },
            .others = {} },
        { .name = "single quotes shield as double ones do",
            .rules = "p { font-family: 'A;}B', serif; color: red }",
            .caret_before = "color",
            .selector = "p",
            .known = { "font-family='A;}B', serif", "color=red" },
            .others = {} },
        { .name = "a multi-line selector becomes one line",
            .rules = "ul li,\r\n  ol li\r\n{\r\n  text-align: left;\r\n}\r\n",
            .caret_before = "text",
            .selector = "ul li, ol li",
            .known = { "text-align=left" },
            .others = {} },
        { .name = "a rule never closed runs to the end",
            .rules = "p { padding: 4px; border-width: 1px",
            .caret_before = "border",
            .selector = "p",
            .known = { "padding=4px", "border-width=1px" },
            .others = {} },
        { .name = "a declaration without a colon is kept among the rest",
            .rules = "p { color red; line-height: 1.5 }",
            .caret_before = "line",
            .selector = "p",
            .known = { "line-height=1.5" },
            .others = { "color red" } },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row;
}

void TestOpenRule::open()
{
    QFETCH(Row, row);
    std::string_view rules = row.rules;
    std::size_t caret = rules.find(row.caret_before);
    QVERIFY(caret != std::string_view::npos);
    std::optional<OpenedRule> opened = rule_at(rules, caret);
    QVERIFY(opened);
    QCOMPARE(q(opened->form.selector), QString::fromUtf8(row.selector));
    QStringList known;
    for (const FormProperty &property : form_properties()) {
        const Declaration &declaration = opened->form.*property.declaration;
        if (declaration.ticked)
            known << q(property.name) + "=" + q(declaration.value);
        else
            QVERIFY(declaration.value.empty());
    }
    QCOMPARE(known, row.known);
    QStringList others;
    for (const std::string &other : opened->others)
        others << q(other);
    QCOMPARE(others, row.others);
}

void TestOpenRule::a_written_rule_reads_back()
{
    RuleForm form;
    form.selector = "div.card > p";
    for (const FormProperty &property : form_properties()) {
        (form.*property.declaration).ticked = true;
        (form.*property.declaration).value = std::string(property.name) + "-value";
    }
    form.box_shadow.value = "0 1px 2px rgb(0 0 0 / 50%), inset 0 0 1px #000";
    std::string text = "p\r\n{\r\n}\r\n\r\n" + rule_text(form);
    std::optional<OpenedRule> opened = rule_at(text, text.find("div"));
    QVERIFY(opened);
    QCOMPARE(rule_text(opened->form), rule_text(form));
    QVERIFY(opened->others.empty());
}

void TestOpenRule::no_rule()
{
    QVERIFY(!rule_at("", 0));
    QVERIFY(!rule_at("p color: red; /* { */", 3));
}

void TestOpenRule::lengths_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unit");
    QTest::newRow("points") << "10pt"
                            << "10"
                            << "pt";
    QTest::newRow("a fraction in em") << "1.5em"
                                      << "1.5"
                                      << "em";
    QTest::newRow("a percentage") << "120%"
                                  << "120"
                                  << "%";
    QTest::newRow("a negative length") << "-2px"
                                       << "-2"
                                       << "px";
    QTest::newRow("no unit") << "1.5"
                             << "1.5"
                             << "";
    QTest::newRow("two values stay whole") << "0 auto"
                                           << "0 auto"
                                           << "";
    QTest::newRow("a keyword stays whole") << "inherit"
                                           << "inherit"
                                           << "";
    QTest::newRow("a unit after a %") << "5%px"
                                      << "5%px"
                                      << "";
}

void TestOpenRule::lengths()
{
    QFETCH(QString, value);
    QFETCH(QString, number);
    QFETCH(QString, unit);
    Length length = split_length(value.toStdString());
    QCOMPARE(q(length.number), number);
    QCOMPARE(q(length.unit), unit);
}

QTEST_APPLESS_MAIN(TestOpenRule)
#include "test_open_rule.moc"
