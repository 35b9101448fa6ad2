/*
 * Table-driven checks of the SF_ text helpers, followed by the pass and length bounds of
 * SF_replaceAll and the SF_Test self-test. Each case row pairs a label with a result that is
 * already computed and the value it should have. SF_Test is given a RecordingDialogs with four
 * answers queued, and its prompts and final message box are checked.
 */
#include "scripting/string_functions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/recording_dialogs.h"

namespace pimbrook {
namespace {

// The actual value is computed while the table is built, so every helper has run before the first
// EXPECT compares anything.
struct TextCase {
  const char* name;
  std::string actual;
  std::string expected;
};

TEST(StringFunctions, TextResults) {
  // Rows with an empty needle return the input unchanged. "replaceAll repeats passes" traces as
  // "aaab" → "aab" → "ab" → "b", one replacement set per pass, while replaceAllOnce makes a single
  // pass and does not search the text it inserted.
  const TextCase cases[] = {
      {"splitRight not found", SF_splitRight("abc", "x"), "abc"},
      {"splitLeft at start", SF_splitLeft("abc", "a"), ""},
      {"splitLeft backslash", SF_splitLeft("Path\\File", "\\"), "Path"},
      {"splitRight backslash", SF_splitRight("Path\\File", "\\"), "File"},
      {"splitLeft x", SF_splitLeft("Path\\File", "x"), "Path\\File"},
      {"splitRight x", SF_splitRight("Path\\File", "x"), "Path\\File"},
      {"splitLeft ignores case", SF_splitLeft("headMOUSEclick", "mouse"), "head"},
      {"splitRight empty needle", SF_splitRight("abc", ""), "abc"},
      {"splitRight at end", SF_splitRight("abc", "c"), ""},
      {"remove first", SF_remove("abcabc", "B"), "acabc"},
      {"remove none", SF_remove("abc", "x"), "abc"},
      {"removeRev last", SF_removeRev("abcabc", "b"), "abcac"},
      {"removeRev overlap", SF_removeRev("aaa", "aa"), "a"},
      {"removeAllOnce join", SF_removeAllOnce("aabb", "ab"), "ab"},
      {"removeAll join", SF_removeAll("aabb", "ab"), ""},
      {"removeAll other case", SF_removeAll("ABC", "b"), "ABC"},
      {"removeAllOnce other case", SF_removeAllOnce("ABC", "b"), "AC"},
      {"removeAll exact case removes any case", SF_removeAll("bBb", "b"), ""},
      {"removeAll empty needle", SF_removeAll("abc", ""), "abc"},
      {"replace same but case", SF_replace("abc", "B", "b"), "abc"},
      {"replace first", SF_replace("abcabc", "b", "X"), "aXcabc"},
      {"replaceRev last", SF_replaceRev("abcabc", "b", "X"), "abcaXc"},
      {"replaceRev same but case", SF_replaceRev("abc", "B", "b"), "abc"},
      {"replace empty needle", SF_replace("abc", "", "X"), "abc"},
      {"replaceAllOnce insert not searched", SF_replaceAllOnce("aaa", "a", "aa"), "aaaaaa"},
      {"replaceAll new holds needle", SF_replaceAll("aaa", "a", "aa"), "aaaaaa"},
      {"replaceAllOnce all", SF_replaceAllOnce("a_b_c", "_", " "), "a b c"},
      {"replaceAll repeats passes", SF_replaceAll("aaab", "ab", "b"), "b"},
      {"replaceAll empty needle", SF_replaceAll("abc", "", "x"), "abc"},
      {"unSpace", SF_unSpace("  a   b  "), "a b"},
      {"unSpace empty", SF_unSpace(""), ""},
      {"unSpace keeps tabs", SF_unSpace("\ta  b\t"), "\ta b\t"},
      {"getWord 2", SF_getWord("one two three", 2), "two"},
      {"getWord 3", SF_getWord("one two three", 3), "three"},
      {"getWord 4", SF_getWord("one two three", 4), ""},
      {"getWord 0", SF_getWord("one two three", 0), ""},
      {"getWord solo", SF_getWord("solo", 1), "solo"},
      {"getWord spaced", SF_getWord("  one   two ", 2), "two"},
  };
  // The label is streamed into the failure, so a failing row names itself.
  for (const TextCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

struct NumberCase {
  const char* name;
  long actual;
  long expected;
};

TEST(StringFunctions, NumberResults) {
  // InstrRev gives the 1-based start of the last match, or 0 if there is none; in "a.b.c" the last
  // dot is at 4, and in "aaa" the last "aa" starts at 2. Count includes overlapping matches and is
  // exact about case. CountWords splits on spaces only, so "one\ttwo" is one word.
  const NumberCase cases[] = {
      {"InstrRev dots", SF_InstrRev("a.b.c", "."), 4},
      {"InstrRev equal but case", SF_InstrRev("ABC", "abc"), 1},
      {"InstrRev empty needle", SF_InstrRev("abc", ""), 0},
      {"InstrRev overlap", SF_InstrRev("aaa", "aa"), 2},
      {"InstrRev missing", SF_InstrRev("abc", "x"), 0},
      {"InstrRev longer needle", SF_InstrRev("ab", "abc"), 0},
      {"count overlap", SF_count("aaa", "aa"), 2},
      {"count exact", SF_count("Banana", "b"), 0},
      {"count banana", SF_count("banana", "ana"), 2},
      {"count empty needle", SF_count("abc", ""), 0},
      {"countWords spaces", SF_countWords("   "), 0},
      {"countWords two", SF_countWords("  one   two "), 2},
      {"countWords tab", SF_countWords("one\ttwo"), 1},
      {"countWords empty", SF_countWords(""), 0},
      {"isNothing empty", SF_isNothing(""), 1},
      {"isNothing space", SF_isNothing(" "), 0},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(StringFunctions, ReplaceAllStopsWhenEveryPassRecreatesTheNeedle) {
  // Each pass turns "ab" into "bbaa", which makes a new "ab" at the join and
  // two more characters: the pass bound ends it, needle still inside.
  const std::string slow = SF_replaceAll("aab", "ab", "bbaa");
  // The text starts at 3 characters and each pass adds 2, so it stops after kReplaceAllMaxPasses
  // passes.
  EXPECT_EQ(slow.size(), 3u + 2u * kReplaceAllMaxPasses);
  EXPECT_NE(slow.find("ab"), std::string::npos);
  // With 1000 b and 1000 a the text grows fast: the twelfth pass is the first
  // past the length bound, and its text is returned whole.
  const std::string fast = SF_replaceAll("aab", "ab", std::string(1000, 'b') + std::string(1000, 'a'));
  // The exact size pins the text of the pass that first goes past the length bound.
  EXPECT_EQ(fast.size(), 2047953u);
}

TEST(StringFunctions, SelfTestAsksFourTimesAndReportsEveryFunction) {
  RecordingDialogs dialogs;
  // The answers are queued in the order SF_Test asks: haystack, needle, new needle, number.
  dialogs.QueueText("one two");
  dialogs.QueueText("O");
  dialogs.QueueText(std::nullopt);  // cancelled: the empty string
  // The expected "Number: [2]" shows that " 2.5 " is read as the whole number 2.
  dialogs.QueueText(" 2.5 ");
  SF_Test(dialogs);
  const auto& calls = dialogs.Calls();
  // Four input boxes come first, then one message box with all the results.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].text, "Enter the Haystack string");
  EXPECT_EQ(calls[0].title, "SF_Test Input 1 of 4");
  EXPECT_EQ(calls[3].text, "Enter a numeric parameter");
  EXPECT_EQ(calls[3].title, "SF_Test Input 4 of 4");
  EXPECT_EQ(calls[4].kind, RecordingDialogs::Kind::Message);
  EXPECT_EQ(calls[4].title, "Results");
  // Lines are joined with "\r". InstrRev gives 7 because the needle "O" matches the "o" of "two"
  // regardless of case. Count gives 0 because it is exact about case. IsNothing is shown as False.
  const std::string expected =
      "Parameters:\rHaystack: [one two]\rNeedle: [O]\rNewNeedle: []\rNumber: [2]\r\rResults:\r"
      "1. SF_count: [0]\r2. SF_countWords: [2]\r3. SF_getWord: [two]\r4. SF_InstrRev: [7]\r"
      "5. SF_isNothing: [False]\r6. SF_remove: [ne two]\r7. SF_removeRev: [one tw]\r"
      "8. SF_removeAllOnce: [ne tw]\r9. SF_removeAll: [one two]\r10. SF_replace: [ne two]\r"
      "11. SF_replaceRev: [one tw]\r12. SF_replaceAllOnce: [ne tw]\r13. SF_replaceAll: [ne tw]\r"
      "14. SF_splitLeft: []\r15. SF_splitRight: [ne two]\r16. SF_unSpace: [one two]";
  EXPECT_EQ(calls[4].text, expected);
}

TEST(StringFunctions, SelfTestTakesZeroForANonNumber) {
  RecordingDialogs dialogs;
  dialogs.QueueText("a");
  dialogs.QueueText("a");
  dialogs.QueueText("b");
  dialogs.QueueText("many");
  SF_Test(dialogs);
  // An answer that is not a number is read as 0.
  EXPECT_NE(dialogs.Calls().back().text.find("Number: [0]"), std::string::npos);
}

}  // namespace
}  // namespace pimbrook
