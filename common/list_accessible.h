// SPDX-License-Identifier: MIT
// A drop-down list as a screen reader meets it. On Linux the toolkit names a list by its
// current text, so "pt combo box" is heard and never what the list is for; this names it by
// its accessible name, or else by the label that is its buddy, and tells its text as its value.
#pragma once

namespace common {

// Makes every drop-down list speak as above from now on; call it once the application exists.
// Safe to call more than once.
void install_list_accessible();

}
