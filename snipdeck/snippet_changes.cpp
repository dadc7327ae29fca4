// SPDX-License-Identifier: MIT
#include "snippet_file.h"

#include "snippet_records.h"

#include "common/core/files.h"
#include "common/core/text_file.h"

#include <filesystem>

namespace snipdeck {

namespace tf = common::text_file;

namespace {

    // Every line end of a text (CR LF or LF; a lone CR is a character) as `line_end`.
    std::string with_line_ends(std::string_view text, std::string_view line_end)
    {
        std::string out;
        out.reserve(text.size());
        for (std::string_view line : tf::split_lines(text)) {
            out += line;
            out += line_end;
        }
        // split_lines starts no line after a final line end; the caller decides on the last.
        if (!out.empty() && !text.empty() && text.back() != '\n')
            out.resize(out.size() - line_end.size());
        return out;
    }

    // The line end that follows the first line starting at `from`; none: none there.
    std::string_view line_end_at(std::string_view bytes, std::size_t from)
    {
        std::size_t lf = bytes.find('\n', from);
        if (lf == std::string_view::npos)
            return {};
        // Only the one CR of a CR LF belongs to the line end.
        return lf > from && bytes[lf - 1] == '\r' ? "\r\n" : "\n";
    }

    // The bytes of a record after its separator, in the layout the appender writes.
    std::string appended_record(const Snippet &snippet)
    {
        std::string record;
        for (const std::string *field :
            { &snippet.name, &snippet.inside_tag, &snippet.comment, &snippet.code }) {
            record += tf::with_crlf(*field);
            record += "\r\n";
        }
        // The line end that closes every text written to a file.
        record += "\r\n";
        return record;
    }

    // The text that `bytes` reads as, written in `encoding` and read back: in Latin-1, the
    // characters that it cannot hold come back as their character references.
    std::string as_written(std::string_view utf8, tf::Encoding encoding)
    {
        return encoding == tf::Encoding::Utf8 ? std::string(utf8)
                                              : tf::latin1_to_utf8(tf::encode(utf8, encoding));
    }

    bool same_record(const Library &a, std::size_t i, const Library &b, std::size_t k)
    {
        return a.names[i] == b.names[k] && inside_tag_at(a, i) == inside_tag_at(b, k)
            && comment_at(a, i) == comment_at(b, k) && code_at(a, i) == code_at(b, k);
    }

    std::size_t lines_in(std::string_view span) { return tf::split_lines(span).size(); }

    const std::string not_read_back
        = "it does not read back as changed (it may have been changed at the same time)";
    const std::string stopped_by_nameless
        = "a snippet without a name stops the reading of the library, so nothing added after "
          "it would be listed; give it a name with Edit... first";

    // Reads the file back: its records must be the old ones with the change made.
    common::Status check_read_back(
        const std::string &path, const Library &before, const Change &change)
    {
        std::string back;
        common::Status read = common::files::read_file(path, back);
        if (read.failed())
            return read;
        if (!reads_back_as(before, change, parse_snippets(back)))
            return common::Status::refusal(path, not_read_back);
        return common::Status::success();
    }

    // The change, made only when the result reads as it should, and read back once made.
    common::Status write_change(const std::string &path, const Library &before,
        const Change &change, const std::string &bytes)
    {
        if (!reads_back_as(before, change, parse_snippets(bytes)))
            return common::Status::refusal(path, stopped_by_nameless);
        common::Status written = common::files::replace_file(path, bytes);
        if (written.failed())
            return written;
        return check_read_back(path, before, change);
    }

    // The first change: the user's file (and folder) made from the starter with the change in
    // it, locked from before it has its name until it is read back. Where another copy of the
    // tool made the user's file meanwhile, that file stays and `made` is false: the change is
    // then to be made in it, under its lock, as every later change is.
    common::Status make_user_file(const std::string &path, const Library &before,
        const Change &change, const std::string &bytes, bool &made)
    {
        made = false;
        if (!reads_back_as(before, change, parse_snippets(bytes)))
            return common::Status::refusal(path, stopped_by_nameless);
        std::error_code error;
        std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error)
            return common::Status::failure(folder.string(), error.value());
        return common::files::create_file(
            path, bytes, made, [&] { return check_read_back(path, before, change); });
    }

