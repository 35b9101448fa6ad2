#pragma once
// The sound player's back end: one graph plays one file at a time.

#include <memory>
#include <string>

namespace pimbrook {

class MediaGraph {
 public:
  virtual ~MediaGraph() = default;
  // Loads a file, replacing what was loaded. False with a description on failure.
  virtual bool RenderFile(const std::string& path, std::string* error) = 0;
  virtual void Run() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual double Duration() const = 0;  // seconds
  virtual double Position() const = 0;  // seconds
  virtual void SetPosition(double seconds) = 0;
  virtual double Rate() const = 0;
  virtual void SetRate(double rate) = 0;
  virtual long Volume() const = 0;  // hundredths of a decibel, -10000..0
  virtual void SetVolume(long volume) = 0;
  virtual long Balance() const = 0;  // -10000..10000
  virtual void SetBalance(long balance) = 0;
  // Whether end of stream has been reached; never blocks.
  virtual bool IsComplete() = 0;
};

class MediaGraphFactory {
 public:
  virtual ~MediaGraphFactory() = default;
  virtual std::unique_ptr<MediaGraph> Create() = 0;
};

}  // namespace pimbrook
