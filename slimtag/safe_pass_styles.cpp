// SPDX-License-Identifier: MIT
#include "safe_pass_styles.h"

#include "command_texts.h"
#include "safe_pass_scan.h"
#include "segment_breaks.h"

#include "common/core/ascii.h"

#include <algorithm>
#include <cstddef>

namespace slimtag::safe {

namespace {

    using common::equals_ignoring_ascii_case;

    bool is_css_space(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    }

    std::string_view css_trimmed(std::string_view text)
    {
        while (!text.empty() && is_css_space(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && is_css_space(text.back()))
            text.remove_suffix(1);
        return text;
    }

    std::string lowered(std::string_view text) { return common::ascii_lowercase(text); }

    bool mentions(std::string_view text, std::string_view lower_word)
    {
        return lowered(text).find(lower_word) != std::string::npos;
    }

    std::string without_comments(std::string_view text)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            if (text.substr(i, 2) == "/*") {
                const std::size_t close = text.find("*/", i + 2);
                if (close == std::string_view::npos)
                    break;
                out += ' '; // a comment separates what is around it
                i = close + 2;
            } else {
                out += text[i++];
            }
        }
        return out;
    }

    // Whether `test` holds for one of the words of `text`, split at CSS white space.
    template <typename Test> bool any_word(std::string_view text, Test test)
    {
        std::string_view rest = text;
        while (!(rest = css_trimmed(rest)).empty()) {
            std::size_t end = 0;
            while (end < rest.size() && !is_css_space(rest[end]))
                ++end;
            if (test(rest.substr(0, end)))
                return true;
            rest.remove_prefix(end);
        }
        return false;
    }

    // Values that collapse white space as the browser does by default.
    constexpr std::string_view collapsing[] = { "normal", "nowrap", "collapse", "discard", "wrap",
        "initial", "inherit", "unset", "revert", "revert-layer" };

    // The value of a white-space or white-space-collapse declaration.
    bool value_preserves(std::string_view value)
    {
        std::string low = lowered(css_trimmed(value));
        if (const std::size_t bang = low.find('!'); bang != std::string::npos) {
            if (css_trimmed(std::string_view(low).substr(bang + 1)) != "important")
                return true;
            low.resize(bang);
        }
        if (low.find_first_of("\\(&") != std::string::npos)
            return true;
        return any_word(low, [](std::string_view word) {
            return std::find(std::begin(collapsing), std::end(collapsing), word)
                == std::end(collapsing);
        });
    }

    // One declaration, "name: value": an escaped name may spell white-space.
    bool declaration_preserves(std::string_view declaration)
    {
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            return false;
        const std::string name = lowered(css_trimmed(declaration.substr(0, colon)));
        if (name.find('\\') != std::string::npos)
            return true;
        // Chromium keeps the white space of a plain-text editable element as pre-wrap does,
        // whatever its white-space says.
        if (name == "-webkit-user-modify")
            return contains_ignoring_case(declaration.substr(colon + 1), "plaintext")
                || declaration.find_first_of("\\&", colon) != std::string_view::npos;
        return (name == "white-space" || name == "white-space-collapse")
            && value_preserves(declaration.substr(colon + 1));
    }

    bool is_name_char(char c)
    {
        const unsigned u = static_cast<unsigned char>(c);
        return (u | 0x20u) - 'a' < 26u || u - '0' < 10u || c == '-' || c == '_' || u >= 0x80u;
    }

    std::string_view name_at(std::string_view text, std::size_t at)
    {
        std::size_t end = at;
        while (end < text.size() && is_name_char(text[end]))
            ++end;
        return text.substr(at, end - at);
    }

    class SheetReader {
    public:
        explicit SheetReader(PageStyles &page_styles)
            : styles(page_styles)
        {
        }

