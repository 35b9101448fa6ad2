#pragma once
// Case-insensitive text helpers. Content is 8-bit text; letters fold for
// ASCII and Latin-1, everything else compares by code.

#include <cstddef>
#include <string>
#include <string_view>

namespace pimbrook {

// Lower-case form of one 8-bit character (ASCII and Latin-1 letters).
char FoldCase(char c);

// Lower-case copy of a whole text: the key used for case-insensitive lookups.
std::string FoldCopy(std::string_view text);

bool EqualsNoCase(std::string_view a, std::string_view b);

// Position (0-based) of the first match of needle at or after from, or npos.
// An empty needle matches at from when from <= size.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle, std::size_t from = 0);

bool ContainsNoCase(std::string_view haystack, std::string_view needle);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Whether needle matches haystack at pos, ignoring case.
bool MatchesAtNoCase(std::string_view haystack, std::size_t pos, std::string_view needle);

// Blanks (spaces and tabs) removed at both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace pimbrook
