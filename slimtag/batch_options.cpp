// SPDX-License-Identifier: MIT
#include "batch_options.h"

#include "command_texts.h"

#include <charconv>
#include <ostream>

namespace slimtag {

namespace {

    constexpr std::size_t help_width = 79;
    constexpr std::size_t help_text_column = 33;

    // `text` in lines of at most help_width characters, the first starting after `first`
    // characters, every one indented to `column`.
    void print_wrapped(
        std::ostream &out, std::string_view text, std::size_t first, std::size_t column)
    {
        std::size_t at = first;
        bool line_empty = true;
        while (!text.empty()) {
            const std::size_t space = text.find(' ');
            const std::string_view word = text.substr(0, space);
            // Columns, not bytes: a letter beyond ASCII takes several bytes of UTF-8.
            std::size_t width = 0;
            for (const char c : word)
                width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
            if (!line_empty && at + 1 + width > help_width) {
                out << '\n' << std::string(column, ' ');
                at = column;
                line_empty = true;
            }
            if (!line_empty) {
                out << ' ';
                ++at;
            }
            out << word;
            at += width;
            line_empty = false;
        }
        out << '\n';
    }

    void print_entry(std::ostream &out, const HelpEntry &entry, std::size_t column)
    {
        out << "  " << entry.term;
        std::size_t at = 2 + entry.term.size();
        if (at + 1 > column) {
            out << '\n';
            at = 0;
        }
        out << std::string(column - at, ' ');
        print_wrapped(out, command_text(entry.text), column, column);
    }

    bool parse_yes_no(std::string_view value, bool &flag)
    {
        if (value == "yes")
            flag = true;
        else if (value == "no")
            flag = false;
        else
            return false;
        return true;
    }

    bool parse_line_breaks(std::string_view value, Options &options)
    {
        if (value == "space") {
            options.RemoveLineBreaks = true;
            options.InsertSpace = true;
        } else if (value == "none") {
            options.RemoveLineBreaks = true;
            options.InsertSpace = false;
        } else if (value == "keep") {
            options.RemoveLineBreaks = false;
        } else {
            return false;
        }
        return true;
    }

    bool parse_jobs(std::string_view value, unsigned &jobs)
    {
        unsigned n = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (error != std::errc() || end != value.data() + value.size() || n == 0 || n > 4096)
            return false;
        jobs = n;
        return true;
    }

    struct Parser {
        const std::vector<std::string> &arguments;
        Request &request;
        std::size_t k = 0;

        // The value of an option: the rest of its argument, or else the next argument.
        std::optional<std::string> value_of(std::string_view rest)
        {
            if (!rest.empty())
                return std::string(rest);
            if (k + 1 == arguments.size())
                return std::nullopt;
            return arguments[++k];
        }

        std::optional<std::string> set_output(const std::optional<std::string> &value)
        {
            if (!value)
                return std::string(command_text("option -o needs a file name"));
            if (request.output)
                return std::string(command_text("option -o given twice"));
            request.output = *value;
            return std::nullopt;
        }

        std::optional<std::string> set_jobs(
            std::string_view name, const std::optional<std::string> &value)
        {
            if (!value)
                return command_text("option %1 needs a number", { name });
            if (!parse_jobs(*value, request.jobs))
                return command_text("invalid value '%1' for %2", { *value, name });
            return std::nullopt;
        }

        // "-rv", "-j4", "-o OUT": one-letter options, several in one argument.
        std::optional<std::string> short_options(std::string_view letters)
        {
            for (std::size_t at = 0; at < letters.size(); ++at) {
                switch (letters[at]) {
                case 'r':
                    request.recursive = true;
                    break;
                case 'a':
                    request.hidden = true;
                    break;
                case 'v':
                    request.talk = Talk::verbose;
                    break;
                case 'q':
                    request.talk = Talk::quiet;
                    break;
                case 'o':
                    return set_output(value_of(letters.substr(at + 1)));
                case 'j':
                    return set_jobs("-j", value_of(letters.substr(at + 1)));
                default: {
                    const char option[] = { '-', letters[at], '\0' };
                    return command_text("unknown option '%1'", { option });
                }
                }
            }
            return std::nullopt;
        }

