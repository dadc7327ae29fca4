// SPDX-License-Identifier: MIT
#include "linked_sheets.h"

#include "command_texts.h"
#include "pipeline.h"

#include "common/core/ascii.h"
#include "common/core/files.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace slimtag::safe {

namespace {

    using common::equals_ignoring_ascii_case;

    bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

    std::string_view trimmed(std::string_view text)
    {
        // The URL parser drops C0 controls and spaces at both ends.
        while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
            text.remove_prefix(1);
        while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
            text.remove_suffix(1);
        return text;
    }

    bool is_alpha(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

    bool is_alnum(char c) { return is_alpha(c) || (c >= '0' && c <= '9'); }

    int hex_value(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        c = static_cast<char>(c | 0x20);
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    }

    // An attribute value with its character references decoded; false where one is not
    // "&amp;", the only one addresses commonly hold.
    bool decoded_value(std::string_view value, std::string &out)
    {
        out.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '&') {
                out += value[i];
            } else if (equals_ignoring_ascii_case(value.substr(i, 5), "&amp;")) {
                out += '&';
                i += 4;
            } else {
                return false;
            }
        }
        return true;
    }

    // The attributes of a tag's text, each name lower-cased with its value (quotes removed).
    struct Attribute {
        std::string name;
        std::string_view value;
        bool quoted_to_end = false; // a quote the text never closes
    };

    std::vector<Attribute> attributes_of(std::string_view tag)
    {
        std::vector<Attribute> attributes;
        std::size_t i = 1;
        while (i < tag.size() && !is_space(tag[i]) && tag[i] != '/' && tag[i] != '>')
            ++i; // the tag's name
        while (i < tag.size()) {
            while (i < tag.size() && (is_space(tag[i]) || tag[i] == '/'))
                ++i;
            if (i >= tag.size() || tag[i] == '>')
                break;
            const std::size_t start = i;
            while (i < tag.size() && !is_space(tag[i]) && tag[i] != '/' && tag[i] != '>'
                && tag[i] != '=')
                ++i;
            Attribute attribute { common::ascii_lowercase(tag.substr(start, i - start)), {} };
            while (i < tag.size() && is_space(tag[i]))
                ++i;
            if (i < tag.size() && tag[i] == '=') {
                ++i;
                while (i < tag.size() && is_space(tag[i]))
                    ++i;
                if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                    const std::size_t close = tag.find(tag[i], i + 1);
                    attribute.quoted_to_end = close == std::string_view::npos;
                    const std::size_t end = attribute.quoted_to_end ? tag.size() : close;
                    attribute.value = tag.substr(i + 1, end - i - 1);
                    i = end + 1;
                } else {
                    const std::size_t start_value = i;
                    while (i < tag.size() && !is_space(tag[i]) && tag[i] != '>')
                        ++i;
                    attribute.value = tag.substr(start_value, i - start_value);
                }
            }
            attributes.push_back(std::move(attribute));
        }
        return attributes;
    }

    std::string percent_decoded(std::string_view text)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0
                && hex_value(text[i + 2]) >= 0) {
                out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    // The folder part of a path, with its final "/", or "" for a name alone.
    std::string_view folder_of(std::string_view path)
    {
        const std::size_t slash = path.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
    }

    // The value of a url() or a string at i of a sheet (after "@import" and white space);
    // false where it is neither or holds an escape.
    bool import_address_at(std::string_view s, std::size_t i, std::string &address)
    {
        if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
            const std::size_t close = s.find(s[i], i + 1);
            if (close == std::string_view::npos)
                return false;
            address = s.substr(i + 1, close - i - 1);
        } else if (equals_ignoring_ascii_case(s.substr(i, 4), "url(")) {
            i += 4;
            while (i < s.size() && is_space(s[i]))
                ++i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const std::size_t close = s.find(s[i], i + 1);
                if (close == std::string_view::npos)
                    return false;
                address = s.substr(i + 1, close - i - 1);
                i = close + 1;
                while (i < s.size() && is_space(s[i]))
                    ++i;
                if (i >= s.size() || s[i] != ')')
                    return false;
            } else {
                const std::size_t close = s.find(')', i);
                if (close == std::string_view::npos)
                    return false;
                address = trimmed(s.substr(i, close - i));
            }
        } else {
            return false;
        }
        return address.find_first_of("\\\n") == std::string::npos;
    }

    // An address as the URL parser reads it for a file: trimmed, without tabs and line breaks,
    // backslashes as slashes, and without its query and fragment.
    std::string cleaned(std::string_view address)
    {
        std::string text;
        for (const char c : trimmed(address))
            if (c != '\t' && c != '\n' && c != '\r')
                text += c == '\\' ? '/' : c;
        if (const std::size_t cut = text.find_first_of("?#"); cut != std::string::npos)
            text.resize(cut);
        return text;
    }

    // The length of the scheme that starts the text (letters, digits, "+", "-", "." after a
    // letter, then ":"), or 0 where it has none.
    std::size_t scheme_length(std::string_view text)
    {
        std::size_t k = 0;
        if (!text.empty() && is_alpha(text[0]))
            while (k < text.size()
                && (is_alnum(text[k]) || text[k] == '+' || text[k] == '-' || text[k] == '.'))
                ++k;
        return k > 0 && k < text.size() && text[k] == ':' ? k : 0;
    }

    // Whether a base moves where the address starts from: neither a scheme nor a root.
    bool is_relative(std::string_view address)
    {
        const std::string text = cleaned(address);
        return !text.empty() && scheme_length(text) == 0 && text[0] != '/';
    }

    bool href_value(const Attribute &attribute, std::string &address)
    {
        return !attribute.quoted_to_end && decoded_value(attribute.value, address);
    }

    // Where the relative addresses after the page's first <base> with an href start from: a
    // file in the folder it names (the page itself for one that names the page). Empty, with
    // `why` set, where that is no folder of this machine, so no such address can be found.
    std::string base_path(std::string_view tag, std::string_view page_path, std::string &why)
    {
        std::string href;
        for (const Attribute &attribute : attributes_of(tag))
            if (attribute.name == "href") {
                if (!href_value(attribute, href)) {
                    why = command_text("a <base> whose address cannot be read for sure");
                    return {};
                }
                break;
            }
        std::string text = cleaned(href);
        if (text.empty())
            return std::string(page_path);
        // A folder's address ("sub/", "..") names no file: a name inside it stands for one.
        const std::string_view last = std::string_view(text).substr(text.rfind('/') + 1);
        if (last.empty())
            text += "index.html";
        else if (last == "." || last == "..")
            text += "/index.html";
        std::string path = sheet_path(text, page_path, why);
        if (path.empty()) // said of the base's own address, not of the name put after it
            why = command_text("the page's <base> %1", { href })
                + why.substr(std::min(why.size(), text.size()));
        return path;
    }

    // The first <base> tag that has an href, which alone sets the page's base.
    const PageStyles::Base *first_base(const PageStyles &styles)
    {
        for (const PageStyles::Base &base : styles.bases)
            for (const Attribute &attribute : attributes_of(base.tag))
                if (attribute.name == "href")
                    return &base;
        return nullptr;
    }

    std::shared_ptr<const SheetRules> read_sheet(const std::string &path)
    {
        auto sheet = std::make_shared<SheetRules>();
        std::string text;
        if (const common::Status status = common::files::read_file(path, text, sheet_limit);
            status.failed()) {
            sheet->unread = status.file + ": " + std::string(command_text(status.reason));
            sheet->rules.readable = false;
            return sheet;
        }
        if (encoding_of(text) != TextEncoding::eight_bit) {
            sheet->unread
                = path + ": " + std::string(command_text(not_eight_bit_reason(encoding_of(text))));
            sheet->rules.readable = false;
            return sheet;
        }
        read_style_rules(text, sheet->rules);
        if (!sheet->rules.unread.empty()) // more rules than a page may hold
            sheet->unread = path + ": " + sheet->rules.unread;
        bool understood = true;
        for (const std::string &address : imports_of(text, understood)) {
            std::string why;
            std::string imported = sheet_path(address, path, why);
            if (imported.empty()) {
                if (!why.empty() && sheet->unread.empty())
                    sheet->unread = why;
                continue;
            }
            sheet->imports.push_back(std::move(imported));
        }
        if (!understood && sheet->unread.empty())
            sheet->unread = command_text("%1: an @import that cannot be read for sure", { path });
        return sheet;
    }

    // The reading of one page's sheets: each file once, to the depth and the count allowed.
    class PageSheets {
    public:
        PageSheets(PageStyles &page_styles, SheetCache &sheet_cache)
            : styles(page_styles)
            , cache(sheet_cache)
        {
        }

        void read(const std::string &path, int depth)
        {
            if (!styles.unread.empty())
                return; // the rules are unknown already: no further sheet changes that
            if (depth > import_depth) {
                fail(command_text("%1: imported more than %2 levels deep",
                    { path, std::to_string(import_depth) }));
                return;
            }
            if (!seen.insert(path).second)
                return; // a sheet that imports itself, or linked twice
            if (seen.size() > sheets_per_page) {
                fail(
                    command_text("more than %1 style sheets", { std::to_string(sheets_per_page) }));
                return;
            }
            const std::shared_ptr<const SheetRules> sheet = cache.rules_of(path);
            const PageStyles &rules = sheet->rules;
            styles.readable = styles.readable && rules.readable;
            const auto take = [this](std::vector<std::string> &into, const auto &from) {
                for (const std::string &name : from)
                    if (styles.hold(name.size()))
                        into.push_back(name);
            };
            take(styles.classes, rules.classes);
            take(styles.ids, rules.ids);
            take(styles.names, rules.names);
            if (!sheet->unread.empty()) {
                fail(sheet->unread);
                return;
            }
            for (const std::string &imported : sheet->imports)
                read(imported, depth + 1);
        }

        void fail(std::string why)
        {
            styles.readable = false;
            if (styles.unread.empty())
                styles.unread = std::move(why);
        }

    private:
        PageStyles &styles;
        SheetCache &cache;
        std::set<std::string> seen;
    };

}

