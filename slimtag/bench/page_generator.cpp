// SPDX-License-Identifier: MIT
// Writes an HTML page of about the given size in the style of a page written by hand: CR LF line
// ends, indentation, trailing spaces, "> <" between inline tags, comments, style attributes and
// a style block, and preformatted blocks in three letter cases holding CR LF and runs of spaces.
// The same seed gives the same page on every machine.
//   page_generator SIZE_IN_BYTES OUTPUT_FILE
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

const char *const words[] = {
    "the",
    "quick",
    "brown",
    "fox",
    "jumps",
    "over",
    "a",
    "lazy",
    "dog",
    "page",
    "written",
    "by",
    "hand",
    "with",
    "care",
    "and",
    "some",
    "spaces",
    "left",
    "where",
    "they",
    "fell",
    "markup",
    "compact",
    "whitespace",
    "table",
    "of",
    "contents",
    "see",
    "also",
    "notes",
    "&nbsp;",
    "&amp;",
    "example",
    "section",
    "paragraph",
    "link",
    "image",
    "list",
    "item",
};

class Page {
public:
    explicit Page(std::size_t target)
        : target(target)
    {
        text.reserve(target + 4096);
    }

    std::string text;
    const std::size_t target;

    unsigned pick(unsigned n) { return static_cast<unsigned>(random() % n); }
    const char *word() { return words[pick(sizeof words / sizeof *words)]; }

    void line(int indent, const std::string &content)
    {
        text.append(static_cast<std::size_t>(indent) * 4, ' ');
        text += content;
        if (pick(4) == 0) // a trailing space or two, as editors leave them
            text.append(1 + pick(3), ' ');
        text += "\r\n";
    }

    std::string sentence(unsigned count)
    {
        std::string s;
        for (unsigned k = 0; k < count; ++k) {
            if (k)
                s += pick(12) == 0 ? "  " : " ";
            switch (pick(14)) {
            case 0:
                s += std::string("<b>") + word() + "</b>";
                break;
            case 1:
                s += std::string("<i>") + word() + "</i> <b>" + word() + "</b>";
                break;
            case 2:
                s += std::string("<a href=\"") + word() + ".html\">" + word() + "</a>";
                break;
            case 3:
                s += std::string("<span style=\"color: #336699;  font-weight: bold\">") + word()
                    + "</span>";
                break;
            default:
                s += word();
            }
        }
        return s + ".";
    }

    void preformatted(int indent)
    {
        static const char *const opening[] = { "<pre>", "<PRE class=\"code\">", "<Pre>" };
        static const char *const closing[] = { "</pre>", "</PRE>", "</Pre>" };
        const unsigned kind = pick(3);
        text.append(static_cast<std::size_t>(indent) * 4, ' ');
        text += opening[kind];
        text += "\r\n";
        for (unsigned k = 2 + pick(8); k > 0; --k) {
            text.append(pick(4) * 4, ' ');
            text
                += std::string("if (") + word() + "  ==  " + word() + ")    {  " + word() + "(); }";
            text += "\r\n";
        }
        text += closing[kind];
        text += "\r\n";
    }

    void section(unsigned n)
    {
        line(2, "<!-- section " + std::to_string(n) + ": " + sentence(4) + " -->");
        line(2, "<div class=\"section\" style=\"margin: 0 auto;  padding: 4px\">");
        line(3, "<h2> " + sentence(3) + " </h2>");
        for (unsigned p = 1 + pick(3); p > 0; --p) {
            line(3, "<p>");
            for (unsigned l = 1 + pick(4); l > 0; --l)
                line(4, sentence(6 + pick(8)));
            line(3, "</p>");
        }
        if (pick(3) == 0) {
            line(3, "<ul>");
            for (unsigned k = 2 + pick(4); k > 0; --k)
                line(4, std::string("<li> <a href=\"#") + word() + "\">" + word() + "</a> </li>");
            line(3, "</ul>");
        }
        if (pick(4) == 0) {
            line(3, "<table border=\"0\"  cellpadding=\"2\">");
            line(4, std::string("<tr> <td>") + word() + "</td> <td>" + word() + "</td> </tr>");
            line(3, "</table>");
        }
        if (pick(5) == 0)
            preformatted(3);
        line(2, "</div>");
    }

    void build()
    {
        line(0, "<!DOCTYPE html>");
        line(0, "<html>");
        line(0, "<head>");
        line(1, "<title> A page written by hand </title>");
        line(1, "<style type=\"text/css\">");
        line(2, "body  {  margin: 0;   font-family: sans-serif;  }");
        line(2, ".section  {  border-bottom: 1px solid #cccccc;  }");
        line(2, "pre  {  background: #f4f4f4;  }");
        line(1, "</style>");
        line(0, "</head>");
        line(0, "<body>");
        line(1, "<div id=\"page\">");
        for (unsigned n = 1; text.size() + 64 < target; ++n)
            section(n);
        line(1, "</div>");
        line(0, "</body>");
        line(0, "</html>");
    }

private:
    std::mt19937_64 random { 20240613 };
};

}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: page_generator SIZE_IN_BYTES OUTPUT_FILE\n");
        return 2;
    }
    Page page(std::strtoull(argv[1], nullptr, 10));
    page.build();
    std::FILE *out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(page.text.data(), 1, page.text.size(), out) != page.text.size()
        || std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
