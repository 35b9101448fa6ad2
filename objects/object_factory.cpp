#include "objects/object_factory.h"

#include <cmath>
#include <string>
#include <vector>

#include "objects/game_object.h"
#include "objects/object_types.h"
#include "objects/preferences_line.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "util/content_errors.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook {

namespace {

// Header numbers are taken to their integer part, towards minus infinity.
std::int16_t HeaderNumber(ContentReader& reader, const char* what) {
  const bool present = !reader.AtEnd();
  const std::string text = reader.Line(what);
  const auto number = ReadNumber(text);
  if (!number || std::floor(*number) < INT16_MIN || std::floor(*number) > INT16_MAX) {
    if (present) reader.Report(std::string(what) + " is not a number: \"" + text + "\"");
    return 0;
  }
  return static_cast<std::int16_t>(std::floor(*number));
}

// Objects build their children while they are built; a children file that
// names its own object (or an ancestor) would recurse without end, and one
// that names it twice would double the work at every level. Headers being
// built are kept on a stack and a repeat is refused; the depth limit stays
// as a last guard for very long chains of distinct files.
constexpr std::size_t kMaxObjectNesting = 32;
thread_local std::vector<std::string> t_headersBeingBuilt;

struct NestingGuard {
  explicit NestingGuard(const std::string& header) { t_headersBeingBuilt.push_back(header); }
  ~NestingGuard() { t_headersBeingBuilt.pop_back(); }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// One key per real file, however the path is spelt ("a\\..\\b", letter case).
std::string BuildKey(const std::string& headerPath) {
  return ResolvePath(headerPath).lexically_normal().generic_string();
}

bool IsBeingBuilt(const std::string& key) {
  for (const std::string& open : t_headersBeingBuilt)
    if (open == key) return true;
  return false;
}

}  // namespace

std::shared_ptr<GameObject> CreateGameObject(const std::string& headerPath, std::int32_t surface,
                                             const std::shared_ptr<MessageTarget>& parent) {
  const std::string relative = ProgramRelativePath(headerPath, g_strAppPath);
  const std::string key = BuildKey(headerPath);
  if (IsBeingBuilt(key)) {
    ReportContentError(relative, 0,
                       "a children file names this object inside itself; the inner copy is left out");
    return nullptr;
  }
  if (t_headersBeingBuilt.size() >= kMaxObjectNesting) {
    ReportContentError(relative, 0,
                       "objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels");
    return nullptr;
  }
  const NestingGuard nesting(key);
  ContentReader reader(relative);
  if (!reader.IsOpen()) return nullptr;
  const std::string folder = GetFileFolder(headerPath);
  const std::string type = reader.Line("the type word");
  const std::string name = reader.Line("the object name");
  if (name.find_first_of("_ \t") != std::string::npos)
    reader.Report("the object name \"" + name +
                  "\" holds \"_\" or a blank, which split messages: none can reach it");
  const std::int16_t depth = HeaderNumber(reader, "the depth");
  HeaderNumber(reader, "the fourth line");
  std::int16_t width = HeaderNumber(reader, "the width");
  std::int16_t height = HeaderNumber(reader, "the height");
  const std::string dataFile = ResolveGlobalPath(folder, reader.Line("the data file"));
  NoteFileNamedAt(dataFile, relative, reader.LineNumber());
  const std::string children = ResolveGlobalPath(folder, reader.Line("the children file"));
  NoteFileNamedAt(children, relative, reader.LineNumber());
  const std::string preferences = reader.Line("the preferences line");
  ReportPreferenceNumbers(preferences, reader);

  std::shared_ptr<GameObject> object = NewObjectOfType(type);
  if (!object) {
    ReportContentError(relative, 1, "unknown object type \"" + type + "\"");
    return nullptr;
  }
  object->LoadObject(type, name, AppFilePath(dataFile), depth, parent, width, height, children, preferences,
                     surface);
  return object;
}

}  // namespace pimbrook
