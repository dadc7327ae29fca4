// SPDX-License-Identifier: MIT
// The clipboard, the main way results leave the tools. On X11 a program's clipboard text dies
// with the program unless a clipboard manager takes it; users close a tool before they paste,
// so the last copied text is handed to a small background program of the suite that serves it
// until another program copies; on Wayland, where the compositor offers data control.
#pragma once

#include <QString>

namespace common {

// Puts the text on the clipboard as plain text, in place of everything it held before.
void copy_text(const QString &text);

// Called once the event loop has ended: when this program still owns the clipboard and no
// clipboard manager will take it over, starts the keeper with the text and waits a moment for
// it to take the clipboard over.
void keep_clipboard_after_exit();

// The keeper program's name, beside the tools in the application folder.
inline constexpr char clipboard_keeper_name[] = "handtools-clipboard";

}