    // The starter's bytes, and whether there is a starter; one that is there but cannot be read
    // is a failure, not an empty library.
    common::Status read_starter(const LibraryFiles &files, std::string &bytes, bool &exists)
    {
        std::error_code error;
        exists = std::filesystem::exists(files.starter, error);
        if (!exists) {
            bytes.clear();
            return common::Status::success();
        }
        return common::files::read_file(files.starter, bytes);
    }

    // The bytes of the library `bytes` with the record at `position`, which must still be
    // `shown`, replaced by `snippet` (none: removed); `inserted` holds the new record's text.
    common::Status changed_library(const std::string &path, const std::string &bytes,
        std::size_t position, const Snippet &shown, const Snippet *snippet, Library &before,
        std::string &after, std::string &inserted)
    {
        before = parse_snippets(bytes);
        if (position >= before.names.size() || snippet_at(before, position) != shown)
            return common::Status::refusal(path,
                "the library has changed since it was read (closing the add dialog, or "
                "starting snipdeck again, reads it anew)");
        after = with_record_changed(bytes, before, position, snippet);
        inserted.clear();
        if (snippet) {
            std::size_t begin = before.places[position].begin;
            std::size_t end = after.size() - (bytes.size() - before.places[position].end);
            inserted = text_of(std::string_view(after).substr(begin, end - begin), before.encoding);
        }
        return common::Status::success();
    }

}

std::string record_to_append(const std::string *existing, const Snippet &snippet)
{
    std::string record;
    tf::Encoding encoding = tf::Encoding::Utf8;
    // The reader takes a file's first line as a name, so the first record of a file gets no
    // separator before it.
    if (existing && !existing->empty()) {
        Library library = parse_snippets(*existing);
        encoding = library.encoding;
        // Glued onto a last line without its line end, the separator would not be seen.
        if (tf::ends_inside_line(*existing))
            record += "\r\n";
        // A last record cut short would take the separator for its inside tag or comment.
        if (!library.places.empty() && library.places.back().end == existing->size()) {
            std::size_t had
                = lines_in(std::string_view(*existing).substr(library.places.back().begin));
            for (; had < 3; ++had)
                record += "\r\n";
        }
        // A file edited by hand may already end with a separator; a second one would be read
        // as the new record's name.
        std::vector<std::string_view> lines = tf::split_lines(*existing);
        if (lines.back() != separator) {
            record += separator;
            record += "\r\n";
        }
    }
    record += appended_record(snippet);
    return tf::encode(record, encoding);
}

bool reads_back_as(const Library &before, const Change &change, const Library &after)
{
    if (change.position + change.changed > before.names.size())
        return false;
    Library inserted = parse_in(change.inserted, tf::Encoding::Utf8);
    std::size_t expected = before.names.size() - change.changed + inserted.names.size();
    if (after.names.size() < expected)
        return false;
    std::size_t k = 0;
    for (std::size_t i = 0; i < change.position; ++i, ++k) {
        if (!same_record(before, i, after, k))
            return false;
    }
    for (std::size_t i = 0; i < inserted.names.size(); ++i, ++k) {
        if (!same_record(inserted, i, after, k))
            return false;
    }
    for (std::size_t i = change.position + change.changed; i < before.names.size(); ++i, ++k) {
        if (!same_record(before, i, after, k))
            return false;
    }
    return true;
}

