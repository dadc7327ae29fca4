// SPDX-License-Identifier: MIT
#include "translations.h"

#include "app_paths.h"

#include "common/core/language_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace common {

namespace {

    constexpr char suite_file[] = "handtools_";

    // The translators installed last, so that a change of language takes them out again.
    QTranslator *suite_translator = nullptr;
    QTranslator *qt_translator = nullptr;

    void remove(QTranslator *&translator)
    {
        if (!translator)
            return;
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }

}

QString choose_language(const QStringList &preferred, const QStringList &available)
{
    std::vector<std::string> preferred_names, available_names;
    for (const QString &name : preferred)
        preferred_names.push_back(name.toStdString());
    for (const QString &name : available)
        available_names.push_back(name.toStdString());
    return QString::fromStdString(common::choose_language(preferred_names, available_names));
}

QStringList translations_in(const QString &folder)
{
    QStringList languages;
    const QString prefix = QLatin1String(suite_file);
    for (const QString &file :
        QDir(folder).entryList({ prefix + QStringLiteral("*.qm") }, QDir::Files, QDir::Name))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

QString translations_folder() { return translations_folder(application_folder()); }

QString translations_folder(const QString &program_folder)
{
    const QString name = QStringLiteral("translations");
    for (const QString &folder : data_folders(program_folder))
        if (QDir(folder).exists(name))
            return folder + QLatin1Char('/') + name;
    return program_folder + QLatin1Char('/') + name;
}

std::unique_ptr<QTranslator> environment_translator(const QString &folder)
{
    std::vector<std::string> available;
    for (const QString &language : translations_in(folder))
        available.push_back(language.toStdString());
    const std::string language
        = common::choose_language(common::environment_languages(), available);
    if (language.empty())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLatin1String(suite_file) + QString::fromStdString(language), folder))
        return nullptr;
    return translator;
}

bool install_language(QCoreApplication &app, const QString &language, const QString &folder)
{
    remove(suite_translator);
    remove(qt_translator);
    if (language.isEmpty())
        return true;
    auto *suite = new QTranslator(&app);
    if (!suite->load(QLatin1String(suite_file) + language, folder)) {
        delete suite;
        return false;
    }
    QCoreApplication::installTranslator(suite);
    suite_translator = suite;
    // Qt's own texts (the buttons of a message box, the file and colour dialogs); a language
    // that Qt does not ship keeps them in English.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qt_translator = qt;
    } else {
        delete qt;
    }
    return true;
}

QString install_translations(QCoreApplication &app)
{
    const QString folder = translations_folder();
    // Qt reads LANGUAGE even where LC_ALL=C asks for the source texts.
    const QString language = common::messages_locale_is_c()
        ? QString()
        : choose_language(QLocale::system().uiLanguages(), translations_in(folder));
    if (!install_language(app, language, folder))
        return QString();
    return language;
}

}
