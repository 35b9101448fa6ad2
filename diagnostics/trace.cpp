/*
 * Free functions format one event as a line of space-separated words and hand it, with its kind,
 * to the one global sink; with no sink each returns after a single pointer test, before any string
 * is built. Word turns an empty field into "-", and TraceBox escapes line breaks so box text keeps
 * to one line.
 */
#include "diagnostics/trace.h"

#include <cmath>

#include "util/numbers.h"

namespace pimbrook {

namespace {
// Not owned: SetTraceSink only stores the pointer, so a sink must stay alive until it is replaced
// or cleared.
TraceSink* g_sink = nullptr;

// Empty names print as "-" so every line keeps its word count.
std::string Word(std::string_view text) { return text.empty() ? std::string("-") : std::string(text); }

void Emit(std::string_view kind, const std::string& line) {
  if (g_sink) g_sink->Line(kind, line);
}

// Each "\r\n", lone "\r" or lone "\n" becomes a backslash followed by n: "a\r\nb\nc" gives
// "a\nb\nc" written with literal backslashes.
std::string Escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\\n";
      // Skips the line feed of a pair so it makes one break, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\\n";
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

void SetTraceSink(TraceSink* sink) { g_sink = sink; }
TraceSink* CurrentTraceSink() { return g_sink; }

void TraceScreen(std::string_view name) {
  if (g_sink) Emit("screen", "screen " + Word(name));
}
void TraceMessage(std::string_view sender, std::string_view message) {
  if (g_sink) Emit("message", "message " + Word(sender) + " " + Word(message));
}
void TraceState(std::string_view object, std::string_view state) {
  if (g_sink) Emit("state", "state " + Word(object) + " " + Word(state));
}
void TraceSoundPlay(std::string_view name) {
  if (g_sink) Emit("sound", "sound play " + Word(name));
}
void TraceSoundMissing(std::string_view name) {
  if (g_sink) Emit("sound", "sound missing " + Word(name));
}
void TraceSoundStop(std::string_view name) {
  if (g_sink) Emit("sound", "sound stop " + Word(name));
}
void TraceEffect(std::string_view object, std::string_view effectClass, double x, double y) {
  if (!g_sink) return;
  // Coordinates print as whole numbers: rounded by RoundHalfEven, then cast to long long.
  const auto whole = [](double v) { return std::to_string(static_cast<long long>(RoundHalfEven(v))); };
  Emit("effect", "effect " + Word(object) + " " + Word(effectClass) + " " + whole(x) + " " + whole(y));
}
void TraceBox(std::string_view text) {
  // Box text does not pass through Word, so empty text gives "box " with a trailing space.
  if (g_sink) Emit("box", "box " + Escaped(text));
}
void TraceUrl(std::string_view address) {
  if (g_sink) Emit("url", "url " + Word(address));
}
void TraceScan(std::string_view what, std::string_view object, std::string_view region) {
  if (g_sink) Emit("scan", "scan " + Word(what) + " " + Word(object) + " " + Word(region));
}

}  // namespace pimbrook
