// The player's behaviour on GStreamer, in real time. Without a sound card
// the sounds go to a sink that keeps to the clock, so the timings hold.

#include <chrono>
#include <thread>

#include "platform/gst/gst_media_graph.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/player_behaviour.h"

namespace pimbrook::testing {
namespace {

struct GstBackend {
  // A loaded machine may start a sound late; this bounds it, so a sound
  // that never ends still fails.
  static constexpr int kSlackMs = 1500;
  static constexpr double kPositionTolerance = 0.03;

  GstBackend() { Platform().media = &factory; }
  void Pass(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  std::int64_t NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  HeadlessPlatform platform;  // recording dialogs; its media are replaced
  GstMediaGraphFactory factory;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Gstreamer, PlayerBehaviour, GstBackend);

}  // namespace
}  // namespace pimbrook::testing
