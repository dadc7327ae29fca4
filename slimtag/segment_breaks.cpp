// SPDX-License-Identifier: MIT
#include "segment_breaks.h"

#include "element_tables.h"

#include <array>
#include <cstdint>

namespace slimtag::safe {

namespace {

    // The named references of U+200B in the HTML standard's table (letter case counts).
    constexpr std::array<std::string_view, 5> zero_width_names = { "ZeroWidthSpace",
        "NegativeVeryThinSpace", "NegativeThinSpace", "NegativeMediumSpace", "NegativeThickSpace" };

    Side side_of(char32_t c) { return c == 0x200B ? Side::zero_width : Side::plain; }

    bool is_digit(char c) { return c >= '0' && c <= '9'; }

    int hex_digit(char c)
    {
        if (is_digit(c))
            return c - '0';
        const char lower = static_cast<char>(c | 0x20);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    }

    // A numeric reference's digits ("8203", or "x200B" with its x): its character.
    char32_t numeric_value(std::string_view digits)
    {
        const bool hex = !digits.empty() && (digits[0] | 0x20) == 'x';
        std::uint32_t value = 0;
        for (const char c : digits.substr(hex ? 1 : 0)) {
            value = value * (hex ? 16 : 10)
                + static_cast<std::uint32_t>(hex ? hex_digit(c) : c - '0');
            if (value > 0x10FFFF)
                return 0xFFFD;
        }
        return value;
    }

    // The reference at t[at] ("&" on): its side, and where it ends.
    Side reference_side(std::string_view t, std::size_t at, std::size_t &end)
    {
        std::size_t i = at + 1;
        if (i < t.size() && t[i] == '#') {
            const std::size_t digits = ++i;
            const bool hex = i < t.size() && (t[i] | 0x20) == 'x';
            i += hex;
            while (i < t.size() && (hex ? hex_digit(t[i]) >= 0 : is_digit(t[i])))
                ++i;
            end = i + (i < t.size() && t[i] == ';');
            if (i == digits + hex)
                return Side::plain; // "&#" alone is text
            return side_of(numeric_value(t.substr(digits, i - digits)));
        }
        while (i < t.size() && (is_letter(t[i]) || is_digit(t[i])))
            ++i;
        end = i;
        if (i < t.size() && t[i] == ';') {
            end = i + 1;
            const std::string_view name = t.substr(at + 1, i - at - 1);
            for (const std::string_view zero_width : zero_width_names)
                if (name == zero_width)
                    return Side::zero_width;
        }
        return Side::plain;
    }

    // The UTF-8 character at t[at]: its side (an ill-formed one is plain), and where it ends.
    Side utf8_side(std::string_view t, std::size_t at, std::size_t &end)
    {
        const auto lead = static_cast<unsigned char>(t[at]);
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
        end = at + 1;
        if (length == 1 || at + length > t.size())
            return Side::plain;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(t[at + k]);
            if ((next & 0xC0) != 0x80)
                return Side::plain;
            c = (c << 6) | (next & 0x3Fu);
        }
        end = at + length;
        return side_of(c);
    }

    // How far side_after looks: items, and bytes.
    constexpr int items_ahead = 16;
    constexpr std::size_t bytes_ahead = 4096;

    // The end of the tag at t[at] ("<" and a name), quotes counting only where a value starts,
    // as the pass reads tags; npos where it does not end.
    std::size_t tag_end(std::string_view t, std::size_t at)
    {
        for (std::size_t i = at + 1; i < t.size(); ++i) {
            if (t[i] == '>')
                return i + 1;
            if (t[i] != '=')
                continue;
            i = skip_white(t, i + 1);
            if (i < t.size() && (t[i] == '"' || t[i] == '\'')) {
                i = t.find(t[i], i + 1);
                if (i == std::string_view::npos)
                    return i;
            } else {
                --i;
            }
        }
        return std::string_view::npos;
    }

}

bool break_differs(Side before, Side after)
{
    return before != Side::plain || after != Side::plain;
}

bool zero_width_space_at(std::string_view t, std::size_t at)
{
    const char c = t[at];
    if (c == '&') {
        std::size_t end = 0;
        return reference_side(t, at, end) == Side::zero_width;
    }
    if (c == '<')
        return tag_named_at(t, at, "wbr", false);
    return c == '\xE2' && t.substr(at, 3) == "\xE2\x80\x8B";
}