std::shared_ptr<const SheetRules> SheetCache::rules_of(const std::string &path)
{
    {
        const std::lock_guard<std::mutex> held(lock);
        if (const auto found = sheets.find(path); found != sheets.end())
            return found->second;
    }
    // Read outside the lock, so that the other pages go on; two pages that want the same new
    // sheet at once read it twice, and the first answer is kept.
    std::shared_ptr<const SheetRules> sheet = read_sheet(path);
    const std::lock_guard<std::mutex> held(lock);
    return sheets.emplace(path, std::move(sheet)).first->second;
}

std::string sheet_path(std::string_view address, std::string_view base, std::string &why)
{
    why.clear();
    const std::string text = cleaned(address);
    const std::string shown(address);
    if (text.empty())
        return {}; // the page itself, or a fragment of it: no sheet
    const std::size_t k = scheme_length(text);
    std::string path;
    if (k > 0) {
        if (!equals_ignoring_ascii_case(std::string_view(text).substr(0, k), "file")) {
            why = command_text("%1: not a file of this machine", { shown });
            return {};
        }
        std::string_view rest = std::string_view(text).substr(k + 1);
        if (rest.starts_with("//")) {
            rest.remove_prefix(2);
            const std::size_t slash = rest.find('/');
            const std::string_view host = rest.substr(0, slash);
            if (!host.empty() && !equals_ignoring_ascii_case(host, "localhost")) {
                why = command_text("%1: a file of another host", { shown });
                return {};
            }
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
        }
        if (!rest.starts_with('/')) {
            why = command_text("%1: a file: address without a full path", { shown });
            return {};
        }
        path = percent_decoded(rest);
    } else if (text.starts_with("//")) {
        why = command_text("%1: a file of another host", { shown });
        return {};
    } else if (text.starts_with('/')) {
        // From a server, the site's root; from disk, the machine's: which one is not known.
        why = command_text("%1: an address from the site's root", { shown });
        return {};
    } else if (base.empty()) {
        why = command_text("%1: a page without a path has no folder to find it in", { shown });
        return {};
    } else {
        path = std::string(folder_of(base)) + percent_decoded(text);
    }
    // As the URL parser does, "." and ".." are taken by their names.
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    if (normal.empty() || normal.back() == '/') {
        why = command_text("%1: names a folder", { shown });
        return {};
    }
    return normal;
}

