// SPDX-License-Identifier: MIT
// A top-level window as a screen reader announces it. The toolkit gives a window made of a
// plain widget the role of a filler, a part of a window with nothing to tell, so a screen
// reader says neither that a window came up nor what kind it is; here such a window is a
// frame, or a dialog where it is marked one, as the toolkit reports its own main windows and
// dialogs.
#pragma once

class QWidget;

namespace common {

enum class WindowKind { frame, dialog };

// Makes every plain top-level window speak as above from now on; safe to call more than once.
void install_window_accessible();

// Marks the window as a frame (the default) or a dialog.
void set_window_kind(QWidget &window, WindowKind kind);

}
