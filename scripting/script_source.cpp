/*
 * Builds script sources from plain lines and answers 1-based lookups. Any position outside the
 * script gives empty text, an empty file name or 0 rather than failing.
 */
#include "scripting/script_source.h"

namespace pimbrook {

ScriptSource ScriptSource::FromLines(const std::vector<std::string>& lines, std::string file) {
  ScriptSource source;
  source.files.push_back(std::move(file));
  source.lines.reserve(lines.size());
  std::int32_t number = 0;
  for (const std::string& text : lines) source.lines.push_back(ScriptLine{text, 0, ++number});
  return source;
}

const std::string& ScriptSource::Line(std::int32_t pos) const {
  static const std::string kNone;
  // The static empty string lets a reference be returned for positions out of range, such as pos 0
  // or Count()+1.
  return Has(pos) ? lines[static_cast<std::size_t>(pos - 1)].text : kNone;
}

std::string_view ScriptSource::FileOf(std::int32_t pos) const {
  if (!Has(pos)) return {};
  const std::size_t file = lines[static_cast<std::size_t>(pos - 1)].file;
  return file < files.size() ? std::string_view(files[file]) : std::string_view();
}

std::int32_t ScriptSource::NumberOf(std::int32_t pos) const {
  return Has(pos) ? lines[static_cast<std::size_t>(pos - 1)].number : 0;
}

}  // namespace pimbrook
