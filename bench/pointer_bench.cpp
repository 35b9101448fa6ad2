// Pointer moves and messages over a screen of 200 objects, each with a
// picture, a frame with regions and a script that reacts to the pointer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "objects/game_object.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace pimbrook;
using namespace pimbrook::testing;

// One pointer move; a function of its own so profilers can single it out.
[[gnu::noinline]] void MoveOnce(GameObject& screen, int step) {
  // Spreads the moves over the 800 x 600 screen: step 22 gives x = 814 % 800 = 14 and y = 1166 %
  // 600 = 566.
  const auto x = static_cast<std::int16_t>((step * 37) % 800);
  const auto y = static_cast<std::int16_t>((step * 53) % 600);
  screen.UpdateGameObject(x, y, "handmouseover");
}

// The yardstick for a pointer move: the least a move must do, a bare test of
// the point against 200 rectangles and their two regions each.
double PlainHitTestNanoseconds() {
  // Each box is laid out like an object on BusyScreen: 20 columns 40 wide, rows 60 apart, each 30
  // tall.
  struct Box {
    int x, y, w, h;
  };
  std::vector<Box> boxes;
  for (int i = 0; i < 200; ++i) boxes.push_back({(i % 20) * 40, (i / 20) * 60, 40, 30});
  const int rounds = 20000;
  long hits = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; ++round) {
    const int x = (round * 37) % 800, y = (round * 53) % 600;
    for (const Box& box : boxes) {
      benchmark::DoNotOptimize(box);
      if (x < box.x || y < box.y || x >= box.x + box.w || y >= box.y + box.h) continue;
      // Mirrors the two regions: a hit in the top 10 rows counts as head, any lower hit as body.
      hits += (y - box.y < 10) ? 1 : 2;
    }
  }
  benchmark::DoNotOptimize(hits);
  // The result is nanoseconds per round, where one round tests a single point against all 200
  // boxes.
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / rounds;
}

class BusyScreen {
 public:
  BusyScreen() {
    ObjectSpec item;
    item.type = "button";
    item.name = "item";
    item.states = {{"default", "react", "still"}, {"lit", "react", "still"}};
    // The pointer over the head region lights the item, leaving it restores the default state, and
    // a click sends "mtp clicked".
    item.scripts = {
        {"react",
         {"begin", "if action = headhandmouseover", "change lit", "elseif action = handmouseovernot",
          "change default", "elseif action = *handmouseclick", "mtp clicked", "endif", "end"}}};
    FrameSpec frame{"f", -1, -1, 40, 30};
    // Regions are inclusive pixel ranges of the 40 x 30 frame: head covers rows 0 to 9 and body
    // rows 10 to 29, the same split the plain hit test uses.
    frame.regions = {{"head", {0, 0, 39, 9}}, {"body", {0, 10, 39, 29}}};
    item.frames = {frame};
    item.animations = {{"still", 100, true, {"f"}}};
    // The item is written before the screen, whose child lines name \b\item.txt.
    WriteObject(root, "b", item);
    ObjectSpec screen;
    screen.type = "hall";
    screen.name = "busy";
    for (int i = 0; i < 200; ++i) {
      const int x = (i % 20) * 40;
      const int y = (i / 20) * 60;
      // Each child line carries its grid place: i = 21 gives xpos_40 ypos_60.
      screen.children.push_back("\\b\\item.txt xpos_" + std::to_string(x) + " ypos_" + std::to_string(y));
    }
    WriteObject(root, "b", screen);
    world = std::make_unique<ObjectWorld>(root.Path().string());
    // One header, two hundred children: names must differ.
    screenObject = world->Load("\\b\\busy.txt");
  }
  ~BusyScreen() {
    // Release(false) runs while the world still exists; the resets then follow the reverse of
    // declaration order, and the temporary folder goes last.
    if (screenObject) screenObject->Release(false);
    screenObject.reset();
    world.reset();
  }
  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<GameObject> screenObject;
};

void BM_PointerMoveOver200Objects(benchmark::State& state) {
  BusyScreen busy;
  auto screen = busy.screenObject;
  // The children file names one header 200 times: make them 200 children.
  for (int i = screen->Children().Count(); i < 200; ++i) {
    auto child = busy.world->Load("\\b\\item.txt");
    child->ObjectName = "item" + std::to_string(i);
    child->xpos = static_cast<std::int16_t>((i % 20) * 40);
    child->ypos = static_cast<std::int16_t>((i / 20) * 60);
    screen->AddChildObject(child);
  }
  screen->TurnOn();
  int step = 0;
  for (auto _ : state) MoveOnce(*screen, step++);
  state.counters["objects"] = static_cast<double>(screen->Children().Count());
  // The yardstick is measured after the timed loop, so its cost is not counted in the moves.
  const double baseline = PlainHitTestNanoseconds();
  state.counters["plain_hit_test_us"] = baseline / 1000.0;
  // With an inverted iteration-invariant rate, the counter shows time per move divided by the
  // baseline: a 50 µs move against a 0.5 µs test reads 100.
  state.counters["times_plain"] = benchmark::Counter(
      baseline * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // Paired with TurnOn above.
  screen->TurnOff();
}
BENCHMARK(BM_PointerMoveOver200Objects)->Unit(benchmark::kMicrosecond);

void BM_ThousandMessagesThroughAScreen(benchmark::State& state) {
  BusyScreen busy;
  auto screen = busy.screenObject;
  // Children added here keep the position the load gives them; only their names are set.
  for (int i = screen->Children().Count(); i < 200; ++i) {
    auto child = busy.world->Load("\\b\\item.txt");
    child->ObjectName = "item" + std::to_string(i);
    screen->AddChildObject(child);
  }
  // The five messages cycle, so each iteration sends every one of them 200 times.
  const std::vector<std::string> messages = {"toobj_item150_changestate_lit",
                                             "totype_button_changestate_default", "showobj_item3",
                                             "hideobj_item4", "runstate_nothing"};
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i)
      screen->HandleMessage(messages[i % messages.size()], nullptr, false, false);
  }
}
BENCHMARK(BM_ThousandMessagesThroughAScreen)->Unit(benchmark::kMillisecond);

void BM_OnePatientScriptRun(benchmark::State& state) {
  BusyScreen busy;
  auto item = busy.world->Load("\\b\\item.txt");
  // The item stays off the screen; the script runs straight from the object, with an action that
  // matches neither mouse-over branch.
  for (auto _ : state) item->RunScript("react", "headhandmouseclick");
  // The item was loaded here and belongs to no screen, so it is released here.
  item->Release(false);
}
BENCHMARK(BM_OnePatientScriptRun)->Unit(benchmark::kMicrosecond);

}  // namespace
