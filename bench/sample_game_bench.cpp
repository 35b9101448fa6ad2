// The sample game in the program folder: one frame of its busiest screens
// with effects running (and that frame as a multiple of a plain copy of the
// back buffer), loading every screen, and a cold start of the headless
// player with its peak memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "objects/object_factory.h"
#include "platform/headless/headless_platform.h"
#include "platform/qtimage/qt_texture_loader.h"
#include "platform/software_device.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "run/game_run.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace pimbrook;
namespace fs = std::filesystem;

const fs::path kProgramFolder = PIMBROOK_PROGRAM_DIR;

// A running sample game on a copy of the program folder (the game writes
// its files there).
class SampleRun {
 public:
  explicit SampleRun(SoftwareDevice::Loops loops = SoftwareDevice::Loops::Vector) : device(loops) {
    fs::copy(kProgramFolder / "Info", folder.Path() / "Info", fs::copy_options::recursive);
    fs::copy(kProgramFolder / "screens", folder.Path() / "screens", fs::copy_options::recursive);
    Platform().device = &device;
    Platform().textures = &textures;
    started = StartGame(folder.Path().string());
  }
  ~SampleRun() {
    SetProgramEndHandler(nullptr);
    if (GameRunning()) ShutdownGame();
  }
  testing::TempFolder folder;
  HeadlessPlatform platform;
  SoftwareDevice device;
  QtImageTextureLoader textures;
  bool started = false;
};

// Nanoseconds of one plain copy of the back buffer, the yardstick.
double CopyNanoseconds() {
  std::vector<std::uint32_t> from(800 * 600, 0xFF102030), to(800 * 600);
  const int rounds = 200;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

constexpr int kWarmUpFrames = 20;
constexpr int kMeasuredFrames = 300;

void SampleScreenFrame(benchmark::State& state, const char* screen, SoftwareDevice::Loops loops) {
  SampleRun run(loops);
  if (!run.started) {
    state.SkipWithError("the sample game did not start (is the program folder built?)");
    return;
  }
  auto layer = g_objLogicLayer;
  layer->HandleMessage(std::string("cs_") + screen, nullptr, false, false);
  layer->HandleMessage("cursor_thermometer", nullptr, false, false);
  layer->HandleMessage("toscreen_currentscreen_specialeffect_flowerfireworks5", nullptr, false, false);
  layer->HandleMessage("toscreen_currentscreen_specialeffect_sparkles", nullptr, false, false);
  // Each draw moves the effects on, and later frames hold fewer of their
  // particles: the same frames as the browser's benchmark, 20 to warm up
  // and the next 300 measured.
  for (int i = 0; i < kWarmUpFrames; ++i) layer->draw();
  for (auto _ : state) layer->draw();
  const double copy = CopyNanoseconds();
  state.counters["copy_us"] = copy / 1000.0;
  state.counters["times_copy"] = benchmark::Counter(
      copy * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_SampleScreenFrameWithEffects(benchmark::State& state, const char* screen) {
  SampleScreenFrame(state, screen, SoftwareDevice::Loops::Vector);
}
// The same on the device's plain loops, as on a processor without vectors.
void BM_SampleScreenFramePlainLoops(benchmark::State& state, const char* screen) {
  SampleScreenFrame(state, screen, SoftwareDevice::Loops::Plain);
}
BENCHMARK_CAPTURE(BM_SampleScreenFramePlainLoops, floor1hall1, "floor1hall1")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_SampleScreenFrameWithEffects, floor1hall1, "floor1hall1")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_SampleScreenFrameWithEffects, bunnyroom, "bunnyroom")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(BM_SampleScreenFrameWithEffects, germgamescreen, "germgamescreen")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredFrames);

void BM_LoadEverySampleScreen(benchmark::State& state) {
  SampleRun run;
  if (!run.started) {
    state.SkipWithError("the sample game did not start");
    return;
  }
  std::vector<std::string> headers;
  ContentReader list("\\Info\\screens.txt");
  while (!list.AtEnd()) headers.push_back(list.Line("a screen"));
  for (auto _ : state) {
    for (const std::string& header : headers) {
      auto screen = CreateGameObject(AppFilePath(header), 0, g_objLogicLayer);
      if (screen) screen->Release(false);
    }
  }
  state.counters["screens"] = static_cast<double>(headers.size());
}
BENCHMARK(BM_LoadEverySampleScreen)->Unit(benchmark::kMillisecond);

