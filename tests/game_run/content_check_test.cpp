// pimbrook-dev check on a table of broken games: each folder under
// tests/fixtures/check/ holds the files that break the little game and, in
// expected.txt, exactly the lines the check must add to what it says of the
// intact game. A line without "warning:" makes the exit status 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::RunProgram;
using testing::TempFolder;

// kGame is the intact little game. Each folder under kBroken is copied over a fresh copy of it to
// break it.
const fs::path kGame = fs::path(PIMBROOK_FIXTURES) / "game";
const fs::path kBroken = fs::path(PIMBROOK_FIXTURES) / "check";

// A multiset keeps repeats, so a line printed twice must be expected twice. Empty lines are
// skipped.
std::multiset<std::string> LinesOf(const std::string& text) {
  std::multiset<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.insert(line);
  return lines;
}

// Sorted, because directory_iterator gives no set order and the test instances should come out the
// same each run.
std::vector<std::string> Cases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kBroken))
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class BrokenGame : public ::testing::TestWithParam<std::string> {};

TEST_P(BrokenGame, IsReportedAtTheLineThatCausesIt) {
  TempFolder intact;
  fs::copy(kGame, intact.Path(), fs::copy_options::recursive);
  // The intact game's output, warnings included, is the baseline taken away from the broken run,
  // so only the lines a case adds are compared.
  const auto baseline = RunProgram("pimbrook-dev", {"check", intact.Path().string()});
  ASSERT_EQ(baseline.status, 0) << baseline.out;

  TempFolder root;
  fs::copy(kGame, root.Path(), fs::copy_options::recursive);
  const fs::path overlay = kBroken / GetParam();
  // overwrite_existing lets the overlay replace game files. expected.txt comes along too and is
  // removed next so the check never reads it.
  fs::copy(overlay, root.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::remove(root.Path() / "expected.txt");
  const auto result = RunProgram("pimbrook-dev", {"check", root.Path().string()});

  std::multiset<std::string> added = LinesOf(result.out);
  // One instance is erased per baseline line. A line printed once before and twice now is left
  // once in added.
  for (const std::string& line : LinesOf(baseline.out)) {
    const auto found = added.find(line);
    if (found != added.end()) added.erase(found);
  }
  const std::multiset<std::string> expected = LinesOf(ReadFileBytes(overlay / "expected.txt"));
  EXPECT_EQ(added, expected) << result.out << result.err;
  // Any expected line without ": warning: " counts as an error and needs status 1.
  const bool anError = std::any_of(expected.begin(), expected.end(), [](const std::string& line) {
    return line.find(": warning: ") == std::string::npos;
  });
  EXPECT_EQ(result.status, anError ? 1 : 0) << result.out;
  if (!anError) {
    // With only warnings the plain check passes, so --strict must turn them into a failure.
    const auto strict = RunProgram("pimbrook-dev", {"check", root.Path().string(), "--strict"});
    EXPECT_EQ(strict.status, 1) << "--strict makes warnings fail";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenGame, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           // Test names may not hold '-', so a folder named "a-b" runs as "a_b".
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

TEST(ContentCheckOfTheSampleGame, FindsNothing) {
  // The content folder two levels above the fixtures must check with no output at all, even under
  // --strict.
  const fs::path sample = fs::path(PIMBROOK_FIXTURES).parent_path().parent_path() / "content";
  const auto result = RunProgram("pimbrook-dev", {"check", sample.string(), "--strict"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace pimbrook
