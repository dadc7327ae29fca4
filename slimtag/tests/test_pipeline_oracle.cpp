// SPDX-License-Identifier: MIT
// The one-pass compaction against the plain repeat-until-unchanged steps, on many generated
// texts under every combination of the flags, with every byte classifier this machine runs.
#include "pipeline_oracle.h"
#include "slimtag/kernels.h"
#include "text_generator.h"

#include <QTest>

using namespace slimtag;

class TestPipelineOracle : public QObject {
    Q_OBJECT
private slots:
    void agrees_on_generated_texts_data();
    void agrees_on_generated_texts();
    void kernels_classify_every_byte_alike();
};

namespace {

const Kernel every_kernel[] = { Kernel::scalar, Kernel::sse2, Kernel::avx2 };

}

void TestPipelineOracle::agrees_on_generated_texts_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("max_pieces");
    QTest::addColumn<bool>("well_formed");
    QTest::newRow("short texts") << 1u << 40000 << 8 << false;
    QTest::newRow("medium texts") << 2u << 10000 << 40 << false;
    QTest::newRow("medium well-formed texts") << 3u << 10000 << 40 << true;
    QTest::newRow("long well-formed texts") << 4u << 1000 << 600 << true;
}

void TestPipelineOracle::agrees_on_generated_texts()
{
    QFETCH(unsigned, seed);
    QFETCH(int, texts);
    QFETCH(int, max_pieces);
    QFETCH(bool, well_formed);
    int defined_as_written = 0;
    int kernels_run = 0;
    for (Kernel kernel : every_kernel) {
        if (!use_kernel(kernel)) {
            qInfo("kernel %s: not on this machine", kernel_name(kernel));
            continue;
        }
        ++kernels_run;
        std::mt19937 random(seed);
        for (int n = 0; n < texts; ++n) {
            const std::string text = well_formed
                ? testing::generate_well_formed_text(random, max_pieces)
                : testing::generate_text(random, max_pieces);
            for (unsigned bits = 0; bits < 16; ++bits) {
                const Options options = testing::options_from_bits(bits);
                const std::string real = optimize_text(text, options);
                const auto mended = oracle::optimize_text(text, options, oracle::Rules::mended);
                const auto written
                    = oracle::optimize_text(text, options, oracle::Rules::as_written);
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
                        + ", kernel " + kernel_name(kernel) + "\n   got \"" + testing::visible(real)
                        + "\"\n  want \"" + testing::visible(*mended) + "\"")
                              .c_str());
            }
        }
    }
    // The generator must reach texts the stated steps define, or the first check proves little.
    QVERIFY(defined_as_written > kernels_run * texts * 16 / 4);
    QVERIFY(use_kernel(Kernel::scalar));
}

void TestPipelineOracle::kernels_classify_every_byte_alike()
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
        for (Kernel kernel : every_kernel) {
            if (!use_kernel(kernel))
                continue;
            ByteClasses got {};
            current_classifier()(block, got);
            QVERIFY2(got.space == want.space && got.cr == want.cr && got.lf == want.lf
                    && got.lt == want.lt && got.p == want.p && got.r == want.r && got.e == want.e,
                kernel_name(kernel));
        }
    }
    QVERIFY(use_kernel(Kernel::scalar));
}

QTEST_APPLESS_MAIN(TestPipelineOracle)
#include "test_pipeline_oracle.moc"
