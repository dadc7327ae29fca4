// SPDX-License-Identifier: MIT
#include "common/core/result.h"

#include <QTest>

#include <cerrno>
#include <string>
#include <type_traits>

using common::Result;
using common::Status;

// A result is read by ok() or failed(), never as a bool: `if (!load(...))` and `if (load(...))`
// would both compile, and the wrong one reads like the right one.
static_assert(!std::is_convertible_v<Result<int>, bool>);
static_assert(!std::is_constructible_v<bool, Result<int>>);
static_assert(!std::is_convertible_v<Result<std::string>, std::string>);

class TestResult : public QObject {
    Q_OBJECT
private slots:
    void value_or_failure();
};

void TestResult::value_or_failure()
{
    Result<std::string> loaded = std::string("text");
    QVERIFY(loaded.ok() && !loaded.failed());
    QVERIFY(loaded.status().ok());
    QCOMPARE(loaded.value(), std::string("text"));
    QCOMPARE(std::move(loaded).value_or("fallback"), std::string("text"));

    Result<std::string> missing = Status::failure("/data/codes.txt", ENOENT);
    QVERIFY(missing.failed() && !missing.ok());
    QCOMPARE(missing.status().file, std::string("/data/codes.txt"));
    QCOMPARE(missing.status().error, ENOENT);
    QCOMPARE(std::move(missing).value_or("fallback"), std::string("fallback"));
}

QTEST_APPLESS_MAIN(TestResult)
#include "test_result.moc"
