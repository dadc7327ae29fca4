// SPDX-License-Identifier: MIT
// An editable drop-down list as a screen reader meets it: named by what it is for, its text
// told as its value (list_accessible.h), the line box inside being what the user types into.
#pragma once

class QComboBox;

namespace common {

// Makes the list editable. Give the line box the list's accessible name too.
void make_editable_list(QComboBox *list);

}
