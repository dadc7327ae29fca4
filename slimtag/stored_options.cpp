// SPDX-License-Identifier: MIT
#include "stored_options.h"

#include "common/settings_store.h"

namespace slimtag {

Options read_stored_options(const common::SettingsStore &store)
{
    const QString app = QString::fromLatin1(settings_application);
    const QString section = QString::fromLatin1(settings_section);
    Options options;
    options.InsertSpace = store.read_boolean(app, section, QStringLiteral("InsertSpace"), 1);
    options.Remove2Spaces
        = store.read_small_integer(app, section, QStringLiteral("Remove2Spaces"), 1) != 0;
    options.RemoveSpacesBeetweenTags
        = store.read_small_integer(app, section, QStringLiteral("RemoveSpacesBeetweenTags"), 1)
        != 0;
    options.RemoveLineBreaks
        = store.read_small_integer(app, section, QStringLiteral("RemoveLineBreaks"), 1) != 0;
    return options;
}

}
