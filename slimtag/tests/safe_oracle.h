// SPDX-License-Identifier: MIT
// The rules of slimtag --safe written the plain way, for the tests and the fuzzer to compare
// the real pass with: the text cut into items first, each run of white space compacted by
// replacing until nothing changes, and the neighbours of each space between tags searched
// item by item. Slow on purpose; never used by the program. What the page's styles say
// (safe_pass_styles.h) is taken from the program: it has tests of its own.
#pragma once

#include "slimtag/element_tables.h"
#include "slimtag/pipeline.h"
#include "slimtag/safe_pass.h"
#include "slimtag/safe_pass_styles.h"
#include "slimtag/segment_breaks.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace slimtag::safe_oracle {

inline std::string lowered(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return text;
}

template <std::size_t size>
bool listed(const std::string &name, const std::string_view (&table)[size])
{
    return std::find(std::begin(table), std::end(table), lowered(name)) != std::end(table);
}

inline bool white(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f'; }

inline std::string replace_until_unchanged(
    std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at; (at = text.find(from)) != std::string::npos;)
        text.replace(at, from.size(), to);
    return text;
}

// Line breaks to spaces, then every run of spaces to one.
inline std::string compacted(std::string text)
{
    text = replace_until_unchanged(text, "\r\n", " ");
    text = replace_until_unchanged(text, "\n", " ");
    return replace_until_unchanged(text, "  ", " ");
}

enum class Look { block, content, through };

struct Piece {
    std::string text;
    bool compact; // white space in it is compacted
    bool white; // white space only, between items
    Look look;
    bool in_text = false; // text between tags, not a tag's inside
    std::size_t at = 0; // of text: where it starts in the page
    safe::Side left = safe::Side::plain; // of text: the side of what comes before it
};

// A tag's text cut into pieces: quoted attribute values apart from the rest.
// The tag's name (up to white space, "/" or ">") is taken as it is, "=" and quotes included.
inline void add_tag(
    std::vector<Piece> &pieces, const std::string &tag, std::size_t name_end, Look look)
{
    std::string rest = tag.substr(0, name_end);
    for (std::size_t k = name_end; k < tag.size(); ++k) {
        if (tag[k] == '=') {
            rest += '=';
            std::size_t v = k + 1;
            while (v < tag.size() && white(tag[v]))
                rest += tag[v++];
            if (v < tag.size() && (tag[v] == '"' || tag[v] == '\'')) {
                std::size_t close = tag.find(tag[v], v + 1);
                close = close == std::string::npos ? tag.size() : close + 1;
                pieces.push_back({ rest, true, false, look });
                pieces.push_back({ tag.substr(v, close - v), false, false, look });
                rest.clear();
                k = close - 1;
            } else {
                // An unquoted value: to white space or the end; a quote in it is part of it.
                std::size_t value_end = v;
                while (value_end < tag.size() && !white(tag[value_end]) && tag[value_end] != '>')
                    ++value_end;
                rest += tag.substr(v, value_end - v);
                k = value_end - 1;
            }
        } else {
            rest += tag[k];
        }
    }
    pieces.push_back({ rest, true, false, look });
}

// An attribute's name as the browser reads it: a "/" ends the name before it.
inline std::string attribute_name(const std::string &written)
{
    const std::size_t slash = written.rfind('/');
    return lowered(slash == std::string::npos ? written : written.substr(slash + 1));
}

// A quoted value without its quotes.
inline std::string unquoted(const std::string &value)
{
    if (value.empty() || (value[0] != '"' && value[0] != '\''))
        return value;
    const bool closed = value.size() > 1 && value.back() == value[0];
    return value.substr(1, value.size() - 1 - closed);
}

