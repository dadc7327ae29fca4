// SPDX-License-Identifier: MIT
// The rules of the suite's text files, in one place: data files are read as UTF-8 when they are
// valid UTF-8 and as Latin-1 otherwise; CR LF and LF end a line (a CR directly before CR LF
// belongs to the line, and a lone CR is an ordinary character); every text written ends its
// lines with CR LF; an append keeps the file's own encoding. Standard library only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common::text_file {

enum class Encoding { Utf8, Latin1 };

struct Decoded {
    std::string text; // UTF-8, without a byte order mark
    Encoding encoding = Encoding::Utf8;
};

// An editor's mark at the start of a UTF-8 file; not part of the text.
inline constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The file's bytes as UTF-8 text. An empty file counts as UTF-8, the encoding of a new file.
Decoded decode(std::string_view bytes);

// Bytes of a Latin-1 file as UTF-8: each byte is the code point of its value.
std::string latin1_to_utf8(std::string_view bytes);

// The lines of a text. A line end at the very end starts no further line, so "a\r\nb\r\n" and
// "a\nb" both give { "a", "b" } and the empty text gives none.
std::vector<std::string_view> split_lines(std::string_view text);

// The same lines one at a time, for a reader that must not hold a view of every line of a large
// file at once.
class LineCursor {
public:
    explicit LineCursor(std::string_view text)
        : rest(text)
    {
    }
    // The next line; nothing past the last.
    std::optional<std::string_view> next();
    // Where the line that next() gives next starts; past the last line, the text's end.
    const char *next_start() const { return rest.data(); }
    bool at_end() const { return rest.empty(); }

private:
    std::string_view rest;
};

// True when the bytes end inside a line: not empty, and the last byte is no LF. An append must
// then end that line first, or its first line is glued onto the file's last.
bool ends_inside_line(std::string_view bytes);

// Each LF that no CR precedes becomes CR LF: a multi-line box's text as the files want it.
std::string with_crlf(std::string_view text);

// Lines joined by CR LF, with none after the last.
std::string join_crlf(const std::vector<std::string> &lines);

// UTF-8 text in the given encoding. In Latin-1 a character that Latin-1 cannot hold becomes a
// numeric character reference ("&#8364;"), which a page takes as the same character.
std::string encode(std::string_view utf8, Encoding encoding);

// The file's bytes, read as the file layer reads a data file (a regular file, up to
// files::data_file_limit); nothing when it is missing, unreadable, not a regular file or too
// large. Use common::files::read_file where the reason is shown.
std::optional<std::string> read_bytes(const std::string &path);

// The same decoding as decode(), taking the bytes over: valid UTF-8 is not copied.
Decoded decode(std::string &&bytes);

}
