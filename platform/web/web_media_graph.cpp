/*
 * Keeps the headless graph's timing and adds a voice of the page. Each graph takes its own voice
 * number. Every state change that matters to playback calls Sound, which stops the voice and,
 * while running, restarts it from the current position, rate and gains.
 */
#include "platform/web/web_media_graph.h"

#include <cmath>

#include "platform/headless/sound_file_probe.h"
#include "platform/web/page_calls.h"

namespace pimbrook::web {

namespace {

// Voice numbers start at 1 and grow by one with each graph constructed.
int NextVoice() {
  static int next = 0;
  return ++next;
}

// Converts hundredths of a decibel to linear amplitude: -600 gives 10^-0.3, about 0.5.
double Gain(long hundredthsOfDecibel) {
  return std::pow(10.0, static_cast<double>(hundredthsOfDecibel) / 2000.0);
}

}  // namespace

ChannelGains GainsFor(long volume, long balance) {
  const double gain = volume <= MediaGraph::kSilentVolume ? 0.0 : Gain(volume);
  // A positive balance lowers the left channel and a negative one lowers the right. For example,
  // balance 600 leaves right at gain and left at about half of it.
  return {balance > 0 ? gain * Gain(-balance) : gain, balance < 0 ? gain * Gain(balance) : gain};
}

WebMediaGraph::WebMediaGraph(const Clock& clock) : HeadlessMediaGraph(clock), voice_(NextVoice()) {}

WebMediaGraph::~WebMediaGraph() { PageSoundStop(voice_); }

bool WebMediaGraph::RenderFile(const std::string& path, std::string* error) {
  // The voice is silenced before the new file is taken, so the old sound does not play on.
  running_ = false;
  PageSoundStop(voice_);
  path_ = path;
  return HeadlessMediaGraph::RenderFile(path, error);
}

void WebMediaGraph::Run() {
  HeadlessMediaGraph::Run();
  running_ = true;
  Sound();
}

void WebMediaGraph::Pause() {
  HeadlessMediaGraph::Pause();
  running_ = false;
  Sound();
}

void WebMediaGraph::Stop() {
  HeadlessMediaGraph::Stop();
  running_ = false;
  Sound();
}

void WebMediaGraph::SetPosition(double seconds) {
  HeadlessMediaGraph::SetPosition(seconds);
  if (running_) Sound();
}

void WebMediaGraph::SetRate(double rate) {
  HeadlessMediaGraph::SetRate(rate);
  if (running_) Sound();
}

void WebMediaGraph::SetVolume(long volume) {
  HeadlessMediaGraph::SetVolume(volume);
  if (running_) Sound();
}

void WebMediaGraph::SetBalance(long balance) {
  HeadlessMediaGraph::SetBalance(balance);
  if (running_) Sound();
}

void WebMediaGraph::Sound() {
  PageSoundStop(voice_);
  // The voice is stopped first in every case, and nothing restarts once the position has reached
  // the duration.
  if (!running_ || path_.empty() || Position() >= Duration()) return;
  const ChannelGains gains = GainsFor(Volume(), Balance());
  PageSoundStart(voice_, path_.c_str(), Position(), Rate(), gains.left, gains.right);
}

void WebMediaGraphFactory::Prepare(const std::string& path) {
  const std::optional<double> seconds = ProbeSoundDuration(path);
  // A file whose duration cannot be probed is not announced to the page.
  if (seconds) PageSoundPrepare(path.c_str(), *seconds);
}

}  // namespace pimbrook::web
