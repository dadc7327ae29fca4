// SPDX-License-Identifier: MIT
// A settings store in a temporary folder that disappears with the test.
#pragma once

#include "common/settings_store.h"

#include <QTemporaryDir>

namespace common::testing {

struct TempSettings {
    QTemporaryDir folder;
    SettingsStore store { folder.path() };
};

}
