#pragma once
// The player's back end on GStreamer: one playbin per graph, audio only.
// Where no audio output can be opened, sound goes to a sink that keeps to
// the clock, so a sound still takes its real time to play.

#include <memory>

#include "platform/media_graph.h"
#include "platform/media_hold.h"

namespace pimbrook {

// The linear gain of a volume in hundredths of a decibel: 10^(v/2000).
double VolumeToGain(long volume);
// The audiopanorama setting (-1 left .. 1 right, method "simple") that turns
// the far channel down by |balance| hundredths of a decibel.
double BalanceToPanorama(long balance);

class GstMediaGraphFactory : public MediaGraphFactory {
 public:
  // Initialises GStreamer once for the process.
  GstMediaGraphFactory();
  std::unique_ptr<MediaGraph> Create() override;
  void PauseAll() override;
  void ResumeAll() override;

  // Whether a real audio output answered (checked once per process).
  static bool HasAudioOutput();

 private:
  MediaHold hold_;
};

}  // namespace pimbrook