std::vector<std::string> imports_of(std::string_view sheet, bool &understood)
{
    std::vector<std::string> addresses;
    const std::string plain = css_without_comments(sheet);
    const std::string_view s = plain;
    // An at-rule's name may be escaped ("@\69mport"): then no @import is certain.
    if (s.find("@\\") != std::string_view::npos)
        understood = false;
    for (std::size_t at = s.find('@'); at != std::string_view::npos; at = s.find('@', at + 1)) {
        if (!equals_ignoring_ascii_case(s.substr(at, 7), "@import"))
            continue;
        std::size_t i = at + 7;
        while (i < s.size() && is_space(s[i]))
            ++i;
        std::string address;
        if (import_address_at(s, i, address))
            addresses.push_back(std::move(address));
        else
            understood = false;
    }
    return addresses;
}

bool link_sheet_address(std::string_view tag, std::string &address, bool &understood)
{
    bool sheet = false, has_href = false;
    std::string decoded;
    for (const Attribute &attribute : attributes_of(tag)) {
        if (attribute.name == "rel") {
            if (!decoded_value(attribute.value, decoded)) {
                understood = false;
                sheet = true;
                continue;
            }
            // A list of words; "alternate stylesheet" is read too, since a user may pick it.
            std::string_view rest = decoded;
            while (!rest.empty()) {
                std::size_t end = 0;
                while (end < rest.size() && !is_space(rest[end]))
                    ++end;
                sheet = sheet || equals_ignoring_ascii_case(rest.substr(0, end), "stylesheet");
                rest.remove_prefix(end);
                while (!rest.empty() && is_space(rest.front()))
                    rest.remove_prefix(1);
            }
        } else if (attribute.name == "href" && !has_href) {
            // The first of two hrefs counts, as the parser keeps it.
            has_href = true;
            if (!href_value(attribute, address))
                understood = false;
        }
    }
    if (sheet && !has_href)
        address.clear();
    return sheet;
}

