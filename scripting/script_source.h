#pragma once
// The lines of one script, ready to parse, each remembering the file and
// line it came from so problems can be reported where they are.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pimbrook {

struct ScriptLine {
  std::string text;
  std::size_t file = 0;     // index into ScriptSource::files
  std::int32_t number = 0;  // 1-based line in that file
};

struct ScriptSource {
  // files[0] is the script file itself; included files follow.
  std::vector<std::string> files;
  std::vector<ScriptLine> lines;

  // Lines given directly, numbered from 1 in file.
  static ScriptSource FromLines(const std::vector<std::string>& lines, std::string file = {});

  std::int32_t Count() const { return static_cast<std::int32_t>(lines.size()); }
  bool Has(std::int32_t pos) const { return pos >= 1 && pos <= Count(); }
  // Line pos (1-based); the empty string outside the script.
  const std::string& Line(std::int32_t pos) const;
  // Where line pos came from (empty file and 0 outside the script).
  std::string_view FileOf(std::int32_t pos) const;
  std::int32_t NumberOf(std::int32_t pos) const;
};

}  // namespace pimbrook
