// SPDX-License-Identifier: MIT
// The preview of the rule: the colours chosen, the element shown as a browser shows it, the box
// model rows and the page opened in a browser.
#include "stylarc_window_tool.h"

using namespace stylarc::testing;

// Takes the URLs the desktop would open, so no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestStylarcPreview : public QObject {
    Q_OBJECT
private slots:
    void choose_color_data();
    void choose_color();
    void preview_data();
    void preview();
    void preview_in_browser();
    void box_model_rows_data();
    void box_model_rows();
    void box_model_in_the_preview();
};

void TestStylarcPreview::choose_color_data()
{
    QTest::addColumn<ColorRow>("row");
    const ColorRow rows[] = {
        { .name = "text colour: opens at the box's code, takes the chosen one",
            .button = "cmdTextColor",
            .box = "Text2",
            .before = "#FFCCCC",
            .chosen = 0x563412,
            .opened_at = 0xCCCCFF,
            .after = "#123456" },
        { .name = "background: a colour name is a colour too",
            .button = "cmdBackColor",
            .box = "Text3",
            .before = "white",
            .chosen = 0x000080,
            .opened_at = 0xFFFFFF,
            .after = "#800000" },
        { .name = "a short code",
            .button = "cmdBackColor",
            .box = "Text3",
            .before = "#0f8",
            .chosen = 0,
            .opened_at = 0x88FF00,
            .after = "#000000" },
        { .name = "a cancel leaves the box",
            .button = "cmdTextColor",
            .box = "Text2",
            .before = "navy",
            .chosen = std::nullopt,
            .opened_at = 0x800000,
            .after = "navy" },
        { .name = "a text that is no colour: the dialog starts at black",
            .button = "cmdTextColor",
            .box = "Text2",
            .before = "not a colour",
            .chosen = 0xFFFFFF,
            .opened_at = 0,
            .after = "#FFFFFF" },
    };
    for (const ColorRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestStylarcPreview::choose_color()
{
    QFETCH(ColorRow, row);
    Tool tool;
    QLineEdit *box = tool.box(row.box);
    box->setText(row.before);
    const QString other_box = tool.box(QByteArray(row.box) == "Text2" ? "Text3" : "Text2")->text();
    if (row.chosen)
        tool.dialogs.accept_color(*row.chosen);
    else
        tool.dialogs.cancel();
    tool.click(row.button);

    QCOMPARE(tool.dialogs.shown.size(), 1);
    QCOMPARE(tool.dialogs.shown[0].kind, ScriptedDialogs::Kind::Color);
    QCOMPARE(tool.dialogs.shown[0].request.owner, tool.window.get());
    QCOMPARE(tool.dialogs.shown[0].color, row.opened_at);
    QCOMPARE(box->text(), row.after);
    QCOMPARE(tool.box(QByteArray(row.box) == "Text2" ? "Text3" : "Text2")->text(), other_box);
    // The choice changes the value only: whether the rule holds it stays the user's.
    QVERIFY(!tool.check(3)->isChecked() && !tool.check(4)->isChecked());
}

void TestStylarcPreview::preview_data()
{
    QTest::addColumn<PreviewRow>("row");
    const QStringList page_font { "serif" };
    const PreviewRow rows[] = {
        { .name = "nothing ticked: a span of the page's own text",
            .change = [](const Tool &) {},
            .families = page_font,
            .pixel_size = 16,
            .text = Qt::black,
            .background = {},
            .decoration = "",
            .align = Qt::AlignLeft },
        { .name = "all six with the starting values: a span's text is not aligned",
            .change = [](const Tool &tool) { tool.tick("123456"); },
            .families = { "Helvetica", "Arial", "sans-serif" },
            .pixel_size = 13,
            .text = QColor(0xFF, 0xCC, 0xCC),
            .background = Qt::white,
            .decoration = "",
            .align = Qt::AlignLeft },
        { .name = "a block takes its alignment",
            .change =
                [](const Tool &tool) {
                    tool.list("Combo1")->setEditText("p");
                    tool.tick("56");
                    tool.list("Combo4")->setCurrentIndex(tool.list("Combo4")->findText("overline"));
                    tool.list("Combo5")->setCurrentIndex(tool.list("Combo5")->findText("center"));
                },
            .families = page_font,
            .pixel_size = 16,
            .text = Qt::black,
            .background = {},
            .decoration = "o",
            .align = Qt::AlignHCenter,
            .block = true },
        { .name = "a heading: bold, twice the size, its background across the line",
            .change =
                [](const Tool &tool) {
                    tool.list("Combo1")->setEditText("div.top > h1");
                    tool.tick("4");
                },
            .families = page_font,
            .pixel_size = 32,
            .text = Qt::black,
            .background = Qt::white,
            .decoration = "",
            .align = Qt::AlignLeft,
            .block = true,
            .bold = true },
        { .name = "a link: blue and underlined until the rule says otherwise",
            .change = [](const Tool &tool) { tool.list("Combo1")->setEditText("a:hover"); },
            .families = page_font,
            .pixel_size = 16,
            .text = QColor(0, 0, 0xEE),
            .background = {},
            .decoration = "u",
            .align = Qt::AlignLeft },
        { .name = "values typed into the boxes; alpha over the page",
            .change =
                [](const Tool &tool) {
                    tool.tick("12345");
                    tool.list("Combo2")->setEditText("'Liberation Mono', monospace");
                    tool.box("Text1")->setText("150");
                    tool.list("Combo3")->setEditText("%");
                    tool.box("Text2")->setText("Navy");
                    tool.box("Text3")->setText("#00ff0080");
                    tool.list("Combo4")->setEditText("underline line-through");
                },
            .families = { "Liberation Mono", "monospace" },
            .pixel_size = 24,
            .text = QColor(0, 0, 128),
            .background = QColor(127, 255, 127),
            .decoration = "us",
            .align = Qt::AlignLeft },
        { .name = "what tintwell copies previews",
            .change =
                [](const Tool &tool) {
                    tool.tick("34");
                    tool.box("Text2")->setText("rgb(255, 0, 0)");
                    tool.box("Text3")->setText("hsl(240, 100%, 90%)");
                },
            .families = page_font,
            .pixel_size = 16,
            .text = QColor(255, 0, 0),
            .background = QColor(204, 204, 255),
            .decoration = "",
            .align = Qt::AlignLeft },
        { .name = "currentcolor behind the text is the text's colour",
            .change =
                [](const Tool &tool) {
                    tool.tick("34");
                    tool.box("Text2")->setText("rebeccapurple");
                    tool.box("Text3")->setText("currentColor");
                },
            .families = page_font,
            .pixel_size = 16,
            .text = QColor(102, 51, 153),
            .background = QColor(102, 51, 153),
            .decoration = "",
            .align = Qt::AlignLeft },
        { .name = "values a page would drop change nothing; unknown colours are marked",
            .change =
                [](const Tool &tool) {
                    tool.tick("23456");
                    tool.list("Combo3")->setEditText(" pt");
                    tool.box("Text2")->setText("#FFCCC");
                    tool.box("Text3")->setText("no such colour");
                    tool.list("Combo4")->setEditText("wavy");
                    tool.list("Combo5")->setEditText("middle");
                },
            .families = page_font,
            .pixel_size = 16,
            .text = Qt::black,
            .background = {},
            .decoration = "",
            .align = Qt::AlignLeft,
            .unknown
            = "\u26A0 Unknown text color \u201C#FFCCC\u201D, background color \u201Cno such "
              "colour\u201D" },
        { .name = "a box cleared again takes its property off",
            .change =
                [](const Tool &tool) {
                    tool.tick("3");
                    tool.box("Text2")->setText("red");
                    tool.tick("3");
                },
            .families = page_font,
            .pixel_size = 16,
            .text = Qt::black,
            .background = {},
            .decoration = "",
            .align = Qt::AlignLeft },
        { .name = "a size between two pixels is rounded: 11pt is 14.67 pixels",
            .change =
                [](const Tool &tool) {
                    tool.tick("2");
                    tool.box("Text1")->setText("11");
                },
            .families = page_font,
            .pixel_size = 15,
            .text = Qt::black,
            .background = {},
            .decoration = "",
            .align = Qt::AlignLeft },
        { .name = "a huge size is laid out no larger than the line can show",
            .change =
                [](const Tool &tool) {
                    tool.tick("2");
                    tool.box("Text1")->setText("100000");
                },
            .families = page_font,
            .pixel_size = 256,
            .text = Qt::black,
            .background = {},
            .decoration = "",
            .align = Qt::AlignLeft },
    };
    for (const PreviewRow &row : rows)
        QTest::newRow(row.name) << row;
}

void TestStylarcPreview::preview()
{
    QFETCH(PreviewRow, row);
    Tool tool;
    row.change(tool);
    const QLabel *preview = tool.preview();
    QVERIFY(preview->wordWrap());
    QCOMPARE(preview->palette().color(QPalette::Window), QColor(Qt::white));
    Sample sample = sample_of(preview);
    QCOMPARE(sample.characters.fontFamilies().toStringList(), row.families);
    QCOMPARE(sample.characters.property(QTextFormat::FontPixelSize).toInt(), row.pixel_size);
    QCOMPARE(sample.characters.fontWeight() >= QFont::Bold, row.bold);
    QString decoration;
    if (sample.characters.fontUnderline())
        decoration += 'u';
    if (sample.characters.fontOverline())
        decoration += 'o';
    if (sample.characters.fontStrikeOut())
        decoration += 's';
    QCOMPARE(decoration, row.decoration);
    QCOMPARE(sample.characters.foreground().color(), row.text);
    // A block's background fills its line; an inline element's sits behind its words.
    QBrush background = row.block ? sample.block.background() : sample.characters.background();
    QCOMPARE(background.style() == Qt::NoBrush ? QColor() : background.color(), row.background);
    if (!row.block)
        QCOMPARE(sample.block.background().style(), Qt::NoBrush);
    QCOMPARE(sample.block.alignment() & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute), row.align);
    QCOMPARE(sample.mark, row.unknown);
    QCOMPARE(preview->accessibleDescription().isEmpty(), row.unknown.isEmpty());
}

void TestStylarcPreview::preview_in_browser()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Tool tool;
    tool.rules_box()->setPlainText("body { margin: 0 }\n/* </style> */");
    tool.list("Combo1")->setEditText("td.total");
    tool.tick("3");
    auto *button = tool.get<QPushButton>("cmdBrowserPreview");
    QCOMPARE(button->text(), QString("Preview in &browser"));
    QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    button->click();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.opened.size(), 1);
    QString path = catcher.opened[0].toLocalFile();
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
    // Private: no one else reads it.
    QCOMPARE(QFile::permissions(path)
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
        QFileDevice::Permissions());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray page = file.readAll();
    // The rules box's rules, then the form's rule; the sample a cell in its table.
    QVERIFY(page.contains(
        "body { margin: 0 }\r\n/* <\\/style> */\r\ntd.total\r\n{\r\ncolor: #FFCCCC;"));
    QVERIFY(page.contains("<table><tr><td class=\"total\">The quick brown fox</td></tr></table>"));
    QVERIFY(tool.messages.shown.isEmpty());
    qunsetenv("XDG_RUNTIME_DIR");
}

