#pragma once
// Sound in the page. The game's rules go by the game's own clock, as in
// headless runs: a sound lasts the length its file's header gives (the
// page's package keeps each sound's header under its own name, the sound
// itself transcoded beside it) on the virtual clock the page advances.
// What the player hears is a voice of the page that follows the graph:
// started at the graph's position and rate when it runs, silenced when it
// pauses or stops.

#include <memory>

#include "platform/headless/headless_media_graph.h"
#include "platform/media_hold.h"

namespace pimbrook::web {

class WebMediaGraph : public HeadlessMediaGraph {
 public:
  explicit WebMediaGraph(const Clock& clock);
  ~WebMediaGraph() override;

  bool RenderFile(const std::string& path, std::string* error) override;
  void Run() override;
  void Pause() override;
  void Stop() override;
  void SetPosition(double seconds) override;
  void SetRate(double rate) override;
  void SetVolume(long volume) override;
  void SetBalance(long balance) override;

 private:
  // The voice again from the graph's position, or silent.
  void Sound();

  const int voice_;
  std::string path_;
  bool running_ = false;
};

class WebMediaGraphFactory : public MediaGraphFactory {
 public:
  explicit WebMediaGraphFactory(const Clock& clock) : clock_(clock) {}
  std::unique_ptr<MediaGraph> Create() override {
    return hold_.Track(std::make_unique<WebMediaGraph>(clock_));
  }
  void PauseAll() override { hold_.PauseAll(); }
  void ResumeAll() override { hold_.ResumeAll(); }
  // The page decodes the sound ahead (or readies the stream of a long one).
  void Prepare(const std::string& path) override;

 private:
  const Clock& clock_;
  MediaHold hold_;
};

// Linear gains of the left and right channel for a volume and balance in
// hundredths of a decibel: the far channel is turned down by the balance.
struct ChannelGains {
  double left;
  double right;
};
ChannelGains GainsFor(long volume, long balance);

}  // namespace pimbrook::web
