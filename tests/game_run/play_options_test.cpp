// pimbrook-dev play's options: --fresh never writes the game folder,
// --expect turns a session's "# expect:" lines into assertions, --trace=all
// keeps every kind.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::RunProgram;
using testing::TempFolder;

// The checked-in fixture game; each test copies it into a scratch folder first, so runs here never
// change the fixture itself.
const fs::path kGame = fs::path(PIMBROOK_FIXTURES) / "game";

// Every file below folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  // Keys are paths relative to folder, so snapshots of the same folder compare equal wherever it
  // sits; the sorted map lets EXPECT_EQ compare them file by file.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Directories are skipped, so only a new, removed or changed file makes two snapshots differ;
    // a new empty directory would not.
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path());
  }
  return files;
}

// root holds each test's own copy of the game, and sessions holds session files apart from it, so
// a session file never shows in the game folder's snapshot.
class PlayOptions : public ::testing::Test {
 protected:
  // The overload of fs::copy with no error_code argument throws on failure, which fails the test
  // before it starts.
  void SetUp() override { fs::copy(kGame, root.Path(), fs::copy_options::recursive); }
  std::string Folder() const { return root.Path().string(); }
  TempFolder root;
  TempFolder sessions;
};

TEST_F(PlayOptions, FreshNeverWritesTheGameFolder) {
  const auto before = Contents(root.Path());
  // The last argument supplies the session's commands: one click at (400, 300), then quit.
  const auto fresh = RunProgram("pimbrook-dev", {"play", Folder(), "--fresh"}, "click 400 300\nquit\n");
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  // The click must reach the hall, so the run got past the intro before the folder is compared.
  EXPECT_NE(fresh.out.find("screen hall"), std::string::npos) << fresh.out;
  EXPECT_EQ(Contents(root.Path()), before);

  // The same session without --fresh is the control: it shows that this run does write into the
  // folder, so the unchanged snapshot above comes from the option.
  const auto kept = RunProgram("pimbrook-dev", {"play", Folder()}, "click 400 300\nquit\n");
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_TRUE(root.Exists("userdata.txt")) << "without --fresh the game saves into its folder";
}

TEST_F(PlayOptions, ExpectFailsAtTheFirstExpectationTheTraceMisses) {
  // The first expectation stops at "cs_"; the run must still exit 0 with it.
  const fs::path good = sessions.Write(
      "good.play", "click 400 300\n# expect: message introscreen cs_\n# expect: screen hall\nquit\n");
  const auto met = RunProgram("pimbrook-dev", {"play", Folder(), good.string(), "--expect", "--fresh"});
  EXPECT_EQ(met.status, 0) << met.err;

  const fs::path bad = sessions.Write(
      "bad.play", "click 400 300\n# expect: screen hall\n# expect: screen introscreen\nquit\n");
  // Status 1 marks an unmet expectation; these tests use 2 for a bad option or command.
  const auto unmet = RunProgram("pimbrook-dev", {"play", Folder(), bad.string(), "--expect", "--fresh"});
  EXPECT_EQ(unmet.status, 1);
  // The line counts from 1 in the session file: click is 1, "screen hall" is 2 and met, "screen
  // introscreen" is 3 and the first one missed.
  EXPECT_NE(unmet.err.find("bad.play:3: expected \"screen introscreen\""), std::string::npos) << unmet.err;

  const auto unchecked = RunProgram("pimbrook-dev", {"play", Folder(), bad.string(), "--fresh"});
  EXPECT_EQ(unchecked.status, 0) << "without --expect the lines are comments";
}

TEST_F(PlayOptions, AMissingSoundIsAProblemInTheTraceAndFailsTheLineExpectingItToPlay) {
  // The start button's default state plays "beep", whose file is not there.
  root.Write(
      "screens/intro/startbutton-data.txt",
      "<CurrentDirectory>\\startbutton-states.txt\n<CurrentDirectory>\\startbutton-anim.txt\n"
      "<CurrentDirectory>\\startbutton-sounds.txt\n<CurrentDirectory>\\startbutton-scripts.txt\nunused\n");
  root.Write("screens/intro/startbutton-sounds.txt", "beep\n\\sounds\\beep.wav\nnonloop\nunused\n");
  // One state, "default", with "beep" as its second line.
  root.Write("screens/intro/startbutton-states.txt", "default\nbeep\nstill\nreact\n-\n-\n");
  // The session only waits, with no click, so the default state is what should play the sound.
  const fs::path session = sessions.Write("beep.play", "wait 200\n# expect: sound play beep\nquit\n");
  const auto run = RunProgram("pimbrook-dev",
                              {"play", Folder(), session.string(), "--expect", "--fresh", "--trace=sound"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("sound missing beep"), std::string::npos) << run.out;
  // The missing sound is traced as missing, never as played.
  EXPECT_EQ(run.out.find("sound play beep"), std::string::npos) << run.out;
  EXPECT_NE(run.err.find("beep.play:2: expected \"sound play beep\""), std::string::npos) << run.err;
  // Named in the author's folder, as check names it, not in the scratch copy.
  EXPECT_NE(run.err.find("screens/intro/startbutton-sounds.txt:2: sound file \"sounds/beep.wma\" not found"),
            std::string::npos)
      << run.err;
  // No backslash anywhere: the content files' backslash paths are reported with forward slashes.
  EXPECT_EQ(run.err.find('\\'), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(root.Path().string()), std::string::npos) << run.err;
  // The session file is the only file named with its whole path.
  std::string rest = run.err;
  // Each find starts again from the front, after the previous match has been erased; this loop
  // removes every copy of the session path, which would otherwise trip the temp directory check
  // that follows.
  for (std::size_t at = rest.find(session.string()); at != std::string::npos;
       at = rest.find(session.string()))
    rest.erase(at, session.string().size());
  EXPECT_EQ(rest.find(fs::temp_directory_path().string()), std::string::npos) << run.err;
}

TEST_F(PlayOptions, TraceAllPrintsEveryKind) {
  const auto all =
      RunProgram("pimbrook-dev", {"play", Folder(), "--fresh", "--trace=all"}, "click 400 300\nquit\n");
  const auto plain = RunProgram("pimbrook-dev", {"play", Folder(), "--fresh"}, "click 400 300\nquit\n");
  ASSERT_EQ(all.status, 0) << all.err;
  // Output with every kind equals the output of a run with no --trace.
  EXPECT_EQ(all.out, plain.out);
  const auto wrong = RunProgram("pimbrook-dev", {"play", Folder(), "--trace=screens"}, "quit\n");
  // "screens" is not a kind; status 2, and the message lists the accepted kinds.
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("screen,message,state,sound,effect,box,url,object"), std::string::npos)
      << wrong.err;
}

}  // namespace
}  // namespace pimbrook
