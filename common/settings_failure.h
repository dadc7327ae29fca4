// SPDX-License-Identifier: MIT
// Tells the user once, in a tool's own words, that its settings were not kept (a full disk, a
// configuration folder that takes no file), instead of losing them without a word.
#pragma once

#include <QString>

namespace common {

class MessageBackend;
class SettingsStore;

// `what` says what was lost, as the tool puts it ("The place of the bar was not saved.").
void report_settings_failures(
    SettingsStore &settings, MessageBackend &messages, QString tool_title, QString what);

}