        void read(std::string_view sheet_text)
        {
            if (may_change_layout(sheet_text) || mentions(sheet_text, "@import"))
                styles.self_contained = false;
            const std::string sheet = without_comments(sheet_text);
            const std::string_view s = sheet;
            std::vector<std::string_view> preludes; // of the open blocks, innermost last
            std::size_t start = 0;
            for (std::size_t i = 0; i < s.size(); ++i) {
                const char c = s[i];
                if (c == '"' || c == '\'') {
                    for (++i; i < s.size() && s[i] != c; ++i)
                        i += s[i] == '\\';
                } else if (c == '{') {
                    preludes.push_back(css_trimmed(s.substr(start, i - start)));
                    start = i + 1;
                } else if (c == '}' || c == ';') {
                    if (!preludes.empty() && declaration_preserves(s.substr(start, i - start)))
                        protect(preludes.back());
                    if (c == '}' && !preludes.empty())
                        preludes.pop_back();
                    start = i + 1;
                }
            }
            // A block the sheet never closes ends with it.
            if (!preludes.empty() && declaration_preserves(s.substr(start)))
                protect(preludes.back());
        }

    private:
        PageStyles &styles;

        // Every element a selector list may select, by a class, id or name its subjects need.
        void protect(std::string_view selectors)
        {
            if (selectors.empty() || selectors.front() == '@') {
                styles.readable = false;
                return;
            }
            int depth = 0;
            std::size_t start = 0;
            for (std::size_t i = 0; i <= selectors.size(); ++i) {
                const char c = i < selectors.size() ? selectors[i] : ',';
                depth += (c == '(' || c == '[') - (c == ')' || c == ']');
                if (c == ',' && depth <= 0) {
                    protect_subject(css_trimmed(selectors.substr(start, i - start)));
                    start = i + 1;
                }
            }
        }

        void protect_subject(std::string_view selector)
        {
            // The last compound selector: after the last combinator outside brackets.
            std::size_t begin = selector.size();
            int depth = 0;
            while (begin > 0) {
                const char c = selector[begin - 1];
                depth += (c == ')' || c == ']') - (c == '(' || c == '[');
                if (depth == 0 && (is_css_space(c) || c == '>' || c == '+' || c == '~'))
                    break;
                --begin;
            }
            const std::string_view compound = selector.substr(begin);
            if (compound.empty() || compound.find_first_of("\\|") != std::string_view::npos) {
                styles.readable = false;
                return;
            }
            std::string_view type, id;
            if (is_name_char(compound.front()))
                type = name_at(compound, 0);
            depth = 0;
            for (std::size_t i = 0; i < compound.size(); ++i) {
                const char c = compound[i];
                depth += (c == '(' || c == '[') - (c == ')' || c == ']');
                if (depth != 0 || (c != '.' && c != '#'))
                    continue;
                const std::string_view name = name_at(compound, i + 1);
                if (name.empty())
                    continue;
                if (c == '.') {
                    if (styles.hold(name.size()))
                        styles.classes.push_back(lowered(name));
                    return;
                }
                if (id.empty())
                    id = name;
            }
            if (!id.empty()) {
                if (styles.hold(id.size()))
                    styles.ids.push_back(lowered(id));
            } else if (!type.empty()) {
                if (styles.hold(type.size()))
                    styles.names.push_back(lowered(type));
            } else
                styles.readable = false;
        }
    };

    // In the stretch at p (and the three bytes after it): where a zero-width space may start
    // (segment_breaks.h: zero_width_candidates), and the "<" of "<scr", "<sty", "<tem" or "<lin"
    // in any letter case. With SSE2 the classes are combined in its registers, one mask each.
    inline void candidates_at(const char *p, Bits &zero, Bits &hits)
    {
#if defined(__SSE2__)
        const auto load
            = [](const char *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); };
        const auto is
            = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
        const __m128i fold = _mm_set1_epi8(0x20);
        const __m128i here = load(p);
        const __m128i a = _mm_or_si128(load(p + 1), fold);
        const __m128i b = _mm_or_si128(load(p + 2), fold);
        const __m128i c = _mm_or_si128(load(p + 3), fold);
        const __m128i tags = is(here, '<');
        zero = static_cast<Bits>(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(is(here, '&'), is(here, '\xE2')), _mm_and_si128(tags, is(a, 'w')))));
        const __m128i s_ = _mm_and_si128(is(a, 's'),
            _mm_or_si128(
                _mm_and_si128(is(b, 'c'), is(c, 'r')), _mm_and_si128(is(b, 't'), is(c, 'y'))));
        const __m128i t_ = _mm_and_si128(_mm_and_si128(is(a, 't'), is(b, 'e')), is(c, 'm'));
        const __m128i l_ = _mm_and_si128(_mm_and_si128(is(a, 'l'), is(b, 'i')), is(c, 'n'));
        const __m128i b_ = _mm_and_si128(_mm_and_si128(is(a, 'b'), is(b, 'a')), is(c, 's'));
        hits = static_cast<Bits>(_mm_movemask_epi8(
            _mm_and_si128(tags, _mm_or_si128(_mm_or_si128(s_, b_), _mm_or_si128(t_, l_)))));
