/*
 * Parses numbers and truth words from content text. ReadNumber accepts only trimmed, plain decimal
 * text that strtod consumes whole into a finite value. ReadInteger rounds half to even and then
 * range-checks. ReadBool tries "True" and "False" before falling back to a number.
 */
#include "util/numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "util/text.h"

namespace pimbrook {

std::optional<double> ReadNumber(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty() || trimmed.size() > 64) return std::nullopt;
  // Only plain decimal notation: strtod would also take hex, "inf" and "nan".
  bool digit = false;
  for (char c : trimmed) {
    if (c >= '0' && c <= '9') {
      digit = true;
      continue;
    }
    if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return std::nullopt;
  }
  if (!digit) return std::nullopt;
  const std::string copy(trimmed);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The filter passes the characters but not their arrangement: "1-2" or "1e" leave end short of
  // the last character, and "1e999" overflows to infinity, so both cases give none.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff < 0.5) return floor;
  if (diff > 0.5) return floor + 1.0;
  // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2, since its
  // floor is -3 with a difference of 0.5.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

namespace {
template <typename Int>
std::optional<Int> ReadInteger(std::string_view text) {
  const auto number = ReadNumber(text);
  if (!number) return std::nullopt;
  const double rounded = RoundHalfEven(*number);
  // The range is checked after rounding: 32767.4 fits int16 as 32767, while 32767.5 rounds to
  // 32768 and is refused.
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max()))
    return std::nullopt;
  return static_cast<Int>(rounded);
}
}  // namespace

std::optional<std::int32_t> ReadInt32(std::string_view text) { return ReadInteger<std::int32_t>(text); }
std::optional<std::int16_t> ReadInt16(std::string_view text) { return ReadInteger<std::int16_t>(text); }

std::optional<bool> ReadBool(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  if (EqualsNoCase(trimmed, "True")) return true;
  if (EqualsNoCase(trimmed, "False")) return false;
  const auto number = ReadNumber(trimmed);
  if (!number) return std::nullopt;
  return *number != 0.0;
}

std::string BoolWord(bool value) { return value ? "True" : "False"; }

}  // namespace pimbrook
