// SPDX-License-Identifier: MIT
#include "snippet_file.h"

#include "common/core/files.h"
#include "common/text_file.h"

#include <optional>

namespace snipdeck {

namespace tf = common::text_file;

namespace {

    constexpr std::string_view separator = "%";

    // The file's lines, read one at a time; past the last one there is nothing.
    class LineReader {
    public:
        explicit LineReader(std::string_view text)
            : lines(tf::split_lines(text))
        {
        }
        std::optional<std::string_view> next()
        {
            if (at == lines.size())
                return std::nullopt;
            return lines[at++];
        }

    private:
        std::vector<std::string_view> lines;
        std::size_t at = 0;
    };

}

Library parse_snippets(std::string_view bytes)
{
    Library library;
    tf::Decoded decoded = tf::decode(bytes);
    LineReader reader(decoded.text);

    // A read past the end of the file ends the load; for a well-formed file that is the normal
    // end, inside the code of the last record.
    std::string last_name = "-";
    while (!last_name.empty()) {
        std::optional<std::string_view> name = reader.next();
        if (!name)
            break;
        last_name = std::string(*name);
        library.names.push_back(last_name);
        library.inside_tags.emplace_back();
        library.comments.emplace_back();
        library.codes.emplace_back();

        std::optional<std::string_view> inside_tag = reader.next();
        if (!inside_tag)
            break;
        library.inside_tags.back() = std::string(*inside_tag);
        std::optional<std::string_view> comment = reader.next();
        if (!comment)
            break;
        library.comments.back() = std::string(*comment);

        std::optional<std::string_view> line;
        while ((line = reader.next()) && *line != separator) {
            library.codes.back() += *line;
            library.codes.back() += "\r\n";
        }
        if (!line)
            break;
        ++library.snippet_no;
    }
    return library;
}

Library load_snippets(const std::string &path, common::Status *status)
{
    std::string bytes;
    common::Status read = common::files::read_file(path, bytes);
    if (status)
        *status = read;
    if (read.failed())
        return {};
    return parse_snippets(bytes);
}

std::string record_to_append(const std::string *existing, const Snippet &snippet)
{
    std::string record;
    tf::Encoding encoding = tf::Encoding::Utf8;
    // The reader takes a file's first line as a name, so the first record of a file gets no
    // separator before it.
    if (existing && !existing->empty()) {
        encoding = tf::decode(*existing).encoding;
        // Glued onto a last line without its line end, the separator would not be seen.
        if (tf::ends_inside_line(*existing))
            record += "\r\n";
        // A file edited by hand may already end with a separator; a second one would be read
        // as the new record's name.
        std::vector<std::string_view> lines = tf::split_lines(*existing);
        if (lines.back() != separator) {
            record += separator;
            record += "\r\n";
        }
    }
    for (const std::string *field :
        { &snippet.name, &snippet.inside_tag, &snippet.comment, &snippet.code }) {
        record += tf::with_crlf(*field);
        record += "\r\n";
    }
    // The line end that closes every text written to a file.
    record += "\r\n";
    return tf::encode(record, encoding);
}

common::Status append_snippet(const std::string &path, const Snippet &snippet)
{
    // The end is read under the same lock as the record is written, so two copies adding at
    // once each see the other's record; a failed write is cut back, leaving no half record.
    return common::files::append_to_file(path, [&](std::string_view existing, bool exists) {
        const std::string bytes(existing);
        return record_to_append(exists ? &bytes : nullptr, snippet);
    });
}

}
