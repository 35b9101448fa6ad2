/*
 * Reads a script file into a ScriptSource and splices in the lines of each file its "subscript"
 * lines name. Each line is tagged with its file index and line number, so parse errors point to
 * the right place.
 */
#include "scripting/script_loader.h"

#include "program/file_helpers.h"
#include "program/text_stream.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook {

namespace {
void AppendFile(ScriptSource& source, std::string_view fullPath) {
  std::unique_ptr<TextStream> stream = OpenGameFile(fullPath, TextStream::ForReading, false);
  if (!stream) return;
  // The index is taken before the path is added, so it names this file in source.files. A file
  // that fails to open adds no entry and no lines.
  const std::size_t file = source.files.size();
  source.files.emplace_back(fullPath);
  while (!stream->AtEndOfStream()) {
    std::string text = stream->ReadLine();
    source.lines.push_back(ScriptLine{std::move(text), file, stream->LineNumber()});
  }
}
}  // namespace

ScriptSource ReadScriptFile(std::string_view fullPath, const ScriptPathResolver& resolve) {
  ScriptSource source;
  // files[0] is set before opening, so even a script that cannot be opened has a name to report
  // against.
  source.files.emplace_back(fullPath);
  std::unique_ptr<TextStream> stream = OpenGameFile(fullPath, TextStream::ForReading, false);
  if (!stream) return source;
  while (!stream->AtEndOfStream()) {
    std::string text = stream->ReadLine();
    const std::int32_t number = stream->LineNumber();
    // A line containing the word anywhere is taken as an include, not only one that starts with
    // it. The file name is its second word.
    if (!ContainsNoCase(text, "subscript")) {
      source.lines.push_back(ScriptLine{std::move(text), 0, number});
      continue;
    }
    const std::vector<std::string> words = SplitNonEmpty(text, " ");
    if (words.size() < 2) {
      ReportContentError(fullPath, number, "\"subscript\" line names no file; it is left out");
      continue;
    }
    const std::string included = resolve(words[1]);
    NoteFileNamedAt(included, fullPath, number);
    AppendFile(source, AppFilePath(included));
  }
  if (source.lines.empty()) ReportContentError(fullPath, 0, "the script has no lines; it does nothing");
  return source;
}

std::shared_ptr<ScriptState> LoadScriptState(std::string name, std::string_view fullPath,
                                             const ScriptPathResolver& resolve) {
  auto script = std::make_shared<ScriptState>(std::move(name));
  script->Parse(ReadScriptFile(fullPath, resolve));
  return script;
}

}  // namespace pimbrook
