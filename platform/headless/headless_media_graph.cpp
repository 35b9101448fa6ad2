/*
 * Simulates playback on a clock. While running, the position is a value fixed at an anchor time
 * plus the elapsed clock time times the rate. Every change of state or rate first settles the
 * position at the current time, so elapsed time is counted once and at the rate it ran at. A file
 * renders only when ProbeSoundDuration reads a length from it.
 */
#include "platform/headless/headless_media_graph.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/headless/sound_file_probe.h"

namespace pimbrook {

namespace {
// Positions this close to the end count as the end (rounding of the rate).
constexpr double kEndTolerance = 1e-9;
}  // namespace

HeadlessMediaGraph::HeadlessMediaGraph(const Clock& clock) : clock_(clock) {}

bool HeadlessMediaGraph::RenderFile(const std::string& path, std::string* error) {
  rendered_ = false;
  state_ = State::Stopped;
  // Cleared before probing, so a failed render leaves nothing playable.
  duration_ = position_ = 0.0;
  std::error_code ignored;
  const std::optional<double> duration = ProbeSoundDuration(path);
  if (!duration) {
    // The message depends on whether the path exists as a regular file.
    if (error)
      *error = std::filesystem::is_regular_file(path, ignored)
                   ? "Cannot play " + path + ": not a WAV or ASF sound"
                   : "Cannot open " + path + ": no such file";
    return false;
  }
  duration_ = *duration;
  rendered_ = true;
  return true;
}

double HeadlessMediaGraph::Position() {
  if (state_ != State::Running) return position_;
  const double elapsed = static_cast<double>(clock_.NowMs() - anchorMs_) / 1000.0;
  // For example, 1 s at the anchor, then 1500 ms later at rate 2, gives 1 + 3 = 4 s, capped at the
  // duration.
  return std::min(duration_, position_ + elapsed * rate_);
}

void HeadlessMediaGraph::Settle() {
  position_ = Position();
  anchorMs_ = clock_.NowMs();
}

void HeadlessMediaGraph::Run() {
  Settle();
  state_ = State::Running;
}

void HeadlessMediaGraph::Pause() {
  Settle();
  state_ = State::Paused;
}

void HeadlessMediaGraph::Stop() {
  Settle();
  state_ = State::Stopped;
}

void HeadlessMediaGraph::SetPosition(double seconds) {
  if (!rendered_) return;
  position_ = std::clamp(seconds, 0.0, duration_);
  // Re-anchoring makes the elapsed time count from the seek.
  anchorMs_ = clock_.NowMs();
}

void HeadlessMediaGraph::SetRate(double rate) {
  // Rejects NaN, zero, negative and infinite rates.
  if (!(rate > 0.0) || !std::isfinite(rate)) return;
  Settle();
  rate_ = rate;
}

bool HeadlessMediaGraph::WaitForCompletion(int) {
  // A graph that is not running is never complete. A running graph with nothing rendered is
  // complete at once.
  if (state_ != State::Running) return false;
  return !rendered_ || Position() >= duration_ - kEndTolerance;
}

}  // namespace pimbrook
