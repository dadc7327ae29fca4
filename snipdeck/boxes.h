// SPDX-License-Identifier: MIT
// What the snippet windows' labels and text boxes share: classic captions that wrap inside
// their place, multi-line boxes that wrap their text, and a box's text as the files and the
// clipboard take it, with CR LF line ends where Qt's multi-line boxes hand back LF only.
#pragma once

#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace snipdeck {

void set_label(QLabel &label, const QString &caption);

// Multi-line, no horizontal scroll bar; Tab moves on to the next control.
void make_multiline(QPlainTextEdit &box, bool vertical_scroll_bar);

QString box_text(const QPlainTextEdit &box);

// UTF-8, as the snippet file's unit takes its texts.
std::string box_utf8(const QPlainTextEdit &box);
std::string box_utf8(const QLineEdit &box);

}
