// SPDX-License-Identifier: MIT
// The snippet library's file, codes.txt: records of a name, an inside tag, a comment and code
// lines, each record after the first preceded by a line that holds exactly "%". The reader keeps
// the file's own stopping rules; the appender adds one record at the end; an edit or a delete
// rewrites the file whole with every other byte kept. Every change is read back before it counts
// as made. Standard library only.
#pragma once

#include "common/core/result.h"
#include "common/core/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace snipdeck {

// Where a listed record lies in the file's bytes: from the start of its name line up to the
// start of the separator line that ends it, or to the end of the file.
struct Place {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// A field of a record in the library's text: `size` bytes from `begin`.
struct Span {
    std::size_t begin = 0;
    std::size_t size = 0;
};

// Where the fields other than the name lie in the library's text. The code is the text of its
// lines, from the start of the first up to the start of the separator line (or the end).
struct Fields {
    Span inside_tag;
    Span comment;
    Span code;
};

// The library in memory. List position p holds the name of record p + 1; the tables are indexed
// the same way, so every listed name has its record, also one cut short by the end of the file.
// Texts are UTF-8. The file's text is held once, and the other fields are read from it, so a
// large library costs about its size and not a copy per field.
struct Library {
    std::vector<std::string> names;
    std::vector<Fields> fields;
    // The file's text in UTF-8: for a UTF-8 file its bytes as they are.
    std::string text;
    // The number of the record being read: after a load, the separators read plus 1.
    std::int32_t snippet_no = 1;
    std::vector<Place> places;
    common::text_file::Encoding encoding = common::text_file::Encoding::Utf8;
};

// The fields of the record at a list position.
std::string_view inside_tag_at(const Library &library, std::size_t position);
std::string_view comment_at(const Library &library, std::size_t position);
// Its code: its lines, each followed by CR LF, whatever line ends the file has.
std::string code_at(const Library &library, std::size_t position);
// The same lines with the line ends the file gives them: what a search of one line's text reads.
std::string_view code_lines_at(const Library &library, std::size_t position);

// The library held by the bytes of a codes.txt file (UTF-8, or Latin-1 when the bytes are not
// valid UTF-8; CR LF or LF line ends). Bytes handed over are kept as the text where they are
// UTF-8, not copied.
Library parse_snippets(std::string_view bytes);
Library parse_snippets(std::string &&bytes);

// The library of a codes.txt file, or why it was not read.
common::Result<Library> load_snippets(const std::string &path);

struct Snippet {
    std::string name;
    std::string inside_tag;
    std::string comment;
    std::string code;
    bool operator==(const Snippet &) const = default;
};

// The record at a list position, as read.
Snippet snippet_at(const Library &library, std::size_t position);

// The bytes that add the record to a file that holds `existing` (none: no file). A file with
// records gets the separator first, unless its last line is one; its last line gets its line
// end when it lacks one, and a last record cut short gets the inside tag and comment lines it
// lacks (empty, as they were read), so the separator is not taken for one of them. The text
// keeps the file's encoding.
std::string record_to_append(const std::string *existing, const Snippet &snippet);

// Whether `after` reads as the records of `before` (those that `changed` names, at `position`,
// replaced by the records that `inserted` reads as on its own; none inserted: removed),
// followed by whatever records come after them.
struct Change {
    std::size_t position = 0;
    std::size_t changed = 0; // records of `before` replaced: 0 for an append, 1 otherwise
    std::string_view inserted; // the bytes of the new records, without a leading separator
};
bool reads_back_as(const Library &before, const Change &change, const Library &after);

// Appends the record under a lock (on a failure the file keeps its old bytes), and reads the file
// back: the old records and the new one must be read from it.
common::Status append_snippet(const std::string &path, const Snippet &snippet);

// The bytes of the file with the record at `position` replaced by `snippet`, or removed (none).
// The other bytes stay as they were; the new record takes the file's encoding and the line ends
// of the record it replaces. A code text that does not end with a line end gets one, so a code
// shown and saved unchanged reads back the same.
std::string with_record_changed(
    std::string_view bytes, const Library &library, std::size_t position, const Snippet *snippet);

// The library as a user has it: the user's own file once it exists, else the shipped starter.
// The first change creates the user's file from the starter.
struct LibraryFiles {
    std::string user;
    std::string starter;
    // The file that is read.
    const std::string &current() const;
};

// Adds the record to the user's library (made from the starter first when there is none).
common::Status add_snippet(const LibraryFiles &files, const Snippet &snippet);

// Replaces (or, with none, removes) the record at `position`, which must still be `shown`: a
// file changed since it was read is not rewritten. The whole file is replaced safely (written
// beside it, synced, renamed over it), and read back.
common::Status change_snippet(
    const LibraryFiles &files, std::size_t position, const Snippet &shown, const Snippet *snippet);

}
