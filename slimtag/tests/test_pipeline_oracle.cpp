// SPDX-License-Identifier: MIT
// The one-pass compaction against the plain repeat-until-unchanged steps, on many generated
// texts under every combination of the flags.
#include "pipeline_oracle.h"
#include "text_generator.h"

#include <QTest>

using namespace slimtag;

class TestPipelineOracle : public QObject {
    Q_OBJECT
private slots:
    void agrees_on_generated_texts_data();
    void agrees_on_generated_texts();
};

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
    std::mt19937 random(seed);
    int defined_as_written = 0;
    for (int n = 0; n < texts; ++n) {
        const std::string text = well_formed
            ? testing::generate_well_formed_text(random, max_pieces)
            : testing::generate_text(random, max_pieces);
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
    QVERIFY(defined_as_written > texts * 16 / 4);
}

QTEST_APPLESS_MAIN(TestPipelineOracle)
#include "test_pipeline_oracle.moc"
