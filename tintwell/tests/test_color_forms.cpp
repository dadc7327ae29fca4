// SPDX-License-Identifier: MIT
#include "tintwell/color_forms.h"

#include "tintwell/color_codes.h"

#include "common/core/css_color.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

using namespace tintwell;

namespace {

QString q(const std::string &text) { return QString::fromStdString(text); }

struct Forms {
    const char *name;
    int color; // 0x00BBGGRR
    const char *short_hex, *rgb, *hsl;
};

constexpr Forms colors[] = {
    { .name = "black",
        .color = 0x000000,
        .short_hex = "#000",
        .rgb = "rgb(0, 0, 0)",
        .hsl = "hsl(0, 0%, 0%)" },
    { .name = "white",
        .color = 0xFFFFFF,
        .short_hex = "#FFF",
        .rgb = "rgb(255, 255, 255)",
        .hsl = "hsl(0, 0%, 100%)" },
    { .name = "short form exact",
        .color = 0x00CCFF,
        .short_hex = "#FC0",
        .rgb = "rgb(255, 204, 0)",
        .hsl = "hsl(48, 100%, 50%)" },
    { .name = "one channel's digits differ: the long form, and one blue more in the lightness",
        .color = 0x01CCFF,
        .short_hex = "#FFCC01",
        .rgb = "rgb(255, 204, 1)",
        .hsl = "hsl(48, 100%, 50.2%)" },
    { .name = "lavender: the saturation whole, the lightness with one decimal",
        .color = 0xFAE6E6,
        .short_hex = "#E6E6FA",
        .rgb = "rgb(230, 230, 250)",
        .hsl = "hsl(240, 67%, 94.1%)" },
    { .name = "whole numbers are enough for this one, as the peers give it",
        .color = 0xB4A7E1,
        .short_hex = "#E1A7B4",
        .rgb = "rgb(225, 167, 180)",
        .hsl = "hsl(347, 49%, 76.9%)" },
    { .name = "orange: hue 30.1, since 30 gives 127 green",
        .color = 0x0080FF,
        .short_hex = "#FF8000",
        .rgb = "rgb(255, 128, 0)",
        .hsl = "hsl(30.1, 100%, 50%)" },
    { .name = "grey 128: 50% would be 127.5, painted 128 only by the rounding's grace",
        .color = 0x808080,
        .short_hex = "#808080",
        .rgb = "rgb(128, 128, 128)",
        .hsl = "hsl(0, 0%, 50.2%)" },
    { .name = "grey 127",
        .color = 0x7F7F7F,
        .short_hex = "#7F7F7F",
        .rgb = "rgb(127, 127, 127)",
        .hsl = "hsl(0, 0%, 49.8%)" },
    { .name = "hue 359.5 keeps its decimal: a full turn would lose the blue",
        .color = 0x0200FF,
        .short_hex = "#FF0002",
        .rgb = "rgb(255, 0, 2)",
        .hsl = "hsl(359.5, 100%, 50%)" },
    { .name = "hue 359.3",
        .color = 0x0300FF,
        .short_hex = "#FF0003",
        .rgb = "rgb(255, 0, 3)",
        .hsl = "hsl(359.3, 100%, 50%)" },
    { .name = "green's sector",
        .color = 0x33CC66,
        .short_hex = "#6C3",
        .rgb = "rgb(102, 204, 51)",
        .hsl = "hsl(100, 60%, 50%)" },
    { .name = "dark, saturation from the dark side",
        .color = 0x400000,
        .short_hex = "#000040",
        .rgb = "rgb(0, 0, 64)",
        .hsl = "hsl(240, 100%, 12.5%)" },
};

// The numbers of a form's text, read as a browser's parser reads them: "hsl(" N ", " N "%, "
// N "%)" gives {N, N, N}. Nothing if the text is not in that shape.
std::optional<std::array<double, 3>> numbers_in(std::string_view text, std::string_view open,
    std::string_view first, std::string_view second, std::string_view close)
{
    std::array<double, 3> numbers;
    std::string_view seps[] = { open, first, second, close };
    if (text.substr(0, open.size()) != open)
        return std::nullopt;
    text.remove_prefix(open.size());
    for (int k = 0; k < 3; ++k) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers[k]);
        if (error != std::errc() || end == text.data())
            return std::nullopt;
        text.remove_prefix(std::size_t(end - text.data()));
        if (text.substr(0, seps[k + 1].size()) != seps[k + 1])
            return std::nullopt;
        text.remove_prefix(seps[k + 1].size());
    }
    if (!text.empty())
        return std::nullopt;
    return numbers;
}

