/*
 * Pins down the text helpers and number readers. Case folding covers ASCII letters and Latin-1
 * letters in single-byte text, but not the signs × and ÷ or ASCII punctuation. ReadInt16 and
 * ReadInt32 accept decimal text with surrounding blanks and exponents and round halves to even.
 * They return nothing for out-of-range values, trailing junk, hex, inf, nan or blank text.
 * ReadBool takes the words and the numbers -1 and 0, and refuses other words.
 */
#include <gtest/gtest.h>

#include <optional>

#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {
namespace {

TEST(Text, FoldsAsciiAndLatin1LettersOnly) {
  EXPECT_TRUE(EqualsNoCase("HandMouseClick", "handmouseclick"));
  EXPECT_TRUE(EqualsNoCase("\xC9T\xC9", "\xE9t\xE9"));  // ÉTÉ / été
  EXPECT_FALSE(EqualsNoCase("\xD7", "\xF7"));           // × and ÷ are not letters
  // '[' and '{' differ by the same 0x20 bit as letter pairs, so folding by that bit alone would
  // wrongly match them.
  EXPECT_FALSE(EqualsNoCase("[", "{"));
  EXPECT_FALSE(EqualsNoCase("ab", "abc"));
}

TEST(Text, FindsIgnoringCaseFromAPosition) {
  EXPECT_EQ(FindNoCase("abcABC", "abc", 1), 3u);
  // An empty needle is found at the start position, even when that position equals the text's
  // length.
  EXPECT_EQ(FindNoCase("abc", "", 3), 3u);
  EXPECT_EQ(FindNoCase("abc", "x"), std::string_view::npos);
  EXPECT_EQ(FindNoCase("ab", "abc"), std::string_view::npos);
  // A start position past the end finds nothing rather than failing.
  EXPECT_EQ(FindNoCase("abc", "a", 4), std::string_view::npos);
  EXPECT_TRUE(ContainsNoCase("toscreen_TOOLS", "tools"));
  EXPECT_EQ(TrimBlanks(" \t x y \t"), "x y");
}

struct IntCase {
  const char* text;
  // nullopt means the reader must refuse the text.
  std::optional<int> int16;
  std::optional<long> int32;
};

TEST(Numbers, ReadsLikeTheContentWritesThem) {
  // 32768 and -32769 fit 32 bits but not 16, so only ReadInt16 refuses them; 2147483648 is one
  // above the 32-bit maximum, so both refuse it.
  const IntCase cases[] = {
      {"12", 12, 12},
      {"  -7 ", -7, -7},
      {"2.5", 2, 2},  // halves go to even
      {"3.5", 4, 4},
      {"-2.5", -2, -2},
      {"0.49", 0, 0},
      {"1e2", 100, 100},
      {"32767", 32767, 32767},
      {"32768", std::nullopt, 32768},
      {"-32769", std::nullopt, -32769},
      {"2147483648", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto as16 = ReadInt16(c.text);
    const auto as32 = ReadInt32(c.text);
    // ASSERT ends the case on a mismatch, before *as16 could be read from an empty optional.
    ASSERT_EQ(as16.has_value(), c.int16.has_value());
    if (c.int16) {
      EXPECT_EQ(*as16, *c.int16);
    }
    ASSERT_EQ(as32.has_value(), c.int32.has_value());
    if (c.int32) {
      EXPECT_EQ(*as32, *c.int32);
    }
  }
}

TEST(Numbers, ReadsTruthWordsAndNumbers) {
  EXPECT_EQ(ReadBool("True"), true);
  EXPECT_EQ(ReadBool(" false "), false);
  EXPECT_EQ(ReadBool("-1"), true);
  EXPECT_EQ(ReadBool("0"), false);
  EXPECT_EQ(ReadBool("yes"), std::nullopt);
  EXPECT_EQ(BoolWord(true), "True");
  EXPECT_EQ(BoolWord(false), "False");
}

}  // namespace
}  // namespace pimbrook
