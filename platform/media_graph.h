#pragma once
// The sound player's back end: one graph renders one file. Units are those
// of the player: seconds, a rate factor, hundredths of a decibel.

#include <memory>
#include <string>

namespace pimbrook {

class MediaGraph {
 public:
  static constexpr long kSilentVolume = -10000;
  static constexpr long kFullVolume = 0;
  static constexpr long kLeftBalance = -10000;
  static constexpr long kRightBalance = 10000;

  virtual ~MediaGraph() = default;

  // Builds the graph for a file (a real path). On failure gives the
  // platform's description; the graph then renders nothing, and a graph
  // that renders nothing completes as soon as it runs.
  virtual bool RenderFile(const std::string& path, std::string* error) = 0;

  virtual void Run() = 0;
  virtual void Pause() = 0;
  // Halts playback; the position stays where it is.
  virtual void Stop() = 0;

  virtual double Duration() = 0;  // seconds
  virtual double Position() = 0;  // seconds, 0 .. Duration
  virtual void SetPosition(double seconds) = 0;
  virtual double Rate() = 0;  // 1.0 is normal speed
  virtual void SetRate(double rate) = 0;
  virtual long Volume() = 0;  // -10000 (silent) .. 0 (full)
  virtual void SetVolume(long volume) = 0;
  virtual long Balance() = 0;  // -10000 (left) .. 10000 (right)
  virtual void SetBalance(long balance) = 0;

  // Whether the running graph has played to its end (or failed while
  // playing). Waits up to timeoutMs for that; 0 polls without blocking.
  // A paused or stopped graph has not completed.
  virtual bool WaitForCompletion(int timeoutMs) = 0;
};

class MediaGraphFactory {
 public:
  virtual ~MediaGraphFactory() = default;
  // A new, empty graph.
  virtual std::unique_ptr<MediaGraph> Create() = 0;
  // Holds every graph this factory made (a hidden game is silent) until
  // ResumeAll lets each go on as it was: a running graph from where it
  // stopped, one run meanwhile from its start. Pausing twice is pausing once.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
  // The sound at path may be played soon (its screen, or the global
  // sounds, were just built): a back end that decodes ahead starts now.
  virtual void Prepare(const std::string& /*path*/) {}
};

}  // namespace pimbrook
