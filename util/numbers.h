#pragma once
// Reading numbers and truth words the way the content files write them:
// blanks around allowed, fractions rounded to the nearest integer with
// halves to even, results range-checked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pimbrook {

// A decimal number ("12", "-3", " 4.5 ", "1e2"); none for anything else.
std::optional<double> ReadNumber(std::string_view text);

// Rounded half to even; none when not a number or out of range.
std::optional<std::int32_t> ReadInt32(std::string_view text);
std::optional<std::int16_t> ReadInt16(std::string_view text);

// "True"/"False" in any case, or a number (zero is false).
std::optional<bool> ReadBool(std::string_view text);

// The word written for a truth value: "True" or "False".
std::string BoolWord(bool value);

// Round half to even.
double RoundHalfEven(double value);

}  // namespace pimbrook
