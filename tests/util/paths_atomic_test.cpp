/*
 * Tests three things: resolving paths component by component ignoring case, cutting the program
 * folder off a path, and replacing a file atomically. The atomic tests check the file's bytes.
 * They also use FileCount to check that no temporary sibling is left after a failed write, a
 * dropped writer or a successful one. The last test forks a child that exits at once to get a
 * process id of a dead process, then plants temporaries named after it for the next write to
 * clear.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "util/atomic_file.h"
#include "util/paths.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Counts entries of any kind directly inside folder, not below it, so a leftover temporary shows
// up as a second entry.
std::size_t FileCount(const fs::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

TEST(ResolvePath, MatchesEveryComponentIgnoringCase) {
  TempFolder root;
  root.Write("info/screens.txt", "x");
  const std::string appPath = root.Path().string();
  // Backslashes in the part after the program folder act as separators, and each component is
  // matched to the disk ignoring case, so the result carries the on-disk spelling.
  EXPECT_EQ(ResolvePath(appPath + "\\Info\\Screens.TXT"), root.Path() / "info" / "screens.txt");
  EXPECT_EQ(ResolvePath(appPath + "/INFO/screens.txt"), root.Path() / "info" / "screens.txt");
}

TEST(ResolvePath, KeepsMissingComponentsAsWrittenAndPrefersExactNames) {
  TempFolder root;
  root.Write("Info/a.txt", "upper");
  root.Write("info/b.txt", "lower");
  const std::string appPath = root.Path().string();
  // Both folders exist: the exact spelling wins.
  EXPECT_EQ(ResolvePath(appPath + "\\info\\b.txt"), root.Path() / "info" / "b.txt");
  EXPECT_EQ(ResolvePath(appPath + "\\Info\\a.txt"), root.Path() / "Info" / "a.txt");
  // A new file below an existing folder keeps its own name.
  EXPECT_EQ(ResolvePath(appPath + "\\INFO\\New\\c.txt").filename(), "c.txt");
  // When no component after the program folder exists, the spelling as written is kept.
  EXPECT_EQ(ResolvePath(appPath + "\\nothing\\Here.txt"), root.Path() / "nothing" / "Here.txt");
}

TEST(ProgramRelativePath, CutsTheProgramFolderInAnyCase) {
  struct Case {
    const char* path;
    const char* folder;
    const char* relative;
  } cases[] = {
      {"/opt/Game\\Info\\a.txt", "/opt/Game", "\\Info\\a.txt"},
      {"/OPT/game\\Info\\a.txt", "/opt/Game", "\\Info\\a.txt"},
      {"\\Info\\a.txt", "/opt/Game", "\\Info\\a.txt"},  // already relative
      {"/other/x.txt", "/opt/Game", "/other/x.txt"},
      {"/opt/Game\\x.txt", "", "/opt/Game\\x.txt"},  // no program folder yet
  };
  // The streamed c.path names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(ProgramRelativePath(c.path, c.folder), c.relative) << c.path;
}

TEST(AtomicFile, ReplacesTheFileOnlyWhenTheWriteCompletes) {
  TempFolder root;
  const fs::path file = root.Write("userdata.txt", "old game\r\n");
  std::string error;
  // The writer's return value decides the outcome: false here must leave the old bytes and fill
  // error.
  const bool ok = WriteFileAtomically(
      file,
      [](std::ostream& out) {
        out << "half of the new ";
        return false;  // the writer fails before it is done
      },
      &error);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(root.Read("userdata.txt"), "old game\r\n");
  EXPECT_EQ(FileCount(root.Path()), 1u) << "the temporary file was left behind";

  EXPECT_TRUE(WriteFileAtomically(file, [](std::ostream& out) {
    out << "new game\r\n";
    return true;
  }));
  EXPECT_EQ(root.Read("userdata.txt"), "new game\r\n");
  EXPECT_EQ(FileCount(root.Path()), 1u);
}

TEST(AtomicFile, AWriterDroppedBeforeCommitLeavesTheOldFile) {
  TempFolder root;
  const fs::path file = root.Write("HelpSys.txt", "old");
  {
    // The writer is destroyed without a commit, which must discard its temporary and leave the
    // original alone.
    AtomicFileWriter writer(file);
    ASSERT_TRUE(writer.IsOpen());
    writer.Stream() << "new";
  }  // as if the program died before the rename
  EXPECT_EQ(root.Read("HelpSys.txt"), "old");
  EXPECT_EQ(FileCount(root.Path()), 1u);
}

// A writer killed before its rename leaves its temporary file; the next
// write of the same file removes those of processes that are gone.
TEST(AtomicFile, AWriteRemovesTemporariesLeftByProcessesThatAreGone) {
  // A child that exits at once and is reaped leaves a pid that no living process holds, until the
  // system reuses it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit skips the child's atexit handlers and stdio flushing, so nothing of the copied gtest
  // state runs in the child.
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string gone = std::to_string(child);
  const std::string ours = std::to_string(::getpid());
  // The parent process stays alive while this test runs, so its pid stands for a writer that is
  // still working.
  const std::string living = std::to_string(::getppid());

  TempFolder root;
  const fs::path file = root.Write("userdata.txt", "old");
  const struct {
    std::string name;
    bool kept;
  } leftovers[] = {
      {".userdata.txt.tmp-" + gone + "-0", false},
      {".userdata.txt.tmp-" + ours + "-7", true},    // this process may still be writing it
      {".userdata.txt.tmp-" + living + "-0", true},  // so may a living one
      {".HelpSys.txt.tmp-" + gone + "-0", true},     // another file's: its own next write
      {".userdata.txt.tmp-notapid", true},
  };
  // All leftovers exist before the write, so whether each survives depends only on
  // WriteFileAtomically.
  for (const auto& leftover : leftovers) root.Write(leftover.name, "half");
  EXPECT_TRUE(WriteFileAtomically(file, [](std::ostream& out) {
    out << "new";
    return true;
  }));
  EXPECT_EQ(root.Read("userdata.txt"), "new");
  // Only the dead process's temporary of userdata.txt must be gone; a name without a pid is kept.
  for (const auto& leftover : leftovers)
    EXPECT_EQ(fs::exists(root.Path() / leftover.name), leftover.kept) << leftover.name;
}

TEST(AtomicFile, ReportsAFolderThatCannotBeWritten) {
  TempFolder root;
  std::string error;
  // The folder missing does not exist, so no temporary can be created there; the error text must
  // name it.
  EXPECT_FALSE(WriteFileAtomically(
      root.Path() / "missing" / "x.txt", [](std::ostream&) { return true; }, &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace pimbrook
