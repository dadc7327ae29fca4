// SPDX-License-Identifier: MIT
// Reading a rule of the rules text back into the form: the rule around a place in the text, its
// selector and the declarations of the properties the form knows. The text itself is never
// changed, so what the form does not know stays in it as it was. Standard library only.
#pragma once

#include "rule_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stylarc {

struct OpenedRule {
    // The selector with comments left out and each run of white space made one space; the
    // form's properties ticked where the rule declares them (the last declaration of a name
    // counts, as in a browser) with the value as written, trimmed; the rest unticked, empty.
    RuleForm form;
    // The declarations the form has no row for, as written, trimmed.
    std::vector<std::string> others;
};

// The rule that holds byte `caret` of `rules`: from the end of the rule before it to its own
// "}". A place after the last rule belongs to that rule. Comments, strings and brackets are
// skipped over, so a ";" or "}" inside them ends nothing. None where the text holds no "{".
std::optional<OpenedRule> rule_at(std::string_view rules, std::size_t caret);

// A length split into its number and unit ("1.5em" gives "1.5" and "em", "0" gives "0" and "");
// a value that is not one number with a unit of letters or "%" ("0 auto", "inherit") is all
// number and no unit.
struct Length {
    std::string number;
    std::string unit;
};
Length split_length(std::string_view value);

}