inline std::vector<Piece> pieces_of(const std::string &t, const safe::PageStyles &styles)
{
    const std::string low = lowered(t);
    std::vector<Piece> pieces;
    std::vector<std::pair<std::string, int>> hiders;
    // The side of the last character shown, for a line break at the start of text: tags,
    // comments and white space are looked through, but for a block's, where the page decides
    // them, <wbr>'s and an element's kept whole that may be inline.
    safe::Side left = safe::Side::plain;
    std::size_t i = 0;
    auto rest_from = [&](std::size_t from, const std::string &needle, std::size_t extra) {
        const std::size_t at = t.find(needle, from);
        return at == std::string::npos ? t.size() : at + extra;
    };
    while (i < t.size()) {
        if (low.compare(i, 4, "<!--") == 0) {
            std::size_t end = low.compare(i + 4, 1, ">") == 0 ? i + 5
                : low.compare(i + 4, 2, "->") == 0            ? i + 6
                                                              : rest_from(i + 4, "-->", 3);
            pieces.push_back({ t.substr(i, end - i), false, false, Look::through });
            i = end;
            continue;
        }
        if (t.compare(i, 2, "<!") == 0 || t.compare(i, 2, "<?") == 0) {
            const std::size_t end = rest_from(i, ">", 1);
            pieces.push_back({ t.substr(i, end - i), false, false, Look::through });
            i = end;
            continue;
        }
        const bool closing = t.compare(i, 2, "</") == 0;
        const std::size_t name_at = i + (closing ? 2 : 1);
        if (t[i] == '<' && name_at < t.size()
            && std::isalpha(static_cast<unsigned char>(t[name_at]))) {
            std::size_t k = name_at;
            while (k < t.size() && !white(t[k]) && t[k] != '/' && t[k] != '>')
                ++k;
            const std::string name = low.substr(name_at, k - name_at);
            // The tag's end: the first ">" outside a quoted value.
            std::size_t end = t.size();
            std::string attribute;
            bool hides = false;
            bool preserves = !closing && styles.protects_name(name);
            for (std::size_t j = k; j < t.size(); ++j) {
                if (t[j] == '>') {
                    end = j + 1;
                    break;
                }
                if (t[j] == '=') {
                    std::size_t v = j + 1;
                    while (v < t.size() && white(t[v]))
                        ++v;
                    std::size_t value_end = v;
                    if (v < t.size() && (t[v] == '"' || t[v] == '\'')) {
                        const std::size_t close = t.find(t[v], v + 1);
                        value_end = close == std::string::npos ? t.size() : close + 1;
                    } else {
                        while (value_end < t.size() && !white(t[value_end]) && t[value_end] != '>')
                            ++value_end;
                    }
                    const std::string value = unquoted(t.substr(v, value_end - v));
                    const std::string attribute_read = attribute_name(attribute);
                    if (attribute_read == "style" && safe::may_change_layout(value))
                        hides = true;
                    if (!closing && attribute_read == "style" && safe::preserves_white_space(value))
                        preserves = true;
                    if (!closing && attribute_read == "class" && styles.protects_class(value))
                        preserves = true;
                    if (!closing && attribute_read == "id" && styles.protects_id(value))
                        preserves = true;
                    if (!closing && attribute_read == "xml:space"
                        && safe::xml_space_preserves(value))
                        preserves = true;
                    attribute.clear();
                    j = value_end - 1;
                } else if (white(t[j])) {
                    attribute.clear();
                } else {
                    attribute += t[j];
                    if (attribute_name(attribute) == "hidden"
                        && (j + 1 == t.size() || white(t[j + 1]) || t[j + 1] == '='
                            || t[j + 1] == '>'))
                        hides = true;
                }
            }
            // Kept whole: a protected block, or an element whose white-space keeps spaces.
            const bool kept = listed(name, elements::protected_blocks) || preserves;
            Look look = listed(name, elements::rendering_nothing) ? Look::through : Look::content;
            if (listed(name, elements::block_level) && kept) {
                look = hides ? Look::content : Look::block;
            } else if (listed(name, elements::block_level)) {
                // A closing tag looks like its opener: of the innermost open block that hides,
                // counting the openers of its name inside it.
                look = Look::block;
                const bool same = !hiders.empty() && hiders.back().first == name;
                if (!closing && hides) {
                    hiders.push_back({ name, 1 });
                    look = Look::content;
                } else if (!closing && same) {
                    ++hiders.back().second;
                } else if (closing && same) {
                    if (hiders.back().second == 1)
                        look = Look::content;
                    if (--hiders.back().second == 0)
                        hiders.pop_back();
                }
            }
            if (!closing && name == "wbr")
                left = safe::Side::zero_width;
            else if (look == Look::block && styles.self_contained)
                left = safe::Side::plain;
            else if (!closing && kept && look != Look::through)
                left = safe::Side::unknown;
            if (!closing && kept) {
                std::size_t block_end = t.size();
                if (name != "plaintext") {
                    int depth = 1;
                    for (std::size_t j = end; j < t.size(); ++j) {
                        auto named = [&](std::size_t at) {
                            const std::size_t after = at + name.size();
                            return low.compare(at, name.size(), name) == 0
                                && (after >= t.size() || white(t[after]) || t[after] == '/'
                                    || t[after] == '>');
                        };
                        if (t[j] == '<' && t.compare(j, 2, "</") != 0 && named(j + 1))
                            ++depth;
                        else if (t.compare(j, 2, "</") == 0 && named(j + 2) && --depth == 0) {
                            block_end = rest_from(j, ">", 1);
                            break;
                        }
                    }
                }
                // Its opening tag is a tag like any other; what follows stays as it is.
                add_tag(pieces, t.substr(i, end - i), k - i, look);
                pieces.push_back({ t.substr(end, block_end - end), false, false, look });
                i = block_end;
            } else {
                add_tag(pieces, t.substr(i, end - i), k - i, look);
                i = end;
            }
            continue;
        }
        std::size_t end = t.find('<', i + 1);
        end = end == std::string::npos ? t.size() : end;
        const std::string text = t.substr(i, end - i);
        const bool all_white = std::all_of(text.begin(), text.end(), white);
        pieces.push_back(
            { text, true, all_white, all_white ? Look::through : Look::content, true, i, left });
        // Text ends in its last character; where that is white space, it is not known for
        // sure once compacted.
        if (!all_white)
            left = safe::side_before(text, 0, text.size(), safe::Side::unknown);
        i = end;
    }
    return pieces;
}

