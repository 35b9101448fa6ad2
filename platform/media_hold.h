#pragma once
// Pausing every graph of a factory at once and letting each go on as it
// was. A factory hands out its graphs through Track; the wrapped graph
// passes every call on, and while the hold holds it keeps the graph paused
// and remembers whether the game meant it to run.

#include <memory>

#include "platform/media_graph.h"

namespace pimbrook {

class MediaHold {
 public:
  MediaHold();
  ~MediaHold();
  MediaHold(const MediaHold&) = delete;
  MediaHold& operator=(const MediaHold&) = delete;

  std::unique_ptr<MediaGraph> Track(std::unique_ptr<MediaGraph> graph);

  void PauseAll();
  void ResumeAll();
  bool Holding() const;

  struct Graphs;

 private:
  std::shared_ptr<Graphs> graphs_;
};

}  // namespace pimbrook