void read_linked_sheets(PageStyles &styles, std::string_view page_path, SheetCache &cache)
{
    PageSheets sheets(styles, cache);
    // A browser resolves an address against the base in force when it reads it: the page's
    // own path before its first <base href>, the base's folder after it.
    const PageStyles::Base *base = first_base(styles);
    std::string base_why;
    const std::string based = base ? base_path(base->tag, page_path, base_why) : std::string();
    const auto follow = [&](const std::string &address, bool after_base) {
        if (after_base && !base_why.empty() && is_relative(address)) {
            sheets.fail(base_why);
            return;
        }
        std::string why;
        const std::string path = sheet_path(address, after_base ? based : page_path, why);
        if (!path.empty() && page_path.empty())
            why = command_text(
                "%1: a page without a path has no folder to find it in", { address });
        if (!why.empty())
            sheets.fail(why);
        else if (!path.empty())
            sheets.read(path, 1);
    };
    for (std::size_t i = 0; i < styles.links.size(); ++i) {
        const std::string &link = styles.links[i];
        std::string address;
        bool understood = true;
        if (!link_sheet_address(link, address, understood))
            continue;
        if (!understood)
            sheets.fail(
                std::string(command_text("a <link> whose address cannot be read for sure")));
        else
            follow(address, base && i >= base->links_before);
    }
    for (std::size_t i = 0; i < styles.import_blocks.size(); ++i) {
        bool understood = true;
        for (const std::string &address : imports_of(styles.import_blocks[i], understood))
            follow(address, base && i >= base->import_blocks_before);
        if (!understood)
            sheets.fail(std::string(command_text("an @import that cannot be read for sure")));
    }
}

}
