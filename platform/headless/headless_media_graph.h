#pragma once
// A player without sound: a file renders when its length can be read from
// its header, and it then "plays" for that long on the given clock.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/media_graph.h"
#include "platform/media_hold.h"

namespace pimbrook {

class HeadlessMediaGraph : public MediaGraph {
 public:
  // Lengths read from WAV and ASF headers.
  explicit HeadlessMediaGraph(const Clock& clock);

  bool RenderFile(const std::string& path, std::string* error) override;
  void Run() override;
  void Pause() override;
  void Stop() override;
  double Duration() override { return duration_; }
  double Position() override;
  void SetPosition(double seconds) override;
  double Rate() override { return rate_; }
  void SetRate(double rate) override;
  long Volume() override { return volume_; }
  void SetVolume(long volume) override { volume_ = volume; }
  long Balance() override { return balance_; }
  void SetBalance(long balance) override { balance_ = balance; }
  // Virtual time does not pass while waiting: this always polls.
  bool WaitForCompletion(int timeoutMs) override;

 private:
  enum class State { Stopped, Paused, Running };

  // Fixes the position at the current time, so that rate or state can change.
  void Settle();

  const Clock& clock_;
  bool rendered_ = false;
  State state_ = State::Stopped;
  double duration_ = 0.0;
  double position_ = 0.0;  // at anchorMs_
  std::int64_t anchorMs_ = 0;
  double rate_ = 1.0;
  long volume_ = kFullVolume;
  long balance_ = 0;
};

class HeadlessMediaGraphFactory : public MediaGraphFactory {
 public:
  explicit HeadlessMediaGraphFactory(const Clock& clock) : clock_(clock) {}
  std::unique_ptr<MediaGraph> Create() override {
    return hold_.Track(std::make_unique<HeadlessMediaGraph>(clock_));
  }
  void PauseAll() override { hold_.PauseAll(); }
  void ResumeAll() override { hold_.ResumeAll(); }

 private:
  const Clock& clock_;
  MediaHold hold_;
};

}  // namespace pimbrook
