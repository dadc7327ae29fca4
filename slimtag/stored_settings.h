// SPDX-License-Identifier: MIT
// The compactor's stored settings, read straight from the INI file the settings store writes,
// with the standard library only: the batch command line reads them without loading Qt, and the
// window reads them through the same function, so the two cannot drift apart.
#pragma once

#include "pipeline.h"

#include <string>

namespace slimtag {

// Every key as the window takes it at start-up: a Boolean for the two option pairs, a check box
// ticked at any state but 0; a missing or damaged value reads as the key's default.
struct StoredSettings {
    bool InsertSpace;
    bool ReplaceSource;
    bool Remove2Spaces;
    bool RemoveSpacesBeetweenTags;
    bool RemoveLineBreaks;

    Options options() const;
};

// $XDG_CONFIG_HOME (when set and absolute, else ~/.config) + "/handtools/Slimtag.ini".
std::string settings_file_path();

// A file that is missing or cannot be read gives every default.
StoredSettings read_stored_settings(const std::string &ini_path);

}
