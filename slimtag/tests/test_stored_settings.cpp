// SPDX-License-Identifier: MIT
// The standard-library reader of the compactor's settings against the settings store that
// writes them: every value form the store writes reads back as the store itself would take it.
#include "slimtag/settings_keys.h"
#include "slimtag/stored_settings.h"

#include "common/testing/temp_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace slimtag;

namespace {

// The five settings as "InsertSpace ReplaceSource Remove2Spaces RemoveSpacesBeetweenTags
// RemoveLineBreaks", 1 or 0 each.
QString bits(const StoredSettings &s)
{
    return QString("%1%2%3%4%5")
        .arg(s.InsertSpace)
        .arg(s.ReplaceSource)
        .arg(s.Remove2Spaces)
        .arg(s.RemoveSpacesBeetweenTags)
        .arg(s.RemoveLineBreaks);
}

QString key_name(Setting setting) { return QString::fromLatin1(key_of(setting).key); }

struct Row {
    const char *name;
    QStringList written; // key=value, through the settings store
    QString expected; // as bits() gives it
};

}

Q_DECLARE_METATYPE(Row)

class TestStoredSettings : public QObject {
    Q_OBJECT
private slots:
    void reads_what_the_store_writes_data();
    void reads_what_the_store_writes();
    void file_path_follows_the_environment();
};

void TestStoredSettings::reads_what_the_store_writes_data()
{
    QTest::addColumn<Row>("row");
    const Row rows[] = {
        { .name = "nothing stored: every default", .written = {}, .expected = "11111" },
        { .name = "the window's own forms",
            .written = { "InsertSpace=False", "ReplaceSource=True", "Remove2Spaces=0",
                "RemoveSpacesBeetweenTags=1", "RemoveLineBreaks=0" },
            .expected = "01010" },
        { .name = "Booleans as numbers, any letter case",
            .written = { "InsertSpace=0", "ReplaceSource=fALSE" },
            .expected = "00111" },
        { .name = "a fraction rounds half to even, 0.5 is clear",
            .written = { "Remove2Spaces=0.5", "RemoveLineBreaks=2.5" },
            .expected = "11011" },
        { .name = "the store quotes spaces around a value",
            .written = { "InsertSpace= 0 ", "Remove2Spaces=  0" },
            .expected = "01011" },
        { .name = "damaged values: the defaults",
            .written = { "InsertSpace=maybe", "ReplaceSource=", "Remove2Spaces=1e9",
                "RemoveSpacesBeetweenTags=0,0", "RemoveLineBreaks=\"0\"" },
            .expected = "11111" },
        { .name = "escapes and a comment sign are the store's, not the value's",
            .written = { "InsertSpace=;0", "ReplaceSource=0;x" },
            .expected = "11111" },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row;
}

void TestStoredSettings::reads_what_the_store_writes()
{
    QFETCH(Row, row);
    common::testing::TempSettings s;
    const QString app = QString::fromLatin1(setting_keys[0].application);
    const QString section = QString::fromLatin1(setting_keys[0].section);
    // Another section with the same key names must not count.
    s.store.write_setting(app, "Other", key_name(Setting::InsertSpace), "False");
    for (const QString &pair : row.written)
        s.store.write_setting(app, section, pair.section('=', 0, 0), pair.section('=', 1));
    const std::string path = QFile::encodeName(s.store.file_path(app)).toStdString();
    QCOMPARE(bits(read_stored_settings(path)), row.expected);

    // The store's own reading agrees, key by key.
    const StoredSettings stored = read_stored_settings(path);
    const bool values[] = { stored.InsertSpace, stored.ReplaceSource, stored.Remove2Spaces,
        stored.RemoveSpacesBeetweenTags, stored.RemoveLineBreaks };
    for (std::size_t k = 0; k < std::size(setting_keys); ++k) {
        const common::SettingKey &key = setting_keys[k];
        const bool by_store
            = k < 2 ? s.store.read_boolean(key) : s.store.read_small_integer(key) != 0;
        QVERIFY2(values[k] == by_store, key.key);
    }
}

void TestStoredSettings::file_path_follows_the_environment()
{
    const QByteArray saved_config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray saved_home = qgetenv("HOME");
    qputenv("XDG_CONFIG_HOME", "/some/config");
    QCOMPARE(QString::fromStdString(settings_file_path()), "/some/config/handtools/Slimtag.ini");
    qputenv("XDG_CONFIG_HOME", "relative/config"); // not absolute: ignored
    qputenv("HOME", "/home/someone");
    QCOMPARE(QString::fromStdString(settings_file_path()),
        "/home/someone/.config/handtools/Slimtag.ini");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(QString::fromStdString(settings_file_path()),
        "/home/someone/.config/handtools/Slimtag.ini");
    qputenv("XDG_CONFIG_HOME", saved_config);
    qputenv("HOME", saved_home);

    // A file that cannot be read gives every default.
    QTemporaryDir dir;
    QCOMPARE(bits(read_stored_settings(dir.path().toStdString())), "11111");
    QCOMPARE(bits(read_stored_settings(dir.filePath("missing.ini").toStdString())), "11111");
}

QTEST_APPLESS_MAIN(TestStoredSettings)
#include "test_stored_settings.moc"
