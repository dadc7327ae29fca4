// SPDX-License-Identifier: MIT
#include "open_rule.h"

#include "common/core/ascii.h"

#include <algorithm>

namespace stylarc {

namespace {

    bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

    std::string_view trimmed(std::string_view text)
    {
        while (!text.empty() && is_space(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && is_space(text.back()))
            text.remove_suffix(1);
        return text;
    }

    // Where the comment, string or bracket that starts at `at` ends (the index after it); `at`
    // + 1 for any other character.
    std::size_t skip(std::string_view text, std::size_t at)
    {
        char c = text[at];
        if (c == '/' && text.substr(at, 2) == "/*") {
            std::size_t end = text.find("*/", at + 2);
            return end == std::string_view::npos ? text.size() : end + 2;
        }
        if (c == '"' || c == '\'') {
            for (std::size_t i = at + 1; i < text.size(); ++i) {
                if (text[i] == '\\')
                    ++i;
                else if (text[i] == c || text[i] == '\n')
                    return i + 1;
            }
            return text.size();
        }
        if (c == '(' || c == '[') {
            char close = c == '(' ? ')' : ']';
            std::size_t i = at + 1;
            while (i < text.size() && text[i] != close)
                i = skip(text, i);
            return std::min(i + 1, text.size());
        }
        return at + 1;
    }

    // The text without its comments, each run of white space one space.
    std::string plain(std::string_view text)
    {
        std::string out;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t next = skip(text, i);
            if (text.substr(i, 2) == "/*") {
                out += ' ';
            } else if (is_space(text[i])) {
                if (out.empty() || out.back() != ' ')
                    out += ' ';
            } else {
                out += text.substr(i, next - i);
            }
            i = next;
        }
        return std::string(trimmed(out));
    }

    struct Span {
        std::size_t start, open, close; // close: the "}" or the text's end
    };

    std::vector<Span> rules_of(std::string_view text)
    {
        std::vector<Span> spans;
        std::size_t start = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] != '{') {
                i = skip(text, i);
                continue;
            }
            Span span { start, i, text.size() };
            // A block inside the rule (a nested rule) is stepped over whole.
            int depth = 0;
            for (++i; i < text.size();) {
                if (text[i] == '{')
                    ++depth;
                if (text[i] == '}' && depth-- == 0) {
                    span.close = i;
                    break;
                }
                i = skip(text, i);
            }
            spans.push_back(span);
            start = i = std::min(span.close + 1, text.size());
        }
        return spans;
    }

}

std::optional<OpenedRule> rule_at(std::string_view rules, std::size_t caret)
{
    std::vector<Span> spans = rules_of(rules);
    if (spans.empty())
        return std::nullopt;
    auto holding = std::find_if(
        spans.begin(), spans.end(), [caret](const Span &span) { return caret <= span.close; });
    const Span &span = holding == spans.end() ? spans.back() : *holding;

    OpenedRule opened;
    opened.form.selector = plain(rules.substr(span.start, span.open - span.start));
    std::string_view body = rules.substr(span.open + 1, span.close - span.open - 1);
    for (std::size_t at = 0; at <= body.size();) {
        std::size_t end = at;
        while (end < body.size() && body[end] != ';')
            end = skip(body, end);
        std::string declaration = plain(body.substr(at, std::min(end, body.size()) - at));
        at = end + 1;
        if (declaration.empty())
            continue;
        std::size_t colon = declaration.find(':');
        std::string name = colon == std::string::npos
            ? std::string()
            : common::ascii_lowercase(trimmed(std::string_view(declaration).substr(0, colon)));
        auto known = std::find_if(form_properties().begin(), form_properties().end(),
            [&](const FormProperty &property) { return property.name == name; });
        if (known == form_properties().end()) {
            opened.others.push_back(declaration);
            continue;
        }
        Declaration &target = opened.form.*known->declaration;
        target.ticked = true;
        target.value = trimmed(std::string_view(declaration).substr(colon + 1));
    }
    return opened;
}

Length split_length(std::string_view value)
{
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < value.size(); ++i) {
        if (value[i] >= '0' && value[i] <= '9')
            ++digits;
        else if (value[i] == '.' && !point)
            point = true;
        else
            break;
    }
    std::string_view unit = value.substr(i);
    bool unit_only_letters = std::all_of(unit.begin(), unit.end(),
        [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%'; });
    if (digits == 0 || !unit_only_letters
        || (unit.find('%') != std::string_view::npos && unit != "%"))
        return { std::string(value), {} };
    return { std::string(value.substr(0, i)), std::string(unit) };
}

}
