// The player's behaviour on the headless back end, in virtual time.

#include "tests/support/player_behaviour.h"

#include "platform/headless/headless_platform.h"

namespace pimbrook::testing {
namespace {

struct HeadlessBackend {
  static constexpr int kSlackMs = 5;  // one polling step
  static constexpr double kPositionTolerance = 1e-9;

  void Pass(int ms) { platform.clock.Advance(ms); }
  std::int64_t NowMs() const { return platform.clock.NowMs(); }

  HeadlessPlatform platform;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Headless, PlayerBehaviour, HeadlessBackend);

}  // namespace
}  // namespace pimbrook::testing