common::Status append_snippet(const std::string &path, const Snippet &snippet)
{
    // The end is read under the same lock as the record is written, so two copies adding at
    // once each see the other's record; a failed write is cut back, leaving no half record.
    Library before;
    Change change;
    std::string added;
    bool listed = true;
    common::Status appended
        = common::files::append_to_file(path, [&](std::string_view existing, bool exists) {
              const std::string bytes(existing);
              std::string record = record_to_append(exists ? &bytes : nullptr, snippet);
              before = parse_snippets(bytes);
              added = as_written(appended_record(snippet), before.encoding);
              change = { before.names.size(), 0, added };
              // A record that would not be listed is not written.
              listed = reads_back_as(before, change, parse_snippets(bytes + record));
              return listed ? record : std::string();
          });
    if (appended.failed())
        return appended;
    if (!listed)
        return common::Status::refusal(path, stopped_by_nameless);
    return check_read_back(path, before, change);
}

std::string with_record_changed(
    std::string_view bytes, const Library &library, std::size_t position, const Snippet *snippet)
{
    const Place &place = library.places[position];
    std::string out(bytes.substr(0, place.begin));
    if (snippet) {
        std::string_view line_end = line_end_at(bytes, place.begin);
        if (line_end.empty())
            line_end = line_end_at(bytes, 0);
        if (line_end.empty())
            line_end = "\r\n";
        std::string record;
        for (const std::string *field :
            { &snippet->name, &snippet->inside_tag, &snippet->comment }) {
            record += with_line_ends(*field, line_end);
            record += line_end;
        }
        record += with_line_ends(snippet->code, line_end);
        if (!snippet->code.empty() && snippet->code.back() != '\n')
            record += line_end;
        out += tf::encode(record, library.encoding);
        out += bytes.substr(place.end);
        return out;
    }
    if (place.end < bytes.size()) {
        // The record and the separator after it.
        std::size_t lf = bytes.find('\n', place.end);
        out += bytes.substr(lf == std::string_view::npos ? bytes.size() : lf + 1);
    } else if (position > 0) {
        // The last record and the separator before it, which no record follows now.
        std::size_t separator_end = place.begin - 1;
        std::size_t separator_start = bytes.rfind('\n', separator_end - 1);
        out.resize(separator_start == std::string_view::npos ? 0 : separator_start + 1);
    }
    return out;
}

const std::string &LibraryFiles::current() const
{
    std::error_code error;
    return std::filesystem::exists(user, error) ? user : starter;
}

common::Status add_snippet(const LibraryFiles &files, const Snippet &snippet)
{
    std::error_code error;
    if (!std::filesystem::exists(files.user, error)) {
        // The user's own file begins as the starter with the new record.
        std::string bytes;
        bool has_starter = false;
        if (common::Status read = read_starter(files, bytes, has_starter); read.failed())
            return read;
        Library before = parse_snippets(bytes);
        bytes += record_to_append(has_starter ? &bytes : nullptr, snippet);
        std::string added = as_written(appended_record(snippet), before.encoding);
        bool made = false;
        common::Status status
            = make_user_file(files.user, before, { before.names.size(), 0, added }, bytes, made);
        if (status.failed() || made)
            return status;
    }
    return append_snippet(files.user, snippet);
}

common::Status change_snippet(
    const LibraryFiles &files, std::size_t position, const Snippet &shown, const Snippet *snippet)
{
    Library before;
    std::string after, inserted;
    std::error_code error;
    if (!std::filesystem::exists(files.user, error)) {
        std::string bytes;
        bool has_starter = false;
        if (common::Status read = read_starter(files, bytes, has_starter); read.failed())
            return read;
        common::Status changed = changed_library(
            files.starter, bytes, position, shown, snippet, before, after, inserted);
        if (changed.failed())
            return changed;
        bool made = false;
        common::Status status
            = make_user_file(files.user, before, { position, 1, inserted }, after, made);
        if (status.failed() || made)
            return status;
    }
    // Read and replaced under the lock an Add takes, so an Add from another copy at the same
    // moment lands in the new file instead of the one replaced.
    return common::files::while_locked(files.user, [&]() -> common::Status {
        std::string bytes;
        common::Status read = common::files::read_file(files.user, bytes);
        if (read.failed())
            return read;
        common::Status changed
            = changed_library(files.user, bytes, position, shown, snippet, before, after, inserted);
        if (changed.failed())
            return changed;
        return write_change(files.user, before, { position, 1, inserted }, after);
    });
}

}
