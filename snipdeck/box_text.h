// SPDX-License-Identifier: MIT
// What a text box gives the files and the clipboard: its text with CR LF line ends, where Qt's
// multi-line boxes hand back LF only.
#pragma once

#include <QString>
#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace snipdeck {

QString box_text(const QPlainTextEdit &box);

// UTF-8, as the snippet file's unit takes its texts.
std::string box_utf8(const QPlainTextEdit &box);
std::string box_utf8(const QLineEdit &box);

}
