#pragma once
// The test of an if or elseif branch: "<variable> <operator> <pattern>".
// The operator word is not examined.

#include <string_view>

#include "scripting/variable.h"

namespace pimbrook {

// Whether value matches pattern, letter case ignored. Without "*" the two
// must be equal. With one, the pattern less its first "*" must occur in the
// value, and its first occurrence must end the value (pattern begins with
// "*") or begin it (any other place). "*" alone matches any non-empty value.
bool PatternMatches(std::string_view value, std::string_view pattern);

// Whether the branch condition holds for these variables. A condition of
// fewer than three words, or naming a variable the list lacks, never holds.
bool ConditionHolds(std::string_view condition, const VariableList& variables);

}  // namespace pimbrook