// The first line break (CR LF or LF, as written) of white space, or one space where it has none.
inline std::string one_of(const std::string &white_space)
{
    const std::size_t lf = white_space.find('\n');
    if (lf == std::string::npos)
        return " ";
    return lf > 0 && white_space[lf - 1] == '\r' ? "\r\n" : "\n";
}

// Text with each run of spaces and line breaks (CR LF or LF) compacted into one space, or into
// its first line break where the characters beside it make a line break show otherwise.
inline std::string compacted_text(
    const Piece &piece, const std::string &t, const safe::PageStyles &styles)
{
    const std::string &s = piece.text;
    const auto in_run = [&](std::size_t k) {
        return s[k] == ' ' || s[k] == '\n' || s.compare(k, 2, "\r\n") == 0;
    };
    std::string out;
    for (std::size_t k = 0; k < s.size();) {
        if (!in_run(k)) {
            out += s[k++];
            continue;
        }
        const std::size_t start = k;
        while (k < s.size() && in_run(k))
            k += s[k] == '\r' ? 2 : 1;
        const std::string run = s.substr(start, k - start);
        const bool keep = styles.zero_width_spaces && run.find('\n') != std::string::npos
            && safe::break_differs(safe::side_before(s, 0, start, piece.left),
                safe::side_after(t, piece.at + k, styles.self_contained));
        out += keep ? one_of(run) : " ";
    }
    return out;
}

inline std::string compact_html(const std::string &t, const safe::PageStyles &styles)
{
    std::vector<Piece> pieces = pieces_of(t, styles);
    std::string out;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const Piece &piece = pieces[k];
        // Rules it cannot know: only the inside of tags is compacted.
        if (!piece.compact || (piece.in_text && !styles.readable)) {
            out += piece.text;
            continue;
        }
        std::string text = compacted(piece.text);
        // White space between tags that is spaces and line breaks alone has rules of its own.
        if (piece.in_text && !(piece.white && text == " "))
            text = compacted_text(piece, t, styles);
        if (piece.white && text == " ") {
            auto block_beside = [&](int step) {
                for (long m = long(k) + step; m >= 0 && m < long(pieces.size()); m += step)
                    if (pieces[m].look != Look::through)
                        return pieces[m].look == Look::block;
                return false;
            };
            // Gone only between two blocks of a page that alone decides its layout.
            if (styles.self_contained && block_beside(-1) && block_beside(1))
                text.clear();
            else
                text = one_of(piece.text);
        }
        out += text;
    }
    return out;
}

inline std::string compact_css(const std::string &t)
{
    // Pieces: strings, comments and escapes as they are, the rest compacted.
    std::string out, plain;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t end = i;
        if (t[i] == '"' || t[i] == '\'') {
            end = i + 1;
            while (end < t.size() && t[end] != t[i] && t[end] != '\n')
                end += t[end] == '\\' && end + 1 < t.size() ? 2 : 1;
            end = std::min(end + 1, t.size());
        } else if (t.compare(i, 2, "/*") == 0) {
            const std::size_t close = t.find("*/", i + 2);
            end = close == std::string::npos ? t.size() : close + 2;
        } else if (t[i] == '\\' && i + 1 < t.size()) {
            end = t.compare(i + 1, 2, "\r\n") == 0 ? i + 3 : i + 2;
        }
        if (end == i) {
            plain += t[i++];
            continue;
        }
        out += compacted(plain) + t.substr(i, end - i);
        plain.clear();
        i = end;
    }
    return out + compacted(plain);
}

