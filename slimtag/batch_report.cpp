// SPDX-License-Identifier: MIT
#include "batch_report.h"

#include "batch.h"
#include "command_texts.h"

#include <cstdint>

namespace slimtag::batch {

namespace {

    // "64.1 MB": decimal units, as file managers show sizes.
    std::string shown_size(std::uint64_t bytes)
    {
        if (bytes < 1000)
            return command_text("%1 B", { std::to_string(bytes) });
        const auto bytes_in = static_cast<double>(bytes);
        if (bytes < 1000 * 1000)
            return command_text("%1 KB", { command_decimal(bytes_in / 1e3) });
        if (bytes < 1000 * 1000 * 1000)
            return command_text("%1 MB", { command_decimal(bytes_in / 1e6) });
        return command_text("%1 GB", { command_decimal(bytes_in / 1e9) });
    }

    // "saved 12.9%", or "grew 0.4%" where the line end appended outweighs what was saved.
    std::string shown_saving(std::uint64_t before, std::uint64_t after)
    {
        const double share = before == 0
            ? 0.0
            : (static_cast<double>(before) - static_cast<double>(after)) * 100.0
                / static_cast<double>(before);
        return command_text(
            share < 0 ? "grew %1%" : "saved %1%", { command_decimal(share < 0 ? -share : share) });
    }

}

std::string total_line(const Totals &totals)
{
    std::string line = command_count("%n file|%n files", totals.pages) + ", "
        + shown_size(totals.before) + " -> " + shown_size(totals.after) + ", "
        + shown_saving(totals.before, totals.after);
    if (totals.left)
        line += ", " + command_count("%n left as it was|%n left as they were", totals.left);
    if (totals.would_change)
        line += ", " + command_count("%n would change|%n would change", totals.would_change);
    if (totals.copied)
        line += ", " + command_count("%n other file copied|%n other files copied", totals.copied);
    if (totals.skipped)
        line += ", "
            + command_count(
                "%n skipped (%1)|%n skipped (%1)", totals.skipped, { command_text(not_regular) });
    if (totals.failed)
        line += ", " + command_count("%n failed|%n failed", totals.failed);
    return line;
}

std::string page_line(const Work &work, const Outcome &outcome, Mode mode)
{
    std::string line = shown_name(work.source) + ": ";
    if (!outcome.left_as_it_was.empty())
        return line + command_count("%n byte|%n bytes", outcome.before) + ", "
            + std::string(command_text(outcome.left_as_it_was));
    // Said after the figures: the page was compacted, only less.
    const std::string less = outcome.compacted_less.empty() ? "" : "; " + outcome.compacted_less;
    if (mode == Mode::check && !outcome.changed)
        return line + command_count("%n byte|%n bytes", outcome.before) + ", "
            + std::string(command_text("compacted already")) + less;
    // Both figures are bytes; the count that says so is the one next to the word.
    line += command_count(
                "%1 -> %n bytes|%1 -> %n bytes", outcome.after, { std::to_string(outcome.before) })
        + ", ";
    if (mode == Mode::check)
        return line + std::string(command_text("would change")) + less;
    return line + shown_saving(outcome.before, outcome.after) + less;
}

}
