/*
 * Implements the SF_ string functions over string_views, always returning new strings and leaving
 * their inputs as they are. Most of them find needles through the case-ignoring helpers from
 * util/text.h, while SF_count and the loop tests in SF_removeAll and SF_unSpace match exactly. The
 * reverse variants build on SF_InstrRev's 1-based position. The repeat-until-gone functions call
 * the single-pass ones (SF_removeAllOnce, SF_replaceAllOnce) until the needle is gone or a limit
 * is reached. The word functions first collapse spaces with SF_unSpace, so a word is whatever
 * single spaces separate.
 */
#include "scripting/string_functions.h"

#include "util/text.h"

namespace pimbrook {

namespace {
constexpr std::size_t npos = std::string_view::npos;

// Matches exactly, with letter case counted, unlike FindNoCase.
bool ContainsExact(std::string_view haystack, std::string_view needle) {
  return haystack.find(needle) != npos;
}

std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size());
  out.append(a).append(b).append(c);
  return out;
}
}  // namespace

bool SF_isNothing(std::string_view haystack) { return haystack.empty(); }

std::string SF_splitLeft(std::string_view haystack, std::string_view needle) {
  // An empty needle returns the whole text instead of splitting at position 0.
  if (needle.empty()) return std::string(haystack);
  const std::size_t p = FindNoCase(haystack, needle);
  if (p == npos) return std::string(haystack);
  return std::string(haystack.substr(0, p));
}

std::string SF_splitRight(std::string_view haystack, std::string_view needle) {
  if (needle.empty()) return std::string(haystack);
  const std::size_t p = FindNoCase(haystack, needle);
  if (p == npos) return std::string(haystack);
  // Example: haystack "abcXYdef" with needle "xy" finds p = 3, so the result starts at index 5,
  // giving "def".
  return std::string(haystack.substr(p + needle.size()));
}

std::string SF_remove(std::string_view haystack, std::string_view needle) {
  return RemoveFirstNoCase(haystack, needle);
}

std::int32_t SF_InstrRev(std::string_view haystack, std::string_view needle) {
  if (needle.empty() || needle.size() > haystack.size()) return 0;
  // The count starts at the last place the needle fits and goes down. For a haystack of size 5 and
  // a needle of size 2, start takes the values 3, 2, 1 and 0, and a match at 0 returns 1.
  for (std::size_t start = haystack.size() - needle.size() + 1; start-- > 0;)
    if (MatchesAtNoCase(haystack, start, needle)) return static_cast<std::int32_t>(start + 1);
  return 0;
}

std::string SF_removeRev(std::string_view haystack, std::string_view needle) {
  const std::int32_t p = SF_InstrRev(haystack, needle);
  if (p == 0) return std::string(haystack);
  // SF_InstrRev counts from 1, so subtracting 1 gives the index. It cannot be 0 here.
  const std::size_t at = static_cast<std::size_t>(p - 1);
  return Concat(haystack.substr(0, at), haystack.substr(at + needle.size()));
}

std::string SF_removeAllOnce(std::string_view haystack, std::string_view needle) {
  std::string s(haystack);
  if (needle.empty()) return s;
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = FindNoCase(s, needle, start);
    if (p == npos) break;
    s.erase(p, needle.size());
    start = p;  // resume at the cut: what the join makes there goes too
  }
  return s;
}

// The loop tests for an exact match while the removals ignore case, so a match that one pass
// creates by joining text is removed on the next pass. Example: "aabb" with "ab" becomes "ab"
// after the first pass and "" after the second.
std::string SF_removeAll(std::string_view haystack, std::string_view needle) {
  std::string s(haystack);
  if (needle.empty()) return s;
  // Each pass removes at least the exact occurrence the test saw, so this ends.
  while (ContainsExact(s, needle)) s = SF_removeAllOnce(s, needle);
  return s;
}

std::string SF_replace(std::string_view haystack, std::string_view needle, std::string_view newNeedle) {
  // Needles equal apart from letter case return the text unchanged, so replacing "ab" with "AB"
  // does nothing.
  if (EqualsNoCase(needle, newNeedle)) return std::string(haystack);
  return ReplaceFirstNoCase(haystack, needle, newNeedle);
}