// Text of bytes beyond ASCII with no byte order mark and no meta charset within its first 1024
// bytes: the browser guesses its encoding from the bytes.
inline bool guessed_encoding(const std::string &t)
{
    if (t.starts_with("\xEF\xBB\xBF") || t.starts_with("\xFE\xFF") || t.starts_with("\xFF\xFE"))
        return false;
    const std::string low = lowered(t);
    for (std::size_t at = low.find("<meta"); at != std::string::npos && at < 1024;
         at = low.find("<meta", at + 1)) {
        const std::size_t close = low.find('>', at);
        if (low.substr(at, close == std::string::npos ? std::string::npos : close - at)
                .find("charset")
            != std::string::npos)
            return false;
    }
    return std::any_of(
        t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The final line break is set apart first and put back as it was.
inline std::string compact_safely(const std::string &t, SafeKind kind)
{
    std::size_t cut = t.size();
    if (t.ends_with("\r\n"))
        cut -= 2;
    else if (t.ends_with('\n'))
        cut -= 1;
    // Unless it is inside a block kept whole, a comment or a quoted value, where it stays anyway:
    // then the whole text goes through as one.
    const std::string body = t.substr(0, cut);
    const std::string tail = t.substr(cut);
    if (encoding_of(t) != TextEncoding::eight_bit)
        return t;
    if (kind == SafeKind::html && guessed_encoding(t))
        return t;
    // The styles are read from the whole page; a text without a place finds no linked sheet.
    safe::SheetCache no_sheets;
    const safe::PageStyles styles = safe_styles_of(t, {}, no_sheets);
    const std::string whole = kind == SafeKind::css ? compact_css(t) : compact_html(t, styles);
    const std::string head = kind == SafeKind::css ? compact_css(body) : compact_html(body, styles);
    return whole.ends_with(tail) && whole.substr(0, whole.size() - tail.size()) == head
        ? whole
        : head + tail;
}

// Pages of pieces that meet every rule: tags of each kind, kept blocks, quotes, comments,
// line breaks in both forms and runs of spaces.
inline std::string generate_page(std::mt19937 &random, int pieces)
{
    static const char *const parts[] = { " ", "  ", "\r\n", "\n", "\r", "\t", "a", "word", ">", "<",
        "=", "\"", "'", "\\", "/*", "*/", "<b>", "</b>", "<i>", "</div>", "<div>", "<td>", "</td>",
        "<P>", "</p>", "<br>", "<my-tag>", "<link rel=x>", "<title>t</title>", "<!-- c -->", "<!--",
        "-->", "<!DOCTYPE html>", "<pre>", "</pre>", "<PRE>", "<script>", "</script>", "</SCRIPT >",
        "<textarea>", "</textarea>", "<style>", "</style>", "<plaintext>", "<div hidden>",
        "<p style=\"display: inline\">", "<div style=float:left>",
        "<style>p{position:absolute}</style>", "<a title=\"x  y\">", "<a b='p\r\nq'  c=d>",
        "<a b=don't>", "<prefix>", "</", "<pre", "<xmp>", "</xmp>",
        "<span style=\"white-space: pre\">", "<b style='WHITE-SPACE:Pre-Line !important'>",
        "<i style=white-space:normal>", "<div style=\"white-space:pre\">",
        "<td/style=white-space:pre-wrap>", "<style>.k{white-space:pre}</style>",
        "<style>#q, td { white-space: break-spaces }</style>", "<style>p{color:red}</style>",
        "<style>*{white-space:pre}</style>", "<span class=\"a k\">", "<span id=q>", "</span>",
        "<script>x</script>", "<link rel=stylesheet href=x>",
        "<a-very-long-custom-name style=white-space:pre>", "</a-very-long-custom-name>", "<svg>",
        "</svg>", "<text xml:space=\"preserve\">", "</text>", "<text xml:space=default>", "<wbr>",
        "&#8203;", "&#x200b", "\xE2\x80\x8B", "&ZeroWidthSpace;", "&amp;", "\xE4\xB8\xAD",
        "<span hidden>", "<meta charset=utf-8>" };
    std::string text;
    for (int k = 0; k < pieces; ++k)
        text += parts[random() % std::size(parts)];
    return text;
}

}
