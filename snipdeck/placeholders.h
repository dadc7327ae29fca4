// SPDX-License-Identifier: MIT
// Fields in a snippet's code: "${1:default}", "${name}" or "${name:default}" ask for a value
// when the snippet is copied; a field that repeats takes one value everywhere; "$$" writes one
// "$". Anything else, a "$" alone or a "${" that is never closed, is plain text. The snippet
// file holds the code as it is: the fields are only read here. Standard library only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace snipdeck {

struct Field {
    std::string name; // "1", "name"
    std::string default_value; // from the first place that gives one
};

// The fields in the order they first appear, each once.
std::vector<Field> fields_of(std::string_view code);

// The code with each field replaced by its value (`values` in the order of fields_of(), a
// missing value the field's default) and "$$" by "$".
std::string filled_code(std::string_view code, const std::vector<std::string> &values);

}
