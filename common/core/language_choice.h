// SPDX-License-Identifier: MIT
// Which of the suite's translations a program speaks, by one rule for the windows (from Qt's
// list of the user's languages) and for slimtag's Qt-free command line (from the environment).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace common {

// The first of `preferred` ("de-AT", "de_AT.UTF-8", "ru") that `available` holds ("de",
// "pt_BR"), tried as it stands and then without its region. English, or the C locale, ends the
// search with no translation: it is the source language, and a user who puts it before German
// wants it. Empty: the source texts.
std::string choose_language(
    const std::vector<std::string> &preferred, const std::vector<std::string> &available);

// Whether the locale of messages (the first of LC_ALL, LC_MESSAGES and LANG that is set) is
// the plain C or POSIX locale: as in gettext, that asks for the source texts, whatever LANGUAGE
// lists (a desktop session sets LANGUAGE; `LC_ALL=C tool` is how a script asks for English).
// C.UTF-8 is a locale of its own, and LANGUAGE counts with it.
bool messages_locale_is_c();

// The user's languages as the environment gives them, in the order gettext and Qt read them:
// each of LANGUAGE's colon-separated list, then LC_ALL, LC_MESSAGES and LANG; only "C" where
// messages_locale_is_c().
std::vector<std::string> environment_languages();

}
