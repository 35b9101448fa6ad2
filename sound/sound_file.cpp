/*
 * Reads an object's sound file in four-line records and adds one sound state per record to the
 * given list. A name containing the global prefix, in any letter case, reuses an existing global
 * sound state. Any other name builds a new state tied to the owner, resolving the path tokens of
 * its file line and, when the options say so, loading it at once. Problems are reported as content
 * errors against the file's program-relative name and line, and reading carries on.
 */
#include "sound/sound_file.h"

#include "program/file_helpers.h"
#include "scripting/string_functions.h"
#include "sound/sound_state.h"
#include "util/content_errors.h"
#include "util/file_reads.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook {

namespace {

constexpr std::string_view kGlobalPrefix = "globalsound_";

bool HasLoadOption(std::string_view options) {
  // Each space-separated word is split at underscores, and its first piece is compared with "load"
  // ignoring case, so "LOAD_now" counts.
  for (const std::string& word : SplitNonEmpty(options, " ")) {
    const std::vector<std::string> pieces = SplitNonEmpty(word, "_");
    if (!pieces.empty() && EqualsNoCase(pieces.front(), "load")) return true;
  }
  return false;
}

}  // namespace

bool ReadSoundFile(const std::string& fullPath, const std::shared_ptr<SoundOwner>& owner,
                   const PathTokenResolver& resolveTokens, SharedList<SoundState>& soundStates) {
  const std::unique_ptr<TextStream> file = OpenGameFile(fullPath, TextStream::ForReading, false);
  if (!file) return false;
  const std::string reportedName = ProgramRelativePath(fullPath, g_strAppPath);
  while (!file->AtEndOfStream()) {
    const std::string name = file->ReadLine();
    const int nameLine = file->LineNumber();
    // A block cut short at the end of the file reads its missing lines as "nothing".
    std::string rest[3];
    for (std::string& line : rest) {
      if (file->AtEndOfStream()) {
        ReportContentError(reportedName, nameLine, "sound record cut short: four lines expected");
        line = "nothing";
      } else {
        line = file->ReadLine();
      }
    }
    const std::string& soundFile = rest[0];
    const std::string& loopLine = rest[1];
    const std::string& options = rest[2];

    std::shared_ptr<SoundState> state;
    if (ContainsNoCase(name, kGlobalPrefix)) {
      // SF_remove takes out the first match ignoring case, so "GlobalSound_Rain" looks up "Rain".
      const std::string globalName = SF_remove(name, kGlobalPrefix);
      state = FindGlobalSound(globalName);
      if (!state) {
        ReportContentError(reportedName, nameLine, "no global sound named \"" + globalName + "\"");
        // The record's other three lines are already read, so skipping it still leaves the next
        // record starting on a name line.
        continue;
      }
    } else {
      state = std::make_shared<SoundState>();
      state->Name = name;
      const std::string path = resolveTokens ? resolveTokens(soundFile) : soundFile;
      state->SetParent(owner);
      state->Sound = AppFilePath(path);
      if (!EqualsNoCase(soundFile, "nothing")) NoteFileRead(ToWmaName(state->Sound));
      state->Initialize(state->Sound, false);
      // A sound without its file stays silent; the game goes on, but say so.
      if (!state->FileFound() && !EqualsNoCase(soundFile, "nothing"))
        ReportContentError(reportedName, nameLine + 1,
                           "sound file \"" + ShownContentPath(ToWmaName(path)) + "\" not found");
      state->SetLoopState(loopLine);
      if (HasLoadOption(options)) state->LoadSound();
    }
    if (!soundStates.Add(state->Name, state))
      ReportContentError(reportedName, nameLine, DuplicateKeyMessage(state->Name));
  }
  return true;
}

}  // namespace pimbrook