void TestStylarcPreview::box_model_rows_data()
{
    QTest::addColumn<QStringList>("ticked"); // clicked in this order
    QTest::addColumn<QStringList>("typed"); // "objectName=text"
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("every new row at its start values, in the order shown")
        << QStringList { "chkBoxShadow", "chkBorderRadius", "chkBorderColor", "chkBorderStyle",
               "chkBorderWidth", "chkPadding", "chkMargin", "chkLineHeight", "chkFontWeight" }
        << QStringList {}
        << QByteArray("span\r\n{\r\nfont-weight: bold;\r\nline-height: 1.5;\r\nmargin: 0;\r\n"
                      "padding: 4px;\r\nborder-width: 1px;\r\nborder-style: solid;\r\n"
                      "border-color: #000000;\r\nborder-radius: 4px;\r\n"
                      "box-shadow: 2px 2px 4px #888888;\r\n}\r\n\r\n");
    QTest::newRow("values and units typed, after the first six")
        << QStringList { "chkMargin", "Check3", "chkLineHeight" }
        << QStringList { "txtMargin=0 auto", "txtLineHeight=120", "cboLineHeightUnit=%",
               "Text2=navy" }
        << QByteArray("span\r\n{\r\ncolor: navy;\r\nline-height: 120%;\r\nmargin: 0 auto;\r\n"
                      "}\r\n\r\n");
}