        std::optional<std::string> long_option(const std::string &argument)
        {
            static constexpr struct {
                std::string_view name;
                bool Request::*flag;
            } flags[] = {
                { "--help", &Request::help },
                { "--version", &Request::version },
                { "--safe", &Request::safe },
                { "--css", &Request::css },
                { "--recursive", &Request::recursive },
                { "--all", &Request::hidden },
                { "--check", &Request::check },
            };
            for (const auto &flag : flags) {
                if (argument == flag.name) {
                    request.*flag.flag = true;
                    return std::nullopt;
                }
            }
            if (argument == "--verbose" || argument == "--quiet") {
                request.talk = argument == "--verbose" ? Talk::verbose : Talk::quiet;
                return std::nullopt;
            }
            // Options with a value take it after "=" or as the next argument.
            const std::string_view text = argument;
            const auto equals = text.find('=');
            const std::string_view name = text.substr(0, equals);
            const std::string_view rest
                = equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
            if (name == "--jobs")
                return set_jobs(
                    name, equals == std::string_view::npos ? value_of({}) : std::string(rest));
            if (name != "--line-breaks" && name != "--pair-spaces" && name != "--tag-spaces")
                return command_text("unknown option '%1'", { argument });
            if (request.option_given.empty())
                request.option_given = name;
            std::string value;
            if (equals != std::string_view::npos)
                value = rest;
            else if (k + 1 < arguments.size())
                value = arguments[++k];
            else
                return command_text("option %1 needs a value", { name });
            Options &options = request.options;
            const bool understood = name == "--line-breaks"
                ? parse_line_breaks(value, options)
                : parse_yes_no(value,
                    name == "--pair-spaces" ? options.Remove2Spaces
                                            : options.RemoveSpacesBeetweenTags);
            if (!understood)
                return command_text("invalid value '%1' for %2", { value, name });
            return std::nullopt;
        }

        // GNU style: options may stand before and after the files, up to a "--".
        std::optional<std::string> run()
        {
            for (; k < arguments.size(); ++k) {
                const std::string &argument = arguments[k];
                if (argument == "--") {
                    request.files.insert(
                        request.files.end(), arguments.begin() + k + 1, arguments.end());
                    break;
                }
                std::optional<std::string> error;
                if (argument.size() < 2 || argument[0] != '-') // a file, "-" included
                    request.files.push_back(argument);
                else if (argument[1] == '-')
                    error = long_option(argument);
                else
                    error = short_options(std::string_view(argument).substr(1));
                if (error)
                    return error;
            }
            return std::nullopt;
        }
    };

}

std::optional<std::string> parse_command_line(
    const std::vector<std::string> &arguments, Request &request)
{
    if (auto error = Parser { arguments, request }.run())
        return error;
    if (request.help || request.version)
        return std::nullopt;
    if (request.safe && !request.option_given.empty())
        return command_text("option --safe cannot be combined with %1", { request.option_given });
    if (request.css && !request.safe)
        return std::string(command_text("option --css needs --safe"));
    if (request.hidden && !request.recursive)
        return std::string(command_text("option -a needs -r"));
    if (request.check && request.output)
        return std::string(command_text("option --check cannot be combined with -o"));
    // Options alone filter standard input to standard output, as filters do.
    if (request.files.empty())
        request.files.push_back("-");
    if (request.output == "-" && (request.files.size() != 1 || request.recursive))
        return std::string(command_text("option -o - takes exactly one FILE and no -r"));
    return std::nullopt;
}

void print_help(std::ostream &out)
{
    // Each block as one text, so a translation wraps its own lines.
    out << command_text(
        "Usage: slimtag [options] [--] [FILE...]\n"
        "Compacts the whitespace of HTML and CSS files and leaves every <pre> block as it "
        "is.\n"
        "Each FILE is rewritten in place; - reads standard input and writes standard "
        "output,\n"
        "and so does a command line of options without a FILE. With no arguments at all,\n"
        "the slimtag window opens.\n"
        "\n"
        "Options:\n");
    for (const HelpEntry &entry : option_help)
        print_entry(out, entry, help_text_column);
    out << command_text(
        "\n"
        "Options not given take the values the slimtag window has stored. Every written\n"
        "file ends with one CR LF (not with --safe).\n"
        "\n"
        "Exit status:\n");
    for (const HelpEntry &entry : exit_status_help)
        print_entry(out, entry, 5);
    out << command_text(
        "\n"
        "Examples:\n"
        "  slimtag --safe -r -o dist/ site/    compact a site into dist/, site/ unchanged\n"
        "  slimtag --safe -r -v site/          compact a site in place, a line per file\n"
        "  slimtag --safe --check -r site/     in a pre-commit hook: fail when a page\n"
        "                                      is not compacted\n"
        "  printf '<p>a  b</p>' | slimtag --safe\n");
}

}
