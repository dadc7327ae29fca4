// SPDX-License-Identifier: MIT
// The parts of slimtag --safe, each in a file of its own; safe_pass.cpp puts them together.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace slimtag::safe {

struct PageStyles;

// Each compacts text[0, n) in place and returns the new length; a page by what its styles say.
std::size_t compact_html(char *text, std::size_t n, const PageStyles &styles);
std::size_t compact_style_sheet(char *text, std::size_t n);

// A pass given the text a window at a time (PageStream::windows): each window but the last is
// more than `look_ahead` bytes long, and the pass is done with all of it but at most its last
// `look_ahead` bytes (it returns how much), which open the next window; the last window it is
// done with whole. Its result goes into `into` (room for the window and 64 bytes), `written`
// bytes of it. Where an item reaches, or looks, further than a window holds, the pass keeps
// the rest of the text as it is (`fell_back`): keeping white space never changes what shows.
class WindowPass {
public:
    virtual ~WindowPass() = default;
    virtual std::size_t window(const char *in, std::size_t n, bool last, char *into,
        std::size_t &written, std::size_t look_ahead)
        = 0;
    virtual bool fell_back() const = 0;
};

// The passes above, a window at a time; a page's gives what compact_html gives wherever its
// look-aheads fit the windows.
std::unique_ptr<WindowPass> html_windows(const PageStyles &styles);
std::unique_ptr<WindowPass> sheet_windows();

// Whether the browser guesses the page's encoding from its bytes, which compacting can change.
bool encoding_is_guessed(std::string_view text);

// The same of a page read in pieces, in their order: a meta tag in the opening whose end lies
// past its first 64 KiB is read that far.
class GuessScan {
public:
    void scan(std::string_view piece);
    bool guessed() const;

private:
    static constexpr std::size_t opening_most = std::size_t(64) << 10;
    std::string opening; // the page's first bytes, up to opening_most
    bool not_ascii = false;
};

}
