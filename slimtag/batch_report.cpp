// SPDX-License-Identifier: MIT
#include "batch_report.h"

#include "batch.h"

#include <cinttypes>
#include <cstdio>

namespace slimtag::batch {

namespace {

    // "64.1 MB": decimal units, as file managers show sizes.
    std::string shown_size(std::uint64_t bytes)
    {
        char text[32];
        if (bytes < 1000)
            std::snprintf(text, sizeof text, "%" PRIu64 " B", bytes);
        else if (bytes < 1000 * 1000)
            std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1e3);
        else if (bytes < 1000 * 1000 * 1000)
            std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
        else
            std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
        return text;
    }

    // "saved 12.9%", or "grew 0.4%" where the line end appended outweighs what was saved.
    std::string shown_saving(std::uint64_t before, std::uint64_t after)
    {
        char text[32];
        const double share = before == 0
            ? 0.0
            : (static_cast<double>(before) - static_cast<double>(after)) * 100.0
                / static_cast<double>(before);
        std::snprintf(text, sizeof text, share < 0 ? "grew %.1f%%" : "saved %.1f%%",
            share < 0 ? -share : share);
        return text;
    }

    std::string counted(std::size_t n, std::string_view one, std::string_view many)
    {
        return std::to_string(n) + ' ' + std::string(n == 1 ? one : many);
    }

}

std::string total_line(const Totals &totals)
{
    std::string line = counted(totals.pages, "file", "files") + ", " + shown_size(totals.before)
        + " -> " + shown_size(totals.after) + ", " + shown_saving(totals.before, totals.after);
    if (totals.left)
        line += ", " + counted(totals.left, "left as it was", "left as they were");
    if (totals.would_change)
        line += ", " + std::to_string(totals.would_change) + " would change";
    if (totals.copied)
        line += ", " + counted(totals.copied, "other file copied", "other files copied");
    if (totals.skipped)
        line += ", " + std::to_string(totals.skipped) + " skipped (" + std::string(not_regular)
            + ")";
    if (totals.failed)
        line += ", " + std::to_string(totals.failed) + " failed";
    return line;
}

std::string page_line(const Work &work, const Outcome &outcome, Mode mode)
{
    std::string line = shown_name(work.source) + ": ";
    if (!outcome.left_as_it_was.empty())
        return line + counted(outcome.before, "byte", "bytes") + ", "
            + std::string(outcome.left_as_it_was);
    // Said after the figures: the page was compacted, only less.
    const std::string less = outcome.compacted_less.empty() ? "" : "; " + outcome.compacted_less;
    if (mode == Mode::check && !outcome.changed)
        return line + counted(outcome.before, "byte", "bytes") + ", compacted already" + less;
    line += std::to_string(outcome.before) + " -> " + std::to_string(outcome.after) + " bytes, ";
    if (mode == Mode::check)
        return line + "would change" + less;
    return line + shown_saving(outcome.before, outcome.after) + less;
}

}
