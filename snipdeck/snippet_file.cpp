// SPDX-License-Identifier: MIT
#include "snippet_file.h"

#include "snippet_records.h"

#include "common/core/files.h"
#include "common/core/text_file.h"
#include "common/core/utf8.h"

#include <optional>

namespace snipdeck {

namespace tf = common::text_file;

namespace {

    // The file's lines, read one at a time; past the last one there is nothing. The raw lines
    // give the places in the file's bytes; the text lines (the same lines, decoded) the fields.
    // Line ends are ASCII bytes in both encodings, so both split alike.
    class LineReader {
    public:
        LineReader(std::string_view raw, std::string_view text)
            : raw_lines(raw)
            , text_lines(text)
        {
        }
        std::optional<std::string_view> next()
        {
            raw_lines.next();
            return text_lines.next();
        }
        // Where the line that `next` gives next starts, in the raw bytes and in the text; past
        // the last line, at their ends.
        const char *raw_start() const { return raw_lines.next_start(); }
        const char *text_start() const { return text_lines.next_start(); }

    private:
        tf::LineCursor raw_lines;
        tf::LineCursor text_lines;
    };

    // Reads the records of `bytes` into the library, whose text holds them decoded: the bytes
    // themselves for UTF-8, where `skip` passes over a byte order mark. Places are offsets in
    // the bytes, fields offsets in the text.
    void read_records(Library &library, std::string_view bytes, std::size_t skip)
    {
        const std::string_view text = std::string_view(library.text).substr(skip);
        // One record more than there are separators, at most: the tables never grow past it.
        std::size_t records = 1;
        for (tf::LineCursor lines(text); std::optional<std::string_view> line = lines.next();)
            records += *line == separator;
        library.names.reserve(records);
        library.fields.reserve(records);
        library.places.reserve(records);
        LineReader reader(bytes.substr(skip), text);
        auto place = [&](const char *at) { return std::size_t(at - bytes.data()); };
        auto offset = [&](const char *at) { return std::size_t(at - library.text.data()); };
        auto span = [&](const char *begin, const char *end) {
            return Span { offset(begin), std::size_t(end - begin) };
        };

        // A read past the end of the file ends the load; for a well-formed file that is the
        // normal end, inside the code of the last record.
        bool named = true;
        while (named) {
            const char *begin = reader.raw_start();
            std::optional<std::string_view> name = reader.next();
            if (!name)
                break;
            named = !name->empty();
            library.names.emplace_back(*name);
            library.fields.emplace_back();
            library.places.push_back({ place(begin), bytes.size() });
            Fields &fields = library.fields.back();

            std::optional<std::string_view> inside_tag = reader.next();
            if (!inside_tag)
                break;
            fields.inside_tag = span(inside_tag->data(), inside_tag->data() + inside_tag->size());
            std::optional<std::string_view> comment = reader.next();
            if (!comment)
                break;
            fields.comment = span(comment->data(), comment->data() + comment->size());

            // The code runs up to the separator line, or to the end of the file.
            const char *code = reader.text_start();
            std::optional<std::string_view> line;
            const char *line_raw = reader.raw_start();
            const char *line_text = code;
            while ((line = reader.next()) && *line != separator) {
                line_raw = reader.raw_start();
                line_text = reader.text_start();
            }
            fields.code = span(code, line ? line_text : reader.text_start());
            if (!line)
                break;
            library.places.back().end = place(line_raw);
            ++library.snippet_no;
        }
    }

    // Bytes in UTF-8 without the byte order mark an editor may put first, which would otherwise
    // become part of the first line.
    std::string_view without_mark(std::string_view bytes)
    {
        if (bytes.substr(0, tf::byte_order_mark.size()) == tf::byte_order_mark)
            bytes.remove_prefix(tf::byte_order_mark.size());
        return bytes;
    }

    tf::Encoding encoding_of(std::string_view bytes)
    {
        return common::utf8::valid(bytes) ? tf::Encoding::Utf8 : tf::Encoding::Latin1;
    }

}

// The text of bytes in a known encoding.
std::string text_of(std::string_view bytes, tf::Encoding encoding)
{
    return encoding == tf::Encoding::Latin1 ? tf::latin1_to_utf8(bytes)
                                            : std::string(without_mark(bytes));
}

// The library of the bytes; `owned`, when given, holds them and is taken over as the text
// where they are UTF-8.
Library parse_in(std::string_view bytes, tf::Encoding encoding, std::string *owned)
{
    Library library;
    library.encoding = encoding;
    if (encoding == tf::Encoding::Latin1) {
        library.text = tf::latin1_to_utf8(bytes);
        read_records(library, bytes, 0);
    } else {
        library.text = owned ? std::move(*owned) : std::string(bytes);
        const std::size_t mark = library.text.size() - without_mark(library.text).size();
        read_records(library, library.text, mark);
    }
    return library;
}

Library parse_snippets(std::string_view bytes) { return parse_in(bytes, encoding_of(bytes)); }

Library parse_snippets(std::string &&bytes) { return parse_in(bytes, encoding_of(bytes), &bytes); }

std::string_view inside_tag_at(const Library &library, std::size_t position)
{
    const Span &span = library.fields[position].inside_tag;
    return std::string_view(library.text).substr(span.begin, span.size);
}

std::string_view comment_at(const Library &library, std::size_t position)
{
    const Span &span = library.fields[position].comment;
    return std::string_view(library.text).substr(span.begin, span.size);
}

std::string_view code_lines_at(const Library &library, std::size_t position)
{
    const Span &span = library.fields[position].code;
    return std::string_view(library.text).substr(span.begin, span.size);
}

std::string code_at(const Library &library, std::size_t position)
{
    const std::string_view lines_text = code_lines_at(library, position);
    std::string code;
    code.reserve(lines_text.size() + lines_text.size() / 16);
    tf::LineCursor lines(lines_text);
    while (std::optional<std::string_view> line = lines.next()) {
        code += *line;
        code += "\r\n";
    }
    return code;
}

common::Result<Library> load_snippets(const std::string &path)
{
    std::string bytes;
    if (common::Status read = common::files::read_file(path, bytes); read.failed())
        return read;
    return parse_snippets(std::move(bytes));
}

Snippet snippet_at(const Library &library, std::size_t position)
{
    return { library.names[position], std::string(inside_tag_at(library, position)),
        std::string(comment_at(library, position)), code_at(library, position) };
}

}
