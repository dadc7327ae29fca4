// SPDX-License-Identifier: MIT
// The language a program speaks: the suite's own texts from translations/handtools_<lang>.qm
// (found as a data file is: beside the program, then in the installed data folder) and Qt's
// qtbase_<lang>.qm for the standard dialogs, chosen from the user's languages in their order.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QCoreApplication;
class QTranslator;

namespace common {

// common::choose_language (common/core/language_choice.h) over QLocale::uiLanguages()' names
// ("de-AT") and the translations' file name suffixes ("de", "pt_BR").
QString choose_language(const QStringList &preferred, const QStringList &available);

// The languages of the suite's own translations that lie in `folder` (handtools_<lang>.qm).
QStringList translations_in(const QString &folder);

// Installs the translators for QLocale::system().uiLanguages() into `app`; the source texts
// stay where none fits. Returns the language chosen, empty for the source texts.
QString install_translations(QCoreApplication &app);

// The same for one language ("de"), from `folder`; an empty language removes the suite's
// translators. Tests switch languages with it.
bool install_language(QCoreApplication &app, const QString &language, const QString &folder);

// Where the suite's .qm files are: translations/ among data_folders() of the program's folder.
QString translations_folder();
QString translations_folder(const QString &program_folder);

// The suite's translator for the first of the environment's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as QLocale reads them) that `folder` has, loaded without an application:
// for what a program says before Qt is up. Null for the source texts.
std::unique_ptr<QTranslator> environment_translator(const QString &folder);

}
