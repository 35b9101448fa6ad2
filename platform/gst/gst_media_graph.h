#pragma once
// The player's back end on GStreamer: one playbin per graph, audio only.
// Where no audio output can be opened, sound goes to a sink that keeps to
// the clock, so a sound still takes its real time to play.

#include <memory>

#include "platform/media_graph.h"

namespace pimbrook {

class GstMediaGraphFactory : public MediaGraphFactory {
 public:
  // Initialises GStreamer once for the process.
  GstMediaGraphFactory();
  std::unique_ptr<MediaGraph> Create() override;

  // Whether a real audio output answered (checked once per process).
  static bool HasAudioOutput();
};

}  // namespace pimbrook