#else
        const Stretch here(p);
        hits = here.equal('<');
        const Stretch first(p + 1), second(p + 2), third(p + 3);
        zero = zero_width_candidates(here, hits, first);
        const Bits s1 = first.equal_letter('s');
        hits &= (s1 & second.equal_letter('c') & third.equal_letter('r'))
            | (s1 & second.equal_letter('t') & third.equal_letter('y'))
            | (first.equal_letter('t') & second.equal_letter('e') & third.equal_letter('m'))
            | (first.equal_letter('l') & second.equal_letter('i') & third.equal_letter('n'))
            | (first.equal_letter('b') & second.equal_letter('a') & third.equal_letter('s'));
#endif
    }

    bool listed_ignoring_case(const std::vector<std::string> &list, std::string_view value)
    {
        return std::any_of(list.begin(), list.end(),
            [&](const std::string &item) { return equals_ignoring_ascii_case(value, item); });
    }

    // A value with a character reference in it may spell anything.
    bool has_reference(std::string_view value) { return value.find('&') != std::string_view::npos; }

}

bool may_change_layout(std::string_view declarations)
{
    return contains_ignoring_case(declarations, "display")
        || contains_ignoring_case(declarations, "float")
        || contains_ignoring_case(declarations, "position");
}

bool preserves_white_space(std::string_view declarations)
{
    if (declarations.find_first_of("\\&") != std::string_view::npos)
        return true;
    const std::string plain = without_comments(declarations);
    std::string_view rest = plain;
    for (;;) {
        const std::size_t end = rest.find(';');
        if (declaration_preserves(rest.substr(0, end)))
            return true;
        if (end == std::string_view::npos)
            return false;
        rest.remove_prefix(end + 1);
    }
}

std::string css_without_comments(std::string_view text) { return without_comments(text); }

void read_style_rules(std::string_view sheet, PageStyles &styles)
{
    SheetReader(styles).read(sheet);
}

bool xml_space_preserves(std::string_view value)
{
    return has_reference(value) || equals_ignoring_ascii_case(css_trimmed(value), "preserve");
}

bool contenteditable_preserves(std::string_view value)
{
    return has_reference(value) || equals_ignoring_ascii_case(css_trimmed(value), "plaintext-only");
}

bool PageStyles::hold(std::size_t bytes)
{
    if (held > facts_limit)
        return false;
    held += bytes + sizeof(std::string);
    if (held <= facts_limit)
        return true;
    readable = false;
    self_contained = false;
    if (unread.empty())
        unread = command_text(
            "more than %1 KiB of style rules and links", { std::to_string(facts_limit >> 10) });
    classes = {};
    ids = {};
    names = {};
    links = {};
    import_blocks = {};
    bases = {};
    return false;
}

bool PageStyles::protects_name(std::string_view name) const
{
    return listed_ignoring_case(names, name);
}

bool PageStyles::protects_class(std::string_view class_value) const
{
    if (classes.empty())
        return false;
    if (has_reference(class_value))
        return true;
    return any_word(
        class_value, [this](std::string_view word) { return listed_ignoring_case(classes, word); });
}

bool PageStyles::protects_id(std::string_view id_value) const
{
    return !ids.empty() && (has_reference(id_value) || listed_ignoring_case(ids, id_value));
}

