// SPDX-License-Identifier: MIT
// What the snippet windows' labels and text boxes share: classic captions that wrap inside
// their place, multi-line boxes, and a box's text as the
// files and the clipboard take it: raw, with CR LF line ends where Qt's boxes hand back LF.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace snipdeck {

// A caption laid out as the classic form had it: from the top left, wrapped in its place.
void wrap_caption(QLabel &label);

// Multi-line, no horizontal scroll bar; Tab moves on to the next control and Ctrl+Tab types a
// tab. A box that takes whatever code the user types or pastes wraps anywhere: a line without
// spaces (a picture's data: address) takes a word wrap far longer to lay out than its length.
// The browser's boxes show texts cut to the limits below, short enough for a word wrap.
enum class BoxText { Prose, Code };
void make_multiline(QPlainTextEdit &box, bool vertical_scroll_bar, BoxText kind = BoxText::Prose);

// The most characters of one line, and of the whole text, that a box shows of a text from the
// library; a longer text is shown cut, with a note of what was left out, and the box is
// read-only so that nothing typed is lost to the cut. The text itself stays whole where it is
// copied from.
inline constexpr qsizetype shown_line_limit = 10000;
inline constexpr qsizetype shown_text_limit = 1000000;

// Shows the text (UTF-8); true when it shows it whole.
bool show_text(QPlainTextEdit &box, std::string_view utf8);

// UTF-8, as the snippet file's unit takes its texts.
std::string box_utf8(const QPlainTextEdit &box);
std::string box_utf8(const QLineEdit &box);

}
