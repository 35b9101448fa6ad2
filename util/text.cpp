/*
 * Case-insensitive search, comparison, replacement and trimming over 8-bit text, all built on
 * FoldCase's byte table. Each comparison folds both sides byte by byte, so only texts of equal
 * length can be equal. FindNoCase is the search that ReplaceFirstNoCase and ContainsNoCase use,
 * and MatchesAtNoCase backs StartsWithNoCase.
 */
#include "util/text.h"

namespace pimbrook {

std::string FoldCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = FoldCase(c);
  return out;
}

std::string ReplaceFirstNoCase(std::string_view haystack, std::string_view needle,
                               std::string_view replacement) {
  if (needle.empty()) return std::string(haystack);
  const std::size_t p = FindNoCase(haystack, needle);
  if (p == std::string_view::npos) return std::string(haystack);
  std::string out;
  // A match proves that needle fits, so this is the exact size of the result: removing "c:\game"
  // from "C:\Game\Info" reserves 12 - 7 + 0 = 5 for "\Info".
  out.reserve(haystack.size() - needle.size() + replacement.size());
  out.append(haystack.substr(0, p)).append(replacement).append(haystack.substr(p + needle.size()));
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

bool MatchesAtNoCase(std::string_view haystack, std::size_t pos, std::string_view needle) {
  // pos is tested first so that size - pos cannot wrap round below zero.
  if (pos > haystack.size() || haystack.size() - pos < needle.size()) return false;
  for (std::size_t i = 0; i < needle.size(); ++i)
    if (FoldCase(haystack[pos + i]) != FoldCase(needle[i])) return false;
  return true;
}

std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
  if (from > haystack.size()) return std::string_view::npos;
  if (needle.size() > haystack.size() - from) return std::string_view::npos;
  if (needle.empty()) return from;
  // The first letter folded once and tried alone: most places fail there.
  const char first = FoldCase(needle[0]);
  // This cannot wrap because the check above ensures needle fits after from. For "AbC" and "bc",
  // last is 1: position 0 fails on the first letter and position 1 matches.
  const std::size_t last = haystack.size() - needle.size();
  for (std::size_t pos = from; pos <= last; ++pos) {
    if (FoldCase(haystack[pos]) != first) continue;
    std::size_t i = 1;
    while (i < needle.size() && FoldCase(haystack[pos + i]) == FoldCase(needle[i])) ++i;
    if (i == needle.size()) return pos;
  }
  return std::string_view::npos;
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
  return FindNoCase(haystack, needle) != std::string_view::npos;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return MatchesAtNoCase(text, 0, prefix);
}

// Newlines and other white space are kept, and the result views the caller's text, which must
// outlive it.
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace pimbrook