Side side_of_character_before(std::string_view t, std::size_t from, std::size_t at)
{
    const char last = t[at - 1];
    const auto byte = static_cast<unsigned char>(last);
    if (byte >= 0x80) {
        // Back over continuation bytes to the lead.
        std::size_t lead = at - 1;
        while (lead > from && at - lead < 4 && (static_cast<unsigned char>(t[lead]) & 0xC0) == 0x80)
            --lead;
        std::size_t end = 0;
        const Side side = utf8_side(t, lead, end);
        return end == at ? side : Side::plain;
    }
    // A reference that ends here: "&name;", "&#digits;" or "&#xhex;", the ";" optional after
    // digits.
    if (last != ';' && !is_letter(last) && !is_digit(last))
        return Side::plain;
    std::size_t amp = at - 1;
    while (amp > from && at - amp <= 32 && t[amp] != '&'
        && (is_letter(t[amp]) || is_digit(t[amp]) || t[amp] == '#' || t[amp] == ';'))
        --amp;
    if (t[amp] != '&')
        return Side::plain;
    std::size_t end = 0;
    const Side side = reference_side(t, amp, end);
    return end == at && (last == ';' || t[amp + 1] == '#') ? side : Side::plain;
}

Side side_before(std::string_view t, std::size_t from, std::size_t at, Side left)
{
    while (at > from && (t[at - 1] == '\t' || t[at - 1] == '\f' || t[at - 1] == '\r'))
        --at;
    if (at == from)
        return left;
    if (t[at - 1] == ' ' || t[at - 1] == '\n')
        return Side::unknown;
    return side_of_character_before(t, from, at);
}

Side side_after(std::string_view t, std::size_t at, bool blocks_known, bool *past_end)
{
    const std::size_t limit = at + bytes_ahead;
    // The end of t, reached: the end of the text, or of a window of it.
    const auto end_of_t = [past_end] {
        if (!past_end)
            return Side::plain;
        *past_end = true;
        return Side::unknown;
    };
    for (int item = 0; item < items_ahead && at < limit; ++item) {
        at = skip_white(t, at);
        if (at >= t.size())
            return end_of_t();
        std::size_t end = at;
        if (t[at] == '&' || static_cast<unsigned char>(t[at]) >= 0x80) {
            const Side side = t[at] == '&' ? reference_side(t, at, end) : utf8_side(t, at, end);
            // A reference or a character that a window's end may cut.
            return past_end && (end >= t.size() || at + 4 > t.size()) ? end_of_t() : side;
        }
        if (t[at] != '<')
            return Side::plain;
        if (at + 1 >= t.size())
            return end_of_t();
        const char next = t[at + 1];
        if (t.substr(at, 4) == "<!--") {
            end = t.substr(0, limit).find("-->", at + 4);
            if (end == std::string_view::npos)
                return t.size() <= limit ? end_of_t() : Side::unknown;
            at = end + 3;
            continue;
        }
        if (next == '!' || next == '?') {
            end = t.find('>', at);
            if (end == std::string_view::npos)
                return end_of_t();
            at = end + 1;
            continue;
        }
        const bool closing = next == '/';
        const std::size_t name = at + 1 + closing;
        if (name >= t.size())
            return end_of_t();
        if (!is_letter(t[name]))
            return Side::plain; // a "<" that opens no tag is text
        std::size_t name_stop = name;
        while (name_stop < t.size() && !ends_name(t[name_stop]))
            ++name_stop;
        const std::string_view tag_name = t.substr(name, name_stop - name);
        // Chromium shows a space before <wbr>; the CSS rules would drop it.
        if (!closing && equals_ignoring_ascii_case(tag_name, "wbr"))
            return Side::zero_width;
        const elements::Traits traits = elements::traits_of(
            elements::key_of(tag_name.data(), tag_name.size(), t.size() - name));
        if (traits.kept && !closing)
            return Side::unknown;
        const std::size_t after = tag_end(t, at);
        if (after == std::string_view::npos)
            return end_of_t();
        // A block's tag starts a line, where a line break shows nothing, unless the block may
        // be hidden or laid out inline (then it is looked through, as an inline tag).
        if (traits.block && blocks_known
            && !contains_ignoring_case(t.substr(at, after - at), "hidden")
            && !contains_ignoring_case(t.substr(at, after - at), "style"))
            return Side::plain;
        at = after;
    }
    return Side::unknown;
}

}