// As a browser that computes in single precision paints a channel: halves up.
int painted(float channel) { return std::clamp(int(std::floor(channel * 255.0f + 0.5f)), 0, 255); }

// CSS Color 4's sample conversion from hsl, in single precision, saturation and lightness
// clamped as browsers clamp them.
std::array<int, 3> hsl_read_back(std::array<double, 3> hsl)
{
    float hue = float(std::fmod(hsl[0], 360.0));
    float saturation = std::clamp(float(hsl[1]), 0.0f, 100.0f) / 100;
    float lightness = std::clamp(float(hsl[2]), 0.0f, 100.0f) / 100;
    auto f = [&](float n) {
        float k = std::fmod(n + hue / 30, 12.0f);
        float a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0f, std::min({ k - 3, 9 - k, 1.0f }));
    };
    return { painted(f(0)), painted(f(8)), painted(f(4)) };
}

// OKLCH through OKLab and LMS to sRGB, in single precision: CSS Color 4's matrices, or
// Chromium's.
std::array<int, 3> oklch_read_back(std::array<double, 3> lch, bool chromium)
{
    float h = float(lch[2] * 3.14159265358979323846 / 180);
    float l = float(lch[0]), a = float(lch[1]) * std::cos(h), b = float(lch[1]) * std::sin(h);
    std::array<float, 3> lms { l + 0.3963377774f * a + 0.2158037573f * b,
        l - 0.1055613458f * a - 0.0638541728f * b, l - 0.0894841775f * a - 1.2914855480f * b };
    for (float &c : lms)
        c = c * c * c;
    std::array<int, 3> result;
    if (chromium) {
        common::css::Srgb linear = common::css::oklab_to_linear_srgb_as_chromium(lch[0],
            lch[1] * std::cos(lch[2] * 3.14159265358979323846 / 180),
            lch[1] * std::sin(lch[2] * 3.14159265358979323846 / 180));
        std::array<double, 3> rgb { linear.red, linear.green, linear.blue };
        for (int k = 0; k < 3; ++k)
            result[k] = painted(float(common::css::encoded_of(rgb[k])));
        return result;
    }
    constexpr float m[3][3] = { { 4.0767416621f, -3.3077115913f, 0.2309699292f },
        { -1.2684380046f, 2.6097574011f, -0.3413193965f },
        { -0.0041960863f, -0.7034186147f, 1.7076147010f } };
    for (int k = 0; k < 3; ++k) {
        float linear = m[k][0] * lms[0] + m[k][1] * lms[1] + m[k][2] * lms[2];
        float encoded
            = linear > 0.0031308f ? 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f : 12.92f * linear;
        result[k] = painted(encoded);
    }
    return result;
}

}

class TestColorForms : public QObject {
    Q_OBJECT
private slots:
    void forms_data();
    void forms();
    void new_forms_data();
    void new_forms();
    void every_color_reads_back();
    void what_a_copy_gives_data();
    void what_a_copy_gives();
};

void TestColorForms::forms_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("short_hex");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("hsl");
    for (const Forms &row : colors)
        QTest::newRow(row.name) << row.color << QString(row.short_hex) << QString(row.rgb)
                                << QString(row.hsl);
}

void TestColorForms::forms()
{
    QFETCH(int, color);
    QFETCH(QString, short_hex);
    QFETCH(QString, rgb);
    QFETCH(QString, hsl);
    QCOMPARE(q(color_in_form(color, CodeForm::short_hex)), short_hex);
    QCOMPARE(q(color_in_form(color, CodeForm::rgb)), rgb);
    QCOMPARE(q(color_in_form(color, CodeForm::hsl)), hsl);
    QCOMPARE(q(color_in_form(color, CodeForm::hex)).size(), 7);
}

