// SPDX-License-Identifier: MIT
// The one-pass compaction against the plain repeat-until-unchanged steps, on many generated
// texts under every combination of the flags; the byte classifier against its definition.
#include "pipeline_oracle.h"
#include "slimtag/kernels.h"
#include "text_generator.h"

#include <initializer_list>
#include <iterator>

#include <QTest>

using namespace slimtag;

class TestPipelineOracle : public QObject {
    Q_OBJECT
private slots:
    void agrees_on_generated_texts_data();
    void agrees_on_generated_texts();
    void classifiers_follow_their_definition();
};

namespace {

struct GeneratedTexts {
    const char *name;
    unsigned seed;
    int texts;
    int max_pieces;
    bool well_formed;
};

const GeneratedTexts generated_texts[] = {
    { .name = "short texts", .seed = 1, .texts = 40000, .max_pieces = 8, .well_formed = false },
    { .name = "medium texts", .seed = 2, .texts = 10000, .max_pieces = 40, .well_formed = false },
    { .name = "medium well-formed texts",
        .seed = 3,
        .texts = 10000,
        .max_pieces = 40,
        .well_formed = true },
    { .name = "long well-formed texts",
        .seed = 4,
        .texts = 1000,
        .max_pieces = 600,
        .well_formed = true },
};

}

void TestPipelineOracle::agrees_on_generated_texts_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(generated_texts)); ++row)
        QTest::newRow(generated_texts[row].name) << row;
}

void TestPipelineOracle::agrees_on_generated_texts()
{
    QFETCH(int, row);
    const GeneratedTexts &g = generated_texts[row];
    int defined_as_written = 0;
    std::mt19937 random(g.seed);
    for (int n = 0; n < g.texts; ++n) {
        const std::string text = g.well_formed
            ? testing::generate_well_formed_text(random, g.max_pieces)
            : testing::generate_text(random, g.max_pieces);
        for (unsigned bits = 0; bits < 16; ++bits) {
            const Options options = testing::options_from_bits(bits);
            const std::string real = optimize_text(text, options);
            const auto mended = oracle::optimize_text(text, options, oracle::Rules::mended);
            const auto written = oracle::optimize_text(text, options, oracle::Rules::as_written);
            // Where the steps as stated give a result, the mends must not change it.
            if (written) {
                ++defined_as_written;
                if (*written != *mended)
                    QFAIL(("oracles differ on \"" + testing::visible(text) + "\" with "
                        + testing::describe(options))
                              .c_str());
            }
            if (real != *mended)
                QFAIL(("\"" + testing::visible(text) + "\" with " + testing::describe(options)
                    + "\n   got \"" + testing::visible(real) + "\"\n  want \""
                    + testing::visible(*mended) + "\"")
                          .c_str());
        }
    }
    // The generator must reach texts the stated steps define, or the first check proves little.
    QVERIFY(defined_as_written > g.texts * 16 / 4);
}

void TestPipelineOracle::classifiers_follow_their_definition()
{
    std::mt19937 random(7);
    // Bytes near the classes (case bit, high bit) as well as the classes themselves.
    const unsigned char near[] = { ' ', '\r', '\n', '<', 'p', 'P', 'r', 'R', 'e', 'E', 0x00, 0x80,
        0xa0, 0xf0, 0x1c, 0x2d, 0x3c | 0x80, 'p' | 0x80, 0x50 ^ 0x20, 0x7f, 0xff, 'q' };
    for (int round = 0; round < 20000; ++round) {
        unsigned char block[64];
        for (unsigned char &b : block)
            b = random() % 3 ? near[random() % sizeof near] : static_cast<unsigned char>(random());
        ByteClasses want {};
        for (int k = 0; k < 64; ++k) {
            const std::uint64_t bit = std::uint64_t(1) << k;
            const unsigned char b = block[k];
            want.space |= b == ' ' ? bit : 0;
            want.cr |= b == '\r' ? bit : 0;
            want.lf |= b == '\n' ? bit : 0;
            want.lt |= b == '<' ? bit : 0;
            want.p |= (b == 'p' || b == 'P') ? bit : 0;
            want.r |= (b == 'r' || b == 'R') ? bit : 0;
            want.e |= (b == 'e' || b == 'E') ? bit : 0;
        }
        // The scalar classifier is what machines without SSE2 run; on x86-64 both are checked.
        ByteClasses scalar {};
        classify_scalar(block, scalar);
        ByteClasses built {};
        classify_block(block, built);
        for (const ByteClasses &got : { scalar, built })
            QVERIFY(got.space == want.space && got.cr == want.cr && got.lf == want.lf
                && got.lt == want.lt && got.p == want.p && got.r == want.r && got.e == want.e);
    }
}

QTEST_APPLESS_MAIN(TestPipelineOracle)
#include "test_pipeline_oracle.moc"