std::string SF_replaceRev(std::string_view haystack, std::string_view needle, std::string_view newNeedle) {
  if (needle.empty() || EqualsNoCase(needle, newNeedle)) return std::string(haystack);
  const std::int32_t p = SF_InstrRev(haystack, needle);
  if (p == 0) return std::string(haystack);
  const std::size_t at = static_cast<std::size_t>(p - 1);
  return Concat(haystack.substr(0, at), newNeedle, haystack.substr(at + needle.size()));
}

std::string SF_replaceAllOnce(std::string_view haystack, std::string_view needle,
                              std::string_view newNeedle) {
  std::string s(haystack);
  if (needle.empty() || EqualsNoCase(needle, newNeedle)) return s;
  // Example: "aaa" with "a" replaced by "ba" gives "bababa". The "a" inside each inserted "ba" is
  // skipped because the search resumes after it.
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = FindNoCase(s, needle, start);
    if (p == npos) break;
    s.replace(p, needle.size(), newNeedle);
    start = p + newNeedle.size();  // the inserted text is not searched again
  }
  return s;
}

std::string SF_replaceAll(std::string_view haystack, std::string_view needle, std::string_view newNeedle) {
  if (needle.empty()) return std::string(haystack);
  // When newNeedle itself contains the needle, every pass would recreate it, so only a single pass
  // is made.
  if (ContainsNoCase(newNeedle, needle)) return SF_replaceAllOnce(haystack, needle, newNeedle);
  std::string s(haystack);
  // Example: "aab" with "ab" replaced by "b" gives "ab" after the first pass and "b" after the
  // second, at which point the needle is gone.
  for (int pass = 0; pass < kReplaceAllMaxPasses && ContainsNoCase(s, needle); ++pass) {
    s = SF_replaceAllOnce(s, needle, newNeedle);
    if (s.size() > kReplaceAllMaxLength) break;
  }
  return s;
}

std::string SF_unSpace(std::string_view haystack) {
  if (haystack.empty()) return {};
  while (!haystack.empty() && haystack.front() == ' ') haystack.remove_prefix(1);
  while (!haystack.empty() && haystack.back() == ' ') haystack.remove_suffix(1);
  // Only the space character is trimmed and collapsed, so tabs stay. One pass of SF_replaceAllOnce
  // leaves longer runs partly collapsed, because the search resumes after the inserted space, so
  // the loop repeats: "a   b" becomes "a  b" and then "a b".
  std::string s(haystack);
  while (ContainsExact(s, "  ")) s = SF_replaceAllOnce(s, "  ", " ");
  return s;
}

std::int32_t SF_countWords(std::string_view haystack) {
  const std::string s = SF_unSpace(haystack);
  if (s.empty()) return 0;
  std::int32_t spaces = 0;
  for (char c : s)
    if (c == ' ') ++spaces;
  // After SF_unSpace, exactly one space separates words, so the word count is the space count plus
  // 1.
  return spaces + 1;
}

std::string SF_getWord(std::string_view haystack, std::int32_t number) {
  std::string s = SF_unSpace(haystack);
  if (s.empty() || number <= 0 || SF_countWords(s) < number) return {};
  if (SF_countWords(s) == 1) return s;
  // Each step drops the leading word and its space. The count check above ensures there is a space
  // for each of the number - 1 steps.
  for (std::int32_t i = 1; i < number; ++i) s.erase(0, s.find(' ') + 1);
  const std::size_t space = s.find(' ');
  return space == npos ? s : s.substr(0, space);
}

std::int32_t SF_count(std::string_view haystack, std::string_view needle) {
  // The case-ignoring pre-check only rules out texts with no match at all. The exact count below
  // can still return 0, as with "AB" and "ab".
  if (needle.empty() || !ContainsNoCase(haystack, needle)) return 0;
  std::int32_t count = 0;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i)
    if (haystack.compare(i, needle.size(), needle) == 0) ++count;
  return count;
}

}  // namespace pimbrook
