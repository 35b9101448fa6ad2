#pragma once
// Case-insensitive text helpers. Content is 8-bit text; letters fold for
// ASCII and Latin-1, everything else compares by code.

#include <cstddef>
#include <string>
#include <string_view>

namespace pimbrook {

namespace detail {
// Lower-case form of every 8-bit character: comparisons run on every
// pointer move, so the fold is a table look-up.
struct FoldTable {
  char lower[256];
  constexpr FoldTable() : lower() {
    for (int c = 0; c < 256; ++c) {
      const bool ascii = c >= 'A' && c <= 'Z';
      // Latin-1 capitals: 0xC0..0xDE except the multiplication sign 0xD7.
      const bool latin1 = c >= 0xC0 && c <= 0xDE && c != 0xD7;
      lower[c] = static_cast<char>(ascii || latin1 ? c + 32 : c);
    }
  }
};
inline constexpr FoldTable kFoldTable{};
}  // namespace detail

// Lower-case form of one 8-bit character (ASCII and Latin-1 letters).
inline char FoldCase(char c) { return detail::kFoldTable.lower[static_cast<unsigned char>(c)]; }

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

// The text with the first match of needle (ignoring case) replaced; the text
// itself when needle is empty or absent.
std::string ReplaceFirstNoCase(std::string_view haystack, std::string_view needle,
                               std::string_view replacement);
// The text with the first match of needle (ignoring case) cut out.
inline std::string RemoveFirstNoCase(std::string_view haystack, std::string_view needle) {
  return ReplaceFirstNoCase(haystack, needle, {});
}

// Blanks (spaces and tabs) removed at both ends.
std::string_view TrimBlanks(std::string_view text);

// text less the UTF-8 byte-order mark that Windows editors put at the start
// of a file.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

}  // namespace pimbrook
