// SPDX-License-Identifier: MIT
// A settings key with its address and default. Each tool lists its keys in one constexpr table
// of these, and reads and writes only through it, so a name or a default is written once.
// Standard library only: the compactor's batch command line reads the same keys without Qt.
#pragma once

namespace common {

struct SettingKey {
    const char *application;
    const char *section;
    const char *key;
    // A key that was never written reads back as the decimal text of this.
    int default_value;
};

}
