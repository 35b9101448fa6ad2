#pragma once
// The position lines of a frames file: "stable", "stable+4", "35/120",
// "100+20", or a plain number.

#include <cstdint>
#include <string>

namespace pimbrook {

struct FramePosition {
  std::int32_t position = 0;
  std::int32_t frameSetSize = 0;
  bool fatal = false;  // "stable+0" on the horizontal line: the program must stop
};

// Reads one position line. Problems are reported against file and line.
FramePosition ReadPositionLine(const std::string& text, bool horizontal, const std::string& file, int line);

}  // namespace pimbrook
