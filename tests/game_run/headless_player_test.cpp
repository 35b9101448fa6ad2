/*
 * Runs pimbrook-dev as a separate process on a fresh copy of the little game. Each test judges it
 * by exit status, the trace lines on stdout, stderr, and the files it leaves: the GameRunning.txt
 * crash marker, the saves and the settings. Sessions come from a .play file or stdin, one command
 * per line, and --trace= picks which kinds of line are printed. One test forks the player and
 * kills it mid-run. The last test runs the content checker on a game with seeded problems.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/picture_files.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::RunProgram;
using testing::TempFolder;

const fs::path kGame = fs::path(PIMBROOK_FIXTURES) / "game";

// A copy of the little game: the player writes its files into the folder.
class HeadlessPlayer : public ::testing::Test {
 protected:
  // Each test gets its own copy, because the player writes into the folder.
  void SetUp() override { fs::copy(kGame, root.Path(), fs::copy_options::recursive); }
  std::string Folder() const { return root.Path().string(); }
  std::vector<std::string> Lines(const std::string& text) const {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  TempFolder root;
};

// Whether each expected line appears in the trace, in this order.
::testing::AssertionResult InOrder(const std::vector<std::string>& trace,
                                   const std::vector<std::string>& expected) {
  // Greedy matching moves to the next expected line only on an equal trace line, so other lines
  // may come between. Trace a, x, b against a, b passes. Trace b, a fails and names "b". An empty
  // expected list always passes.
  std::size_t next = 0;
  for (const std::string& line : trace)
    if (next < expected.size() && line == expected[next]) ++next;
  if (next == expected.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "missing, in order: \"" << expected[next] << "\"";
}

TEST_F(HeadlessPlayer, PlaysFromTheIntroToTheExitDialog) {
  // '#' starts a comment. key takes a code or "esc", and dump prints an object's line or
  // "current".
  root.Write("session.play",
             "# start, then leave through the exit dialog\n"
             "wait 250\nclick 400 300\nwait 100\nkey 65\nkey esc\n"
             "dump cursors/exitdialog\nclick 300 320\ndump current\n");
  const auto result = RunProgram("pimbrook-dev", {"play", Folder(), (root.Path() / "session.play").string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto trace = Lines(result.out);
  // The little game has no music file: its start is traced as missing.
  EXPECT_TRUE(
      InOrder(trace, {"screen introscreen", "sound missing -", "message introscreen cs_hall",
                      "state hall default", "screen hall", "message - exitondemand",
                      "object cursors/exitdialog type=dialog state=default x=250 y=225 w=300 h=150 visible=1 "
                      "on=1 children=2",
                      "message cursors exitgame", "sound stop -"}));
  EXPECT_EQ(trace.back(), "sound stop -") << "nothing runs after the game has ended";
  // After the exit dialog the player ends in order: marker "Off", five False lines in HelpSys.txt,
  // a userdata.txt starting with "begin", and an empty general.txt.
  EXPECT_EQ(root.Read("GameRunning.txt"), "Off\r\n");
  EXPECT_EQ(root.Read("HelpSys.txt"), "False\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
  EXPECT_EQ(root.Read("userdata.txt").rfind("begin\r\n", 0), 0u);
  EXPECT_TRUE(root.Exists("general.txt"));
  EXPECT_EQ(root.Read("general.txt"), "");
}

TEST_F(HeadlessPlayer, TraceKindsCanBeChosen) {
  const auto result =
      RunProgram("pimbrook-dev", {"play", Folder(), "--trace=screen,message"}, "click 400 300\nquit\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Lines(result.out),
            (std::vector<std::string>{"screen introscreen", "message introscreen cs_hall", "screen hall"}));
}

// The command language, a row a command: what the trace then holds and
// what it must not.
TEST_F(HeadlessPlayer, CommandsDoWhatTheirLanguageSays) {
  const struct {
    const char* commands;
    const char* trace;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  } cases[] = {
      {"click 400 300\nkey 27\n", "", {"message - exitondemand"}, {}},
      {"click 400 300\nkey 13\n", "", {"screen hall"}, {"message - exitondemand"}},
      {"dump nowhere/thing\n", "", {"object nowhere/thing missing"}, {}},
      {"dump current\n", "screen", {"screen introscreen"}, {"object"}},
      {"send buynow\n", "url", {"url https://quellwick.example/pimbrook/"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    std::vector<std::string> arguments = {"play", Folder()};
    // An empty trace leaves the player's default tracing.
    if (*c.trace) arguments.push_back(std::string("--trace=") + c.trace);
    const auto result = RunProgram("pimbrook-dev", arguments, std::string(c.commands) + "quit\n");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto trace = Lines(result.out);
    EXPECT_TRUE(InOrder(trace, c.present)) << result.out;
    for (const std::string& line : c.absent)
      for (const std::string& seen : trace) EXPECT_EQ(seen.rfind(line, 0), std::string::npos) << seen;
  }
}

TEST_F(HeadlessPlayer, AShotBeforeTheFirstFrameIsBlack) {
  const fs::path shot = root.Path() / "first.png";
  const auto result =
      RunProgram("pimbrook-dev", {"play", Folder(), "--trace=screen"}, "shot " + shot.string() + "\nquit\n");
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
  ASSERT_TRUE(ReadPicturePixels(shot.string(), pixels, width, height));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  // Before any frame the picture is 800×600, and the low 24 bits of every pixel are zero; the top
  // byte is not checked.
  for (std::uint32_t pixel : pixels) ASSERT_EQ(pixel & 0xFFFFFFu, 0u);
}

TEST_F(HeadlessPlayer, KilledMidRunLeavesTheCrashMarkerOn) {
  // in carries commands to the child's stdin and out carries its stdout back. Each side closes the
  // ends it does not use.
  int in[2], out[2];
  ASSERT_EQ(pipe(in), 0);
  ASSERT_EQ(pipe(out), 0);
  const std::string program = std::string(PIMBROOK_PROGRAM_DIR) + "/pimbrook-dev";
  const std::string folder = Folder();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[1]);
    close(out[0]);
    execl(program.c_str(), program.c_str(), "play", folder.c_str(), "--trace=screen", nullptr);
    // _exit(127) is reached only if execl fails. It leaves the child at once without running the
    // test process's exit handlers.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  const std::string commands = "click 400 300\n";
  // in[1] is closed only after the kill.
  ASSERT_EQ(write(in[1], commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
  std::string seen;
  char buffer[256];
  while (seen.find("screen hall") == std::string::npos) {
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    // A read of 0 is end of file: the player closed its output before printing "screen hall".
    ASSERT_GT(n, 0) << "the player ended before reaching the hall";
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  // SIGKILL cannot be caught, so no orderly end runs and the marker stays "On".
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(in[1]);
  close(out[0]);
  EXPECT_EQ(root.Read("GameRunning.txt"), "On\r\n");
}

TEST_F(HeadlessPlayer, ExitStatusSaysWhatWentWrong) {
  root.Write("bad.play", "wait 10\njump 3 4\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  } cases[] = {
      {{"play"}, 2, "a program folder is needed"},
      {{"play", Folder(), "--fast"}, 2, "unknown option --fast"},
      {{"play", Folder(), "--trace=colour"}, 2, "unknown trace kind"},
      {{"play", Folder() + "/none"}, 2, "no folder"},
      {{"play", Folder(), (root.Path() / "bad.play").string()}, 2, "line 2: unknown command: jump 3 4"},
      {{"fly"}, 2, "usage"},
  };
  for (const auto& c : cases) {
    const auto result = RunProgram("pimbrook-dev", c.arguments);
    // Every faulty command line ends with status 2 and its message on stderr.
    EXPECT_EQ(result.status, c.status) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  EXPECT_FALSE(root.Exists("GameRunning.txt")) << "a wrong command line starts nothing";
}

TEST_F(HeadlessPlayer, AskingForHelpPrintsTheUsageAndSucceeds) {
  const std::vector<std::vector<std::string>> asks = {
      {"--help"}, {"-h"}, {"help"}, {"check", "--help"}, {"play", Folder(), "-h"}, {"web", "--help"}};
  for (const auto& arguments : asks) {
    const auto result = RunProgram("pimbrook-dev", arguments);
    EXPECT_EQ(result.status, 0) << arguments[0];
    EXPECT_NE(result.out.find("usage: pimbrook-dev play FOLDER"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("pimbrook-dev check FOLDER"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "") << arguments[0];
  }
  EXPECT_FALSE(root.Exists("GameRunning.txt")) << "asking for help starts nothing";
}

// Start-up needs every list whole and every file a list names: one box
// names the file and the problem, then the player ends with status 1 and
// the crash marker back at "Off".
TEST_F(HeadlessPlayer, StartUpThatCannotCompleteSaysSoAndSetsTheMarkerBack) {
  const struct {
    const char* file;
    const char* content;  // nullptr: the file is removed
    std::string box;
  } cases[] = {
      {"Info/screens.txt", nullptr, "box File \\Info\\screens.txt not found"},
      {"Info/screens.txt", "\\screens\\hall\\hall.txt\r\n",
       "box The first screen \"introscreen\" could not be loaded from \\Info\\screens.txt."},
      {"Info/globalgameobjects.txt", "\\globals\\handcursor.txt\r\n\\globals\\gone.txt\r\n",
       "box File \\globals\\gone.txt not found"},
      {"Info/globalsoundstates.txt", "ding\r\n\\sounds\\ding.wav\r\n",
       "box Info/globalsoundstates.txt:3: file ends where the loop line was expected\\n\\nThe game cannot "
       "start."},
      {"Info/globalscriptstates.txt", "cheer\r\n\\scripts\\cheer.txt\r\n----\r\n",
       "box File \\scripts\\cheer.txt not found"},
      {"Info/globalpictures.txt", "star\r\n\\pics\\star.bmp\r\n-\r\n",
       "box Info/globalpictures.txt:2: picture not found: pics/star.bmp\\n\\nThe game cannot start."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case breaks one file, then writes the saved content back at the end, so the next case
    // starts from the intact game. A removed file is recreated the same way.
    const std::string good = root.Read(c.file);
    if (c.content) {
      root.Write(c.file, c.content);
    } else {
      fs::remove(root.Path() / c.file);
    }
    const auto result = RunProgram("pimbrook-dev", {"play", Folder(), "--trace=box"}, "quit\n");
    EXPECT_EQ(result.status, 1);
    std::string boxes;
    // Only "box " lines are kept, each with its newline, so the match below also proves there is
    // just one.
    for (const std::string& line : Lines(result.out)) boxes += line.rfind("box ", 0) == 0 ? line + "\n" : "";
    // A not-found box names the full path; the rest name the file below the folder.
    std::string expected = c.box;
    const std::size_t file = expected.find("File \\");
    // After the five characters "File " the folder is inserted, so the box shows the full path
    // ahead of "\Info\screens.txt".
    if (file != std::string::npos) expected.insert(file + 5, Folder());
    EXPECT_EQ(boxes, expected + "\n") << "exactly one box";
    EXPECT_EQ(root.Read("GameRunning.txt"), "Off\r\n");
    root.Write(c.file, good);
  }
}

TEST_F(HeadlessPlayer, SettingsAreReadButNeverWritten) {
  // The settings files are read as written. The player must leave them unchanged and create no
  // Personalize.txt or DialogMode.txt.
  root.Write("GameMode.txt", "Safe\r\n");
  root.Write("DifficultyLevel.txt", "Hard\r\n");
  const auto result = RunProgram("pimbrook-dev", {"play", Folder(), "--trace=screen"}, "quit\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(root.Read("GameMode.txt"), "Safe\r\n");
  EXPECT_EQ(root.Read("DifficultyLevel.txt"), "Hard\r\n");
  EXPECT_FALSE(root.Exists("Personalize.txt"));
  EXPECT_FALSE(root.Exists("DialogMode.txt"));
}

// Splits like the fixture's Lines, for the test below, which has no fixture.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ContentChecker, ListsEveryProblemWithFileAndLine) {
  TempFolder root;
  fs::copy(kGame, root.Path(), fs::copy_options::recursive);
  const auto clean = RunProgram("pimbrook-dev", {"check", root.Path().string()});
  // The intact game passes with only warnings, and checking creates no ScreenInfo.txt.
  EXPECT_EQ(clean.status, 0) << clean.out << clean.err;
  for (const std::string& line : Lines(clean.out))
    EXPECT_NE(line.find(": warning: "), std::string::npos) << "only warnings in the clean game: " << line;
  EXPECT_FALSE(root.Exists("ScreenInfo.txt")) << "checking writes nothing";

  // Six seeded problems.
  root.Write("Info/globalsoundstates.txt", "chime\r\n\\sounds\\chime.wav\r\nnonloop\r\n");  // cut short
  root.Write("screens/hall/hall-states.txt",
             "default\r\nnothing\r\nstill\r\nnothing\r\n-\r\n-\r\ndefault\r\n"
             "nothing\r\nstill\r\nnothing\r\n-\r\n-\r\n");  // a name used twice
  root.Write("screens/hall/hall-frames.txt",
             "f\r\nnothing\r\nstable\r\nstable\r\n0\r\nzero\r\n800\r\n600\r\n-\r\n");
  root.Write("screens/intro/startbutton.txt",
             "rocket\r\nstartbutton\r\n0\r\n0\r\n0\r\n0\r\nnothing\r\nnothing\r\nnothing\r\n");
  // The second entry names a file the game does not have.
  root.Write("Info/globalgameobjects.txt", "\\globals\\handcursor.txt\r\n\\globals\\nurse.txt\r\n");
  const auto broken = RunProgram("pimbrook-dev", {"check", root.Path().string()});
  EXPECT_EQ(broken.status, 1);
  std::vector<std::string> lines;
  std::istringstream in(broken.out);
  for (std::string line; std::getline(in, line);)
    if (line.find(": warning: ") == std::string::npos) lines.push_back(line);
  const std::vector<std::string> expected = {
      "Info/globalsoundstates.txt:2: sound file \"sounds/chime.wma\" not found",
      "Info/globalsoundstates.txt:4: file ends where the record's fourth line was expected",
      "Info/globalgameobjects.txt:2: file \"globals/nurse.txt\" not found",
      "screens/intro/startbutton.txt:1: unknown object type \"rocket\"",
      "screens/hall/hall-states.txt:7: duplicate name \"default\"",
      "screens/hall/hall-frames.txt:6: the frame's top edge in the picture is not a number: \"zero\"",
  };
  for (const std::string& problem : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), problem), lines.end()) << problem << "\nin:\n"
                                                                           << broken.out;
  EXPECT_EQ(lines.size(), expected.size()) << broken.out;
}

}  // namespace
}  // namespace pimbrook
