#pragma once
// The event trace of a game run: one line per event, single spaces, in the
// order the events happen. The headless player prints it; a normal game
// has no sink and pays one pointer test per event.

#include <string>
#include <string_view>

namespace pimbrook {

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  // kind is the first word of the line ("screen", "message", "state", ...).
  virtual void Line(std::string_view kind, const std::string& line) = 0;
};

void SetTraceSink(TraceSink* sink);
TraceSink* CurrentTraceSink();

void TraceScreen(std::string_view name);
void TraceMessage(std::string_view sender, std::string_view message);
void TraceState(std::string_view object, std::string_view state);
void TraceSoundPlay(std::string_view name);
void TraceSoundStop(std::string_view name);
// A sound told to play whose file is not there.
void TraceSoundMissing(std::string_view name);
void TraceEffect(std::string_view object, std::string_view effectClass, double x, double y);
void TraceBox(std::string_view text);
void TraceUrl(std::string_view address);
// Switch access: what ("highlight" or "choose") on which object and region.
void TraceScan(std::string_view what, std::string_view object, std::string_view region);

}  // namespace pimbrook