// The bunny's first script as the game runs it: a wrong tool, so every
// run takes the same branch, with its <currentstate> and <objectname>.
void BM_SamplePatientScriptRun(benchmark::State& state) {
  SampleRun run;
  if (!run.started) {
    state.SkipWithError("the sample game did not start");
    return;
  }
  g_objLogicLayer->HandleMessage("cs_bunnyroom", nullptr, false, false);
  const auto screen = g_objLogicLayer->CurrentScreen();
  const auto* bunny = screen ? screen->Children().Find("bunny") : nullptr;
  if (!bunny) {
    state.SkipWithError("no bunny in the bunny's room");
    return;
  }
  for (auto _ : state) (*bunny)->RunScript("step0", "armbandagemouseclick");
}
BENCHMARK(BM_SamplePatientScriptRun)->Unit(benchmark::kMicrosecond);

// Runs the developer player with args and input as a child process, keeps
// the largest peak memory seen, and gives its exit status (-1: it did not
// exit normally).
int PeakOfPlayer(const std::vector<std::string>& args, const std::string& input, double& peakKilobytes) {
  const std::string player = (kProgramFolder / "pimbrook-dev").string();
  int in[2];
  if (pipe(in) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    close(in[1]);
    const int devnull = ::open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::vector<char*> argv = {const_cast<char*>(player.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(player.c_str(), argv.data());
    _exit(127);
  }
  close(in[0]);
  if (write(in[1], input.data(), input.size()) < 0) {
    // The player may have stopped reading; its status says how it ended.
  }
  close(in[1]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  peakKilobytes = std::max(peakKilobytes, static_cast<double>(usage.ru_maxrss));
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Hostile files cost memory in proportion to their size, no more: every
// line of the little hostile game's room replaced by 1 MB, checked; then
// the sample game played with 10 MB settings files.
void BM_PeakMemoryOnHostileFiles(benchmark::State& state) {
  double checkKilobytes = 0, playKilobytes = 0;
  const std::string line(1 << 20, 'x');
  for (auto _ : state) {
    state.PauseTiming();
    testing::TempFolder hostile;
    fs::copy(fs::path(PIMBROOK_FIXTURES) / "hostile", hostile.Path(), fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(hostile.Path() / "screens" / "room")) {
      const std::string name = "screens/room/" + entry.path().filename().string();
      const std::string good = hostile.Read(name);
      hostile.Write(name, line + "\r\n" + good + line + "\r\n");
    }
    testing::TempFolder game;
    fs::copy(kProgramFolder / "Info", game.Path() / "Info", fs::copy_options::recursive);
    fs::copy(kProgramFolder / "screens", game.Path() / "screens", fs::copy_options::recursive);
    const std::string big(10 << 20, 'x');
    for (const char* settings :
         {"GameMode.txt", "Personalize.txt", "DifficultyLevel.txt", "GraphicsMode.txt"})
      game.Write(settings, big);
    state.ResumeTiming();
    // The checker finds problems (status 1); the player must get through.
    if (PeakOfPlayer({"check", hostile.Path().string()}, "", checkKilobytes) != 1 ||
        PeakOfPlayer({"play", game.Path().string()}, "quit\n", playKilobytes) != 0)
      state.SkipWithError("the player failed");
  }
  state.counters["check_peak_MB"] = checkKilobytes / 1024.0;
  state.counters["play_peak_MB"] = playKilobytes / 1024.0;
}
BENCHMARK(BM_PeakMemoryOnHostileFiles)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Milliseconds to start and end a trivial program: the yardstick for a
// cold start.
double TrivialProgramMilliseconds() {
  const int rounds = 10;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      execl("/bin/true", "true", nullptr);
      _exit(127);
    }
    waitpid(pid, nullptr, 0);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / rounds;
}

// pimbrook-dev play on a fresh copy of the game up to its first frame (the
// draw timer's first 100 ms), then the end.
void BM_ColdStartOfTheHeadlessPlayer(benchmark::State& state) {
  double peakKilobytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    testing::TempFolder folder;
    fs::copy(kProgramFolder / "Info", folder.Path() / "Info", fs::copy_options::recursive);
    fs::copy(kProgramFolder / "screens", folder.Path() / "screens", fs::copy_options::recursive);
    state.ResumeTiming();
    if (PeakOfPlayer({"play", folder.Path().string()}, "wait 100\nquit\n", peakKilobytes) != 0)
      state.SkipWithError("the player failed");
  }
  state.counters["peak_MB"] = peakKilobytes / 1024.0;
  const double trivial = TrivialProgramMilliseconds();
  state.counters["trivial_program_ms"] = trivial;
  state.counters["times_trivial"] = benchmark::Counter(
      trivial * 1e-3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ColdStartOfTheHeadlessPlayer)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
