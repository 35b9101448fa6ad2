#pragma once
// The sound player: one media graph that renders one file at a time.
// Preparing it with another file replaces the graph.

#include <memory>
#include <string>

#include "platform/media_graph.h"

namespace pimbrook {

class DShowObj {
 public:
  // The title of the box that reports a graph that could not be built.
  static constexpr const char* kErrorTitle = "Wubbet";

  DShowObj() = default;
  ~DShowObj() { Remove(); }
  DShowObj(const DShowObj&) = delete;
  DShowObj& operator=(const DShowObj&) = delete;

  // Builds a graph for fileName (a content path) unless it already renders
  // that file. Each failing step is reported in a box; the steps after it
  // still run.
  void Initialize(const std::string& fileName);

  // Plays from the start.
  void Play();
  void Pause();
  // Stops and goes back to the start.
  void StopSound();
  // Moves the position by amount seconds, within 0 .. duration.
  void SeekSound(double amount);

  long GetVolume();
  void SetVolume(long newVolume);  // clamped to -10000 .. 0
  long GetBalance();
  void SetBalance(long newBalance);  // clamped to -10000 .. 10000
  double GetRate();
  void SetRate(double newRate);  // 0 or less becomes 0.1
  double GetDuration();
  double GetPosition();
  void SetPosition(double newPosition);  // clamped to 0 .. duration

  // False only once the graph has played to its end; a running, paused or
  // stopped graph still counts as playing. False without a graph.
  bool StillPlaying(int msTimeout);

  // Stops and releases the graph; the file name is kept.
  void Remove();

  const std::string& FileName() const { return m_strFileName; }
  bool HasGraph() const { return m_objGraph != nullptr; }

 private:
  // Stands for the graph manager and its control, audio, event and
  // position interfaces: they come and go together.
  std::unique_ptr<MediaGraph> m_objGraph;
  std::string m_strFileName;
};

}  // namespace pimbrook
