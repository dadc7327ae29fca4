// SPDX-License-Identifier: MIT
// Which language a program speaks, from the user's list of languages, and that the suite's and
// Qt's own translations are put in and taken out again.
#include "common/controls.h"
#include "common/translations.h"

#include <QApplication>
#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(common::install_language(*qApp, QString(), QString())); }

    void choose_language_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a language as it stands") << QStringList { "fr" } << "fr";
        QTest::newRow("a region falls back to its language") << QStringList { "de-AT" } << "de";
        QTest::newRow("a region the suite has") << QStringList { "pt-BR" } << "pt_BR";
        QTest::newRow("the first that the suite has")
            << QStringList { "ja-JP", "ja", "ru-RU", "de" } << "ru";
        QTest::newRow("English before it: the source texts")
            << QStringList { "en-GB", "de-DE" } << "";
        QTest::newRow("the C locale: the source texts") << QStringList { "C", "de" } << "";
        QTest::newRow("none the suite has") << QStringList { "ja", "zh-Hant-TW" } << "";
        QTest::newRow("no language at all") << QStringList {} << "";
    }

    void choose_language()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        const QStringList available { "de", "es", "fr", "pt_BR", "ru" };
        QCOMPARE(common::choose_language(preferred, available), chosen);
    }

    void translations_in_the_build()
    {
        const QStringList languages = common::translations_in(QStringLiteral(HANDTOOLS_QM_FOLDER));
        for (const char *language : { "de", "es", "fr", "ru" })
            QVERIFY2(languages.contains(QLatin1String(language)), language);
    }

    // A row's text and Qt's own button texts change with the language, and back.
    void language_put_in_and_taken_out()
    {
        const char *context = "tintwell::Form1";
        QVERIFY(common::install_language(
            *qApp, QStringLiteral("de"), QStringLiteral(HANDTOOLS_QM_FOLDER)));
        QCOMPARE(common::control_text(context, "Copy Color"), QStringLiteral("Farbe kopieren"));
        QCOMPARE(
            QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QVERIFY(common::install_language(
            *qApp, QStringLiteral("ru"), QStringLiteral(HANDTOOLS_QM_FOLDER)));
        QCOMPARE(common::control_text(context, "Copy Color"), QStringLiteral("Копировать цвет"));
        QVERIFY(common::install_language(*qApp, QString(), QString()));
        QCOMPARE(common::control_text(context, "Copy Color"), QStringLiteral("Copy Color"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QVERIFY(!common::install_language(
            *qApp, QStringLiteral("xx"), QStringLiteral(HANDTOOLS_QM_FOLDER)));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