// A window of the page at a time: a window that does not end the page is read to where less than
// `look_ahead` bytes of it are left; a tag or a style block that reaches its end there is one
// this scan cannot read, and the page's white space in text is kept.
std::size_t StyleScan::scan(std::string_view page, bool last, std::size_t look_ahead)
{
    const std::size_t n = page.size();
    const std::size_t stop = last ? n : n - look_ahead;
    // The tag named `name` at i: "<" and the name, then what ends a name, or the end.
    const auto tag_named = [&](std::size_t i, std::string_view name) {
        const std::size_t after = i + 1 + name.size();
        return equals_ignoring_ascii_case(page.substr(i + 1, name.size()), name)
            && (after >= page.size() || is_css_space(page[after]) || page[after] == '/'
                || page[after] == '>');
    };
    const auto unread = [&] {
        styles.readable = false;
        styles.self_contained = false;
    };
    // Where the tag at i may be one of those read below (or a "<" near the end), and the place
    // to read on from: after a style block, its end.
    const auto read_tag_at = [&](std::size_t i) {
        if (i < read_on)
            return;
        if (tag_named(i, "script") || tag_named(i, "template")) {
            styles.self_contained = false;
        } else if (tag_named(i, "link")) {
            const std::size_t close = page.find('>', i);
            if (close == std::string_view::npos && !last)
                return unread();
            const std::size_t length = close == std::string_view::npos ? close : close - i;
            if (mentions(page.substr(i, length), "stylesheet")) {
                styles.self_contained = false;
                if (styles.hold(std::min(length, page.size() - i)))
                    styles.links.emplace_back(page.substr(i, length));
            }
        } else if (tag_named(i, "base")) {
            const std::size_t close = page.find('>', i);
            const std::size_t length = close == std::string_view::npos ? close : close - i;
            if (styles.hold(std::min(length, page.size() - i)))
                styles.bases.push_back({ std::string(page.substr(i, length)), styles.links.size(),
                    styles.import_blocks.size() });
        } else if (tag_named(i, "style")) {
            const std::size_t open_end = page.find('>', i);
            if (open_end == std::string_view::npos) {
                if (!last)
                    unread();
                read_on = page.size();
                return;
            }
            std::size_t close = open_end;
            while ((close = page.find('<', close + 1)) != std::string_view::npos
                && !equals_ignoring_ascii_case(page.substr(close, 7), "</style"))
                ;
            if (close == std::string_view::npos) {
                if (!last) {
                    unread();
                    read_on = page.size();
                    return;
                }
                close = page.size();
            }
            const std::string_view block = page.substr(open_end + 1, close - open_end - 1);
            SheetReader(styles).read(block);
            if (mentions(block, "@import") && styles.hold(block.size()))
                styles.import_blocks.emplace_back(block);
            read_on = close;
        }
    };
    // A zero-width space at k; in a window that does not end the page, a reference whose end
    // the window does not hold counts as one.
    const auto zero_width_at = [&](std::size_t k) {
        if (zero_width_space_at(page, k))
            return true;
        if (last || page[k] != '&')
            return false;
        std::size_t j = k + 1;
        while (
            j < n && (is_letter(page[j]) || (page[j] >= '0' && page[j] <= '9') || page[j] == '#'))
            ++j;
        return j == n;
    };
    // A stretch of bytes at a time, the few tags that may be "<scr", "<sty", "<tem", "<lin" or
    // "<bas" (any letter case) found without a branch per tag: pages are mostly tags, and a look at
    // each would cost as much as the pass itself.
    const char *p = page.data();
    std::size_t k = 0;
    for (; n - k >= stretch + 3 && k < stop; k += stretch) {
        // Every stretch is looked at whole, so that the one branch, on a hit, is rarely taken.
        Bits zero = 0, hits = 0;
        candidates_at(p + k, zero, hits);
        if (!styles.zero_width_spaces)
            for (; zero; zero &= zero - 1)
                styles.zero_width_spaces
                    = styles.zero_width_spaces || zero_width_at(k + first_of(zero));
        for (; hits; hits &= hits - 1)
            read_tag_at(k + first_of(hits));
    }
    if (!last) {
        read_on = read_on > k ? read_on - k : 0;
        return k;
    }
    for (; k < n; ++k) {
        if (p[k] == '<')
            read_tag_at(k);
        styles.zero_width_spaces = styles.zero_width_spaces || zero_width_space_at(page, k);
    }
    return n;
}

StyleScan::StyleScan() { styles.zero_width_spaces = false; /* until one is found */ }

PageStyles page_styles_of(std::string_view page)
{
    StyleScan scan;
    scan.scan(page, true, 0);
    return std::move(scan.styles);
}

}
