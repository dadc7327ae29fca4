// SPDX-License-Identifier: MIT
#include "color_table.h"

#include "common/core/files.h"

#include "color_codes.h"

#include "common/core/text_file.h"

#include <algorithm>
#include <optional>

namespace tintwell {

namespace {

    // The fields of a line split at every "=". An empty line has no fields at all, so both its
    // stores are skipped; a line without "=" has a code and no name.
    struct Fields {
        std::optional<std::string> code;
        std::optional<std::string> name;
    };

    Fields fields_of(std::string_view line)
    {
        Fields fields;
        if (line.empty())
            return fields;
        std::size_t first = line.find('=');
        fields.code = "#" + std::string(line.substr(0, first));
        if (first != std::string_view::npos) {
            std::string_view rest = line.substr(first + 1);
            fields.name = std::string(rest.substr(0, rest.find('=')));
        }
        return fields;
    }

    // The table from the decoded text. Only the lines that have a slot are read: lines past
    // 180 are dropped, so a large file costs no more than its bytes.
    ColorTable parse_decoded_table(std::string_view text)
    {
        common::text_file::LineCursor lines(text);
        ColorTable table;
        // A read past the end of the file fails and leaves the line read last, which is stored
        // again.
        std::string_view line;
        for (std::size_t slot = 0; slot < simple_slots; ++slot) {
            if (std::optional<std::string_view> next = lines.next())
                line = *next;
            Fields fields = fields_of(line);
            if (fields.name)
                table.simple_names[slot] = *fields.name;
            if (fields.code)
                table.simple_codes[slot] = *fields.code;
        }
        // Line 17 lands in slot 17.
        for (std::size_t slot = simple_slots + 1; slot < advanced_slots; ++slot) {
            std::optional<std::string_view> next = lines.next();
            if (!next)
                break;
            Fields fields = fields_of(*next);
            if (fields.code)
                table.advanced_codes[slot] = *fields.code;
            if (fields.name)
                table.advanced_names[slot] = *fields.name;
        }
        return table;
    }

}

ColorTable parse_color_table(std::string_view contents)
{
    return parse_decoded_table(common::text_file::decode(contents).text);
}

common::Result<ColorTable> load_color_table(const std::string &path)
{
    std::string contents;
    if (common::Status read = common::files::read_file(path, contents); read.failed())
        return read;
    // Decoded once, in place where it is UTF-8 already.
    return parse_decoded_table(common::text_file::decode(std::move(contents)).text);
}

ChangeHandling::ChangeHandling(const ColorTable &names)
    : table(names)
{
}

void ChangeHandling::run(CodeField &field)
{
    const std::string text = field.text();
    const bool outermost = chain.empty();
    if (outermost)
        chain.push_back(text);
    struct EndOfChain {
        std::vector<std::string> &chain;
        bool outermost;
        ~EndOfChain()
        {
            if (outermost)
                chain.clear();
        }
    } end_of_chain { chain, outermost };

    const bool on = field.replacement_on();
    if (on && field.simple_selected()) {
        for (std::size_t slot = 0; slot < simple_slots; ++slot) {
            if (table.simple_codes[slot] == text) {
                if (replace(field, text, table.simple_names[slot]))
                    return;
                break;
            }
        }
    }
    if (on && field.advanced_selected()) {
        for (std::size_t slot = simple_slots; slot < advanced_slots; ++slot) {
            if (table.advanced_codes[slot] == text) {
                if (replace(field, text, table.advanced_names[slot])) {
                    // The nested runs may have gone on from the name: take what the field shows.
                    show_code_or_name(field, field.text());
                    return;
                }
                break;
            }
        }
    }
    show_code_or_name(field, text);
}

// False when the name is a text that this chain of runs has already shown: replacing it again
// would go round for ever.
bool ChangeHandling::replace(CodeField &field, const std::string &text, const std::string &name)
{
    if (name != text && std::find(chain.begin(), chain.end(), name) != chain.end())
        return false;
    chain.push_back(name);
    field.set_text(name);
    return true;
}

void ChangeHandling::show_code_or_name(CodeField &field, const std::string &text)
{
    if (is_code(text)) {
        if (auto color = color_of_code(text))
            field.set_swatch(*color);
        return;
    }
    // Empty slots hold the empty text, so an empty field would otherwise take the colour of a
    // line that has a code and no name.
    if (text.empty())
        return;
    for (std::size_t slot = 1; slot < advanced_slots; ++slot) {
        if (table.advanced_names[slot] == text) {
            if (auto color = color_of_code(table.advanced_codes[slot]))
                field.set_swatch(*color);
        }
    }
}

}
