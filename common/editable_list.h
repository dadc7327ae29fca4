// SPDX-License-Identifier: MIT
// An editable drop-down list as a screen reader meets it. On Linux the toolkit names a list by
// its text and tells of the list when it takes the focus, so "pt combo box" is heard; the line
// box inside is what the user types into, and it carries the name of what the list is for.
#pragma once

class QComboBox;

namespace common {

// Makes the list editable; whenever it takes the focus, a screen reader is told that its line
// box has it. Give the line box the list's accessible name.
void make_editable_list(QComboBox *list);

}
