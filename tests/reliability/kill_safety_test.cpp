// The player killed with SIGKILL at many points while it changes screens and
// while it saves: every file it writes is afterwards absent as before, the
// old file or a complete new one, and a run killed before its orderly end
// leaves the crash marker on, so the next launch offers safe mode.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <thread>

#include "logic/help_flags.h"
#include "logic/saved_game.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "program/text_stream.h"
#include "tests/support/content_error_capture.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::TempFolder;

const fs::path kGame = fs::path(PIMBROOK_FIXTURES) / "game";
constexpr int kRoundTrips = 5;
// The start screen, then the hall and the start screen again per round trip.
constexpr int kScreens = 1 + 2 * kRoundTrips;

// Hides the start button, so the saved game changes, then changes screens
// and quits, which saves.
std::string Commands() {
  std::string commands = "send toscreen_currentscreen_hideobj_startbutton\n";
  for (int i = 0; i < kRoundTrips; ++i) commands += "send cs_hall\nsend cs_introscreen\n";
  return commands + "quit\n";
}

struct PlayResult {
  bool killed = false;                // the kill came before the program ended by itself
  int screensSeen = 0;                // screen changes traced before the kill
  Clock::duration afterLastScreen{};  // from the last screen change to the end
};

// Plays the commands in folder; once `screens` screen changes have been
// traced, waits `delay` and kills the player (never, when screens is beyond
// the run).
PlayResult PlayAndKill(const std::string& folder, int screens, Clock::duration delay,
                       const std::string& commands = Commands()) {
  PlayResult run;
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return run;
  const std::string program = std::string(PIMBROOK_PROGRAM_DIR) + "/pimbrook-dev";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    execl(program.c_str(), program.c_str(), "play", folder.c_str(), "--trace=screen", nullptr);
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (write(in[1], commands.data(), commands.size()) != static_cast<ssize_t>(commands.size())) ADD_FAILURE();
  close(in[1]);
  std::string seen;
  Clock::time_point lastScreen = Clock::now();
  bool open = true;
  while (open && run.screensSeen < screens) {
    char buffer[512];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) {
      open = false;
      break;
    }
    seen.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t at; (at = seen.find('\n')) != std::string::npos; seen.erase(0, at + 1)) {
      if (seen.rfind("screen ", 0) == 0) {
        ++run.screensSeen;
        lastScreen = Clock::now();
      }
    }
  }
  if (open) {
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.afterLastScreen = Clock::now() - lastScreen;
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!run.killed) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  close(out[0]);
  return run;
}

std::optional<std::string> ReadIfThere(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* kWritten[] = {"userdata.txt", "HelpSys.txt", "GameRunning.txt"};

// Whether the file is a whole one of its kind.
::testing::AssertionResult Complete(const std::string& name, const std::string& bytes) {
  if (name == "GameRunning.txt") {
    if (bytes == "On\r\n" || bytes == "Off\r\n") return ::testing::AssertionSuccess();
  } else if (name == "HelpSys.txt") {
    const auto lines = SplitTextLines(bytes);
    bool truth = lines.size() == 5 && bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n";
    for (const std::string& line : lines) truth &= line == "True" || line == "False";
    if (truth) return ::testing::AssertionSuccess();
  } else {
    TempFolder check;
    check.Write(name, bytes);
    testing::ObjectWorld world(check.Path().string());
    testing::ContentErrorCapture quiet;
    MementoList mementos;
    if (ReadSavedGame("\\" + name, mementos) == SavedGameRead::Loaded && !mementos.Empty())
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << name << " is torn:\n" << bytes;
}

class KillSafety : public ::testing::Test {
 protected:
  // A folder holding the game and the files an earlier, orderly run left.
  void Prepare(const TempFolder& folder) {
    fs::copy(kGame, folder.Path(), fs::copy_options::recursive);
    for (const auto& [name, bytes] : old_) folder.Write(name, bytes);
  }

  // Checks what a killed (or finished) run left in folder.
  void CheckLeftovers(const TempFolder& folder, const PlayResult& run, const std::string& point) {
    SCOPED_TRACE(point);
    for (const char* name : kWritten) {
      const auto now = ReadIfThere(folder.Path() / name);
      ASSERT_TRUE(now) << name << " went missing";
      if (*now != old_.at(name)) {
        EXPECT_TRUE(Complete(name, *now));
      }
    }
    const bool ended = folder.Read("GameRunning.txt") == "Off\r\n";
    if (ended) {
      EXPECT_EQ(folder.Read("userdata.txt"), finished_) << "the marker is off only once the game is saved";
    }
    if (run.killed && run.screensSeen < kScreens) {
      EXPECT_FALSE(ended) << "killed mid-run";
    }
    g_strAppPath = folder.Path().string();
    EXPECT_EQ(GameRunningMarkerIsOn(), !ended) << "safe mode is offered after every unclean end";
    g_strAppPath.clear();
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_NE(name, "userdata.damaged.txt") << "the saved game was never torn";
      if (name.rfind(".", 0) == 0) {
        EXPECT_NE(name.find(".tmp-"), std::string::npos) << "only hidden temporary files are left: " << name;
      }
    }
  }

  std::map<std::string, std::string> old_;
  std::string finished_;
};

TEST_F(KillSafety, KilledWhileChangingScreensAndWhileSaving) {
  // An orderly run that only starts and quits leaves the "old" files.
  {
    TempFolder first;
    fs::copy(kGame, first.Path(), fs::copy_options::recursive);
    const PlayResult run = PlayAndKill(first.Path().string(), 1 << 20, {}, "quit\n");
    ASSERT_FALSE(run.killed);
    for (const char* name : kWritten) old_[name] = first.Read(name);
    ASSERT_EQ(old_["GameRunning.txt"], "Off\r\n");
  }
  // The same commands run to their end give the new saved game and show
  // how long the save takes.
  Clock::duration saving{};
  {
    TempFolder whole;
    Prepare(whole);
    const PlayResult run = PlayAndKill(whole.Path().string(), 1 << 20, {});
    ASSERT_FALSE(run.killed);
    ASSERT_EQ(run.screensSeen, kScreens);
    finished_ = whole.Read("userdata.txt");
    ASSERT_NE(finished_, old_["userdata.txt"]) << "the run changes the saved game";
    CheckLeftovers(whole, run, "not killed");
    saving = run.afterLastScreen;
  }
  // Killed right after each screen change.
  for (int screens = 1; screens <= kScreens; ++screens) {
    TempFolder folder;
    Prepare(folder);
    const PlayResult run = PlayAndKill(folder.Path().string(), screens, {});
    CheckLeftovers(folder, run, "killed after screen change " + std::to_string(screens));
    if (HasFailure()) return;
  }
  // Killed at points spread over the quit and its save.
  constexpr int kPoints = 16;
  int killedWhileQuitting = 0;
  for (int point = 0; point <= kPoints; ++point) {
    TempFolder folder;
    Prepare(folder);
    const auto delay = saving * point / kPoints;
    const PlayResult run = PlayAndKill(folder.Path().string(), kScreens, delay);
    killedWhileQuitting += run.killed;
    CheckLeftovers(folder, run,
                   "killed " +
                       std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(delay).count()) +
                       " us after the last screen change");
    if (HasFailure()) return;
  }
  EXPECT_GT(killedWhileQuitting, 0) << "kills land before the program ends";
}

}  // namespace
}  // namespace pimbrook
