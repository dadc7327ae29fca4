// SPDX-License-Identifier: MIT
#include "batch.h"

#include "safe_pass.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>

namespace slimtag {

namespace {

    constexpr char program[] = "slimtag";
    // The project's version, from the build.
    constexpr char version[] = HANDTOOLS_VERSION;
    constexpr char standard_stream[] = "-";

    // Usage errors, as opposed to a file that failed.
    constexpr int status_failed = 1;
    constexpr int status_usage = 2;

    void print_help(std::ostream &out)
    {
        out << "Usage: slimtag [options] [--] FILE...\n"
               "Compacts the whitespace of HTML and CSS files and leaves every <pre> block as it "
               "is.\n"
               "Each FILE is rewritten in place; - reads standard input and writes standard "
               "output.\n"
               "\n"
               "  -o OUT                         write the result to OUT (one FILE only;\n"
               "                                 - is standard output)\n"
               "  --line-breaks=space|none|keep  replace each line break (CR LF) by a space,\n"
               "                                 by nothing, or keep it\n"
               "  --pair-spaces=yes|no           shrink every run of spaces to one space\n"
               "  --tag-spaces=yes|no            remove the single space in \"> <\"\n"
               "  --safe                         compact only what does not change what a\n"
               "                                 browser shows (not with the three options\n"
               "                                 above; the stored options do not apply, and\n"
               "                                 nothing is appended)\n"
               "  --css                          with --safe: every FILE, standard input\n"
               "                                 too, is a style sheet (a FILE named *.css\n"
               "                                 always is)\n"
               "  --help                         show this help and exit\n"
               "  --version                      show the version and exit\n"
               "\n"
               "Options not given take the values the slimtag window has stored.\n"
               "Every written file ends with one CR LF. The exit status is 0 only when every\n"
               "file was written; a file that failed is left as it was.\n";
    }

    struct UsageError {
        std::string message;
    };

    struct Request {
        Options options;
        bool safe = false;
        bool css = false;
        std::string option_given; // the first of the three option flags given, if any
        std::optional<std::string> output;
        std::vector<std::string> files;
        bool help = false;
        bool version = false;
    };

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

    // GNU style: options may stand before and after the files, up to a "--".
    std::optional<UsageError> parse(const std::vector<std::string> &arguments, Request &request)
    {
        for (std::size_t k = 0; k < arguments.size(); ++k) {
            const std::string &argument = arguments[k];
            if (argument == "--") {
                request.files.insert(
                    request.files.end(), arguments.begin() + k + 1, arguments.end());
                break;
            }
            if (argument.size() < 2 || argument[0] != '-') { // a file, "-" included
                request.files.push_back(argument);
                continue;
            }
            if (argument == "--help") {
                request.help = true;
                continue;
            }
            if (argument == "--version") {
                request.version = true;
                continue;
            }
            if (argument == "--safe") {
                request.safe = true;
                continue;
            }
            if (argument == "--css") {
                request.css = true;
                continue;
            }
            if (argument.starts_with("-o")) {
                std::string value = argument.substr(2);
                if (value.empty()) {
                    if (k + 1 == arguments.size())
                        return UsageError { "option -o needs a file name" };
                    value = arguments[++k];
                }
                if (request.output)
                    return UsageError { "option -o given twice" };
                request.output = value;
                continue;
            }
            // Long options take their value after "=" or as the next argument.
            const std::string_view text = argument;
            const auto equals = text.find('=');
            const std::string_view name = text.substr(0, equals);
            if (name != "--line-breaks" && name != "--pair-spaces" && name != "--tag-spaces")
                return UsageError { "unknown option '" + argument + "'" };
            if (request.option_given.empty())
                request.option_given = name;
            std::string_view value;
            if (equals != std::string_view::npos)
                value = text.substr(equals + 1);
            else if (k + 1 < arguments.size())
                value = arguments[++k];
            else
                return UsageError { "option " + std::string(name) + " needs a value" };
            bool understood = name == "--line-breaks"
                ? parse_line_breaks(value, request.options)
                : parse_yes_no(value,
                    name == "--pair-spaces" ? request.options.Remove2Spaces
                                            : request.options.RemoveSpacesBeetweenTags);
            if (!understood)
                return UsageError { "invalid value '" + std::string(value) + "' for "
                    + std::string(name) };
        }
        if (request.help || request.version)
            return std::nullopt;
        if (request.safe && !request.option_given.empty())
            return UsageError { "option --safe cannot be combined with " + request.option_given };
        if (request.css && !request.safe)
            return UsageError { "option --css needs --safe" };
        if (request.files.empty())
            return UsageError { "no FILE given (- stands for standard input)" };
        if (request.output && request.files.size() != 1)
            return UsageError { "option -o takes exactly one FILE" };
        return std::nullopt;
    }

    // One FILE to its target: itself, OUT, or standard output.
    common::Status compact_one(const std::string &file, const Request &request, int in, int out)
    {
        const std::string target = request.output.value_or(file);
        const Options &options = request.options;
        if (request.safe) {
            const SafeKind kind = request.css ? SafeKind::css : safe_kind_of(file);
            if (file != standard_stream && target != standard_stream)
                return optimize_file_safely(file, target, kind);
            std::string text;
            if (auto failure = file == standard_stream ? read_stream(in, standard_stream, text)
                                                       : read_input_file(file, text);
                failure.failed())
                return failure;
            const std::string result = compact_safely(text, kind);
            if (target == standard_stream)
                return write_stream(out, standard_stream, result);
            return write_output_file(target, result);
        }
        if (file != standard_stream && target != standard_stream)
            return optimize_file(file, target, options);

        std::string text;
        if (auto failure = file == standard_stream ? read_stream(in, standard_stream, text)
                                                   : read_input_file(file, text);
            failure.failed())
            return failure;
        std::string result = optimize_text(text, options);
        result += "\r\n";
        if (target == standard_stream)
            return write_stream(out, standard_stream, result);
        return write_output_file(target, result);
    }

}

bool is_batch_command_line(const std::vector<std::string> &arguments)
{
    if (arguments.empty() || !arguments.front().starts_with('-'))
        return false;
    std::string text = arguments.front();
    for (std::size_t k = 1; k < arguments.size(); ++k)
        text += ' ' + arguments[k];
    // A command line that names a file keeps the window's run on that file, whatever its name.
    std::error_code error;
    return !std::filesystem::exists(text, error);
}

std::string shown_name(std::string_view name)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        switch (c) {
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\t':
            shown += "\\t";
            break;
        default:
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
        }
    }
    return shown;
}

int run_batch(const std::vector<std::string> &arguments, const Options &stored, int in, int out,
    std::ostream &err)
{
    Request request;
    request.options = stored;
    if (auto usage = parse(arguments, request)) {
        err << program << ": " << usage->message << "\n"
            << "Try 'slimtag --help' for more information.\n";
        return status_usage;
    }
    if (request.help || request.version) {
        std::ostringstream text;
        if (request.help)
            print_help(text);
        else
            text << program << ' ' << version << '\n';
        if (auto failure = write_stream(out, standard_stream, text.str()); failure.failed()) {
            err << program << ": " << failure.file << ": " << failure.reason << '\n';
            return status_failed;
        }
        return 0;
    }
    int status = 0;
    for (const std::string &file : request.files) {
        if (auto failure = compact_one(file, request, in, out); failure.failed()) {
            err << program << ": " << shown_name(failure.file) << ": " << failure.reason << '\n';
            status = status_failed;
        }
    }
    return status;
}

}
