// SPDX-License-Identifier: MIT
#include "color_table.h"

#include "color_codes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace tintwell {

namespace {

bool valid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        if (extra >= 2) {
            auto next = static_cast<unsigned char>(text[i + 1]);
            // Overlong forms, surrogates and code points past U+10FFFF.
            if ((c == 0xE0 && next < 0xA0) || (c == 0xED && next > 0x9F)
                || (c == 0xF0 && next < 0x90) || (c == 0xF4 && next > 0x8F))
                return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string latin1_to_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Line ends are CR LF, or LF in a file edited here; a last line may lack its line end.
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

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

}

ColorTable parse_color_table(std::string_view contents)
{
    std::string text;
    if (valid_utf8(contents)) {
        // A byte order mark from an editor would otherwise become part of the first code.
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        if (contents.substr(0, bom.size()) == bom)
            contents.remove_prefix(bom.size());
        text = std::string(contents);
    } else {
        text = latin1_to_utf8(contents);
    }
    std::vector<std::string_view> lines = split_lines(text);

    ColorTable table;
    std::size_t next = 0;
    // A read past the end of the file fails and leaves the line read last, which is stored again.
    std::string_view line;
    for (std::size_t slot = 0; slot < simple_slots; ++slot) {
        if (next < lines.size())
            line = lines[next++];
        Fields fields = fields_of(line);
        if (fields.name)
            table.simple_names[slot] = *fields.name;
        if (fields.code)
            table.simple_codes[slot] = *fields.code;
    }
    // Line 17 lands in slot 17; lines past 180 have no slot and are dropped.
    for (std::size_t slot = simple_slots + 1; next < lines.size(); ++slot) {
        line = lines[next++];
        if (slot >= advanced_slots)
            continue;
        Fields fields = fields_of(line);
        if (fields.code)
            table.advanced_codes[slot] = *fields.code;
        if (fields.name)
            table.advanced_names[slot] = *fields.name;
    }
    return table;
}

ColorTable load_color_table(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return {};
    return parse_color_table(contents);
}

ChangeHandling::ChangeHandling(const ColorTable &table)
    : table(table)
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
