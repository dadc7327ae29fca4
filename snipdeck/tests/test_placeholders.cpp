// SPDX-License-Identifier: MIT
#include "snipdeck/placeholders.h"

#include <QTest>

using namespace snipdeck;

namespace {

struct Row {
    const char *name;
    const char *code;
    QStringList fields; // "name=default"
    QStringList values; // given in the dialog; fewer leave the defaults
    const char *filled;
};

QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}

Q_DECLARE_METATYPE(Row)

class TestPlaceholders : public QObject {
    Q_OBJECT
private slots:
    void fields_and_filling_data();
    void fields_and_filling();
};

void TestPlaceholders::fields_and_filling_data()
{
    QTest::addColumn<Row>("row");
    const Row rows[] = {
        { .name = "no fields: the code as it is",
            .code = "<p>\r\n</p>",
            .fields = {},
            .values = {},
            .filled = "<p>\r\n</p>" },
        { .name = "a numbered field with its default",
            .code = "<a href=\"${1:#}\">${2:text}</a>",
            .fields = { "1=#", "2=text" },
            .values = { "/home" },
            .filled = "<a href=\"/home\">text</a>" },
        { .name = "a named field without a default",
            .code = "<img alt=\"${alt}\">",
            .fields = { "alt=" },
            .values = { "a cat" },
            .filled = "<img alt=\"a cat\">" },
        { .name = "a repeated field takes one value; the first default given counts",
            .code = "<${tag}>${body:x}</${tag:div}>",
            .fields = { "tag=div", "body=x" },
            .values = { "em", "hi" },
            .filled = "<em>hi</em>" },
        { .name = "two defaults for one field: the first stands",
            .code = "${a:1} ${a:2} ${a}",
            .fields = { "a=1" },
            .values = {},
            .filled = "1 1 1" },
        { .name = "$$ writes a dollar sign and shields a field",
            .code = "$$${1:9} and $${x}",
            .fields = { "1=9" },
            .values = {},
            .filled = "$9 and ${x}" },
        { .name = "not fields: a lone $, an open ${, an empty name, other characters",
            .code = "$5 ${ ${} ${a b} ${x:",
            .fields = {},
            .values = {},
            .filled = "$5 ${ ${} ${a b} ${x:" },
        { .name = "a default may hold anything up to the first }",
            .code = "${c:color: #FFF; $x}}",
            .fields = { "c=color: #FFF; $x" },
            .values = {},
            .filled = "color: #FFF; $x}" },
        { .name = "an empty value stays empty, a value is not read for fields",
            .code = "${a:1}-${b:2}",
            .fields = { "a=1", "b=2" },
            .values = { "", "${a}$$" },
            .filled = "-${a}$$" },
        { .name = "non-ASCII text around fields",
            .code = "« ${1:é} »",
            .fields = { "1=é" },
            .values = {},
            .filled = "« é »" },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row;
}

void TestPlaceholders::fields_and_filling()
{
    QFETCH(Row, row);
    QStringList fields;
    for (const Field &field : fields_of(row.code))
        fields << q(field.name) + "=" + q(field.default_value);
    QCOMPARE(fields, row.fields);
    std::vector<std::string> values;
    for (const QString &value : row.values)
        values.push_back(value.toStdString());
    QCOMPARE(q(filled_code(row.code, values)), QString::fromUtf8(row.filled));
}

QTEST_MAIN(TestPlaceholders)
#include "test_placeholders.moc"