void TestStylarcPreview::box_model_rows()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, expected);
    Tool tool;
    for (const QString &name : ticked)
        QTest::mouseClick(tool.get<QCheckBox>(name), Qt::LeftButton);
    for (const QString &edit : typed) {
        const QString name = edit.section('=', 0, 0);
        const QString text = edit.section('=', 1);
        if (auto *list = tool.window->findChild<QComboBox *>(name))
            list->setEditText(text);
        else
            tool.box(qPrintable(name))->setText(text);
    }
    tool.click("Command5");
    QCOMPARE(tool.rules(), expected);
}

void TestStylarcPreview::box_model_in_the_preview()
{
    Tool tool;
    auto weight = [&tool] { return sample_of(tool.preview()).characters.fontWeight(); };
    QVERIFY(tool.preview()->styleSheet().isEmpty());
    QCOMPARE(weight(), int(QFont::Normal));
    for (const char *name : { "chkFontWeight", "chkBorderWidth", "chkBorderStyle", "chkBorderColor",
             "chkBorderRadius", "chkPadding" })
        QTest::mouseClick(tool.get<QCheckBox>(name), Qt::LeftButton);
    tool.box("txtBorderColor")->setText("#FF0000");
    QCOMPARE(weight(), int(QFont::Bold));
    QCOMPARE(tool.preview()->styleSheet(),
        QString("QLabel { color: #000000; background-color: #ffffff; border: 1px solid #ffff0000; "
                "border-radius: 4px; padding: 4px 4px 4px 4px; }"));
    // A style of "none" draws no line, as in a page; nothing of the box left: the sunken frame.
    tool.list("cboBorderStyle")->setEditText("none");
    QVERIFY(tool.preview()->styleSheet().contains("border: 0px none"));
    for (const char *name : { "chkBorderRadius", "chkPadding" })
        QTest::mouseClick(tool.get<QCheckBox>(name), Qt::LeftButton);
    QVERIFY(tool.preview()->styleSheet().isEmpty());

    // A heading is bold of its own, and a weight given is its weight; em is of its own size.
    QTest::mouseClick(tool.get<QCheckBox>("chkFontWeight"), Qt::LeftButton);
    tool.list("Combo1")->setEditText("h1");
    QCOMPARE(weight(), int(QFont::Bold));
    QTest::mouseClick(tool.get<QCheckBox>("chkFontWeight"), Qt::LeftButton);
    tool.list("cboFontWeight")->setEditText("300");
    QCOMPARE(weight(), 300);
    QTest::mouseClick(tool.get<QCheckBox>("chkPadding"), Qt::LeftButton);
    tool.box("txtPadding")->setText("0.25");
    tool.list("cboPaddingUnit")->setEditText("em");
    QVERIFY(tool.preview()->styleSheet().contains("padding: 8px 8px 8px 8px"));
}

QTEST_MAIN(TestStylarcPreview)
#include "test_stylarc_preview.moc"
