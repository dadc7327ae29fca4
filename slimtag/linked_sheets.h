// SPDX-License-Identifier: MIT
// The style sheets a page links (<link rel=stylesheet>) and imports (@import, in its <style>
// blocks and in those sheets, a few levels deep), found on disk beside the page as a browser
// that opens it from there finds them, and read for what their rules say about white space,
// as the page's own <style> blocks are. A sheet that cannot be read (an address on another
// host or from the site's root, a missing, unreadable or too large file, imports nested too
// deep) makes the page's rules unknown: PageStyles::readable is then false and `unread` says
// why. Each sheet is read once per run, whichever page links it.
#pragma once

#include "safe_pass_styles.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace slimtag::safe {

// A sheet larger than this is not read; the imports nested deeper than this are not followed;
// a page that links and imports more sheets than this in all is not read further.
inline constexpr std::size_t sheet_limit = std::size_t(4) << 20;
inline constexpr int import_depth = 4;
inline constexpr std::size_t sheets_per_page = 64;

// What one sheet says: its rules read as a <style> block's, the files it imports, and why
// it, or the address of one of its imports, could not be read.
struct SheetRules {
    PageStyles rules;
    std::vector<std::string> imports;
    std::string unread;
};

// The sheets read so far in a run, shared by the pages it compacts on several threads.
class SheetCache {
public:
    std::shared_ptr<const SheetRules> rules_of(const std::string &path);

private:
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const SheetRules>> sheets;
};

// The file a sheet's address names, resolved against the file `base` (a page or a sheet)
// the way a browser resolves it for a page opened from disk: relative, or a file: address of
// this machine; the query and the fragment go, %XX is decoded. Empty, with `why` set, for an
// address that names no local file.
std::string sheet_path(std::string_view address, std::string_view base, std::string &why);

// The addresses of the @import rules of a sheet's text, in order; `understood` becomes false
// where an @import's address cannot be read for sure (an escape, a rule it cannot parse).
std::vector<std::string> imports_of(std::string_view sheet, bool &understood);

// The sheet address of a <link> tag's text (from "<link" to its ">") that loads a style sheet
// (a rel with the word stylesheet): the href's value, character references decoded. Returns
// false for a link of another kind; `understood` becomes false where its rel or href cannot
// be read for sure.
bool link_sheet_address(std::string_view tag, std::string &address, bool &understood);

// Reads the sheets that the page's links and style blocks name (PageStyles::links and
// PageStyles::import_blocks) into `styles`: their rules as the page's own. `page_path` is the
// page's own path, whose folder relative addresses start from; empty for a page that has none
// (standard input), whose linked sheets cannot be found.
void read_linked_sheets(PageStyles &styles, std::string_view page_path, SheetCache &cache);

}