void TestColorForms::new_forms_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::newRow("rgb() with spaces")
        << 0xB4A7E1 << int(CodeForm::rgb_spaces) << "rgb(225 167 180)";
    QTest::newRow("hsl() with spaces: the same numbers, the hue in degrees")
        << 0xB4A7E1 << int(CodeForm::hsl_spaces) << "hsl(347deg 49% 76.9%)";
    QTest::newRow("hsl() with spaces, a hue with a decimal")
        << 0x0080FF << int(CodeForm::hsl_spaces) << "hsl(30.1deg 100% 50%)";
    QTest::newRow("oklch()") << 0xB4A7E1 << int(CodeForm::oklch) << "oklch(0.786 0.07 4)";
    QTest::newRow("oklch() of black") << 0x000000 << int(CodeForm::oklch) << "oklch(0 0 0)";
    QTest::newRow("oklch() of white") << 0xFFFFFF << int(CodeForm::oklch) << "oklch(1 0 0)";
    QTest::newRow("oklch() of a grey: no chroma, so no hue")
        << 0x808080 << int(CodeForm::oklch) << "oklch(0.6 0 0)";
    QTest::newRow("oklch() with a hue that rounds up to a full turn: 0")
        << 0x010004 << int(CodeForm::oklch) << "oklch(0.07 0.03 0)";
    QTest::newRow("oklch() of pure blue: the edge of the gamut, no further")
        << 0xFF0000 << int(CodeForm::oklch) << "oklch(0.452 0.3132 264.05)";
}

void TestColorForms::new_forms()
{
    QFETCH(int, color);
    QFETCH(int, form);
    QFETCH(QString, text);
    QCOMPARE(q(color_in_form(color, CodeForm(form))), text);
}

// Every colour's hsl() and oklch() read back as the colour, in single precision as a browser
// may compute: hsl() through CSS Color 4's conversion, oklch() through Chromium's matrices and,
// but for the few colours where the two disagree by half a step, CSS Color 4's.
void TestColorForms::every_color_reads_back()
{
    std::atomic<long> css_disagreements = 0;
    std::mutex lock;
    QStringList failures;
    auto check = [&](int from, int to) {
        long disagreements = 0;
        for (int color = from; color < to; ++color) {
            std::array<int, 3> rgb { color & 0xFF, (color >> 8) & 0xFF, color >> 16 };
            std::string hsl = color_in_form(color, CodeForm::hsl);
            std::string oklch = color_in_form(color, CodeForm::oklch);
            auto hsl_numbers = numbers_in(hsl, "hsl(", ", ", "%, ", "%)");
            auto oklch_numbers = numbers_in(oklch, "oklch(", " ", " ", ")");
            bool fine = hsl_numbers && oklch_numbers && hsl_read_back(*hsl_numbers) == rgb
                && oklch_read_back(*oklch_numbers, true) == rgb;
            if (fine && oklch_read_back(*oklch_numbers, false) != rgb)
                ++disagreements;
            if (!fine) {
                std::lock_guard<std::mutex> guard(lock);
                if (failures.size() < 10)
                    failures << q(color_code(color) + " " + hsl + " " + oklch);
            }
        }
        css_disagreements += disagreements;
    };
    int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> workers;
    for (int k = 0; k < threads; ++k)
        workers.emplace_back(check, (0x1000000 / threads) * k,
            k == threads - 1 ? 0x1000000 : (0x1000000 / threads) * (k + 1));
    for (std::thread &worker : workers)
        worker.join();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    qInfo("oklch(): %ld colours read back by Chromium's matrices only", long(css_disagreements));
    // Those are dark channels of bright colours; a count that grows means a conversion slipped.
    QVERIFY2(css_disagreements < 0x1000000 / 2000, qPrintable(QString::number(css_disagreements)));
}

void TestColorForms::what_a_copy_gives_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("copied");
    QTest::newRow("a name wins over every form") << "lavender" << int(CodeForm::rgb) << "lavender";
    QTest::newRow("a code in the chosen form")
        << "#E6E6FA" << int(CodeForm::hsl) << "hsl(240, 67%, 94.1%)";
    QTest::newRow("a name wins over a new form too")
        << "rebeccapurple" << int(CodeForm::oklch) << "rebeccapurple";
    QTest::newRow("a typed lower-case code")
        << "#ff8000" << int(CodeForm::rgb) << "rgb(255, 128, 0)";
    QTest::newRow("the default form copies the field as it stands")
        << "#ff8000" << int(CodeForm::hex) << "#ff8000";
    QTest::newRow("a code that gives no colour stays")
        << "#GG0000" << int(CodeForm::rgb) << "#GG0000";
    QTest::newRow("six characters are no code") << "#FF800" << int(CodeForm::short_hex) << "#FF800";
    QTest::newRow("empty") << "" << int(CodeForm::hsl) << "";
}

void TestColorForms::what_a_copy_gives()
{
    QFETCH(QString, field);
    QFETCH(int, form);
    QFETCH(QString, copied);
    QCOMPARE(q(copied_text(field.toStdString(), CodeForm(form))), copied);
}

QTEST_MAIN(TestColorForms)
#include "test_color_forms.moc"
