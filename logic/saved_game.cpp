/*
 * Writes and reads the saved game as nested records. Each object is "begin", its name, state, x, y
 * and a truth word, then its children's records, then "end", and the whole file is wrapped in one
 * outer begin and end. Both directions walk the tree with an explicit stack capped at
 * kMaxMementoDepth. A file that fails to parse is reported and its partial records are dropped.
 * The file is then renamed to its .damaged name, so a new game starts and the bad file stays on
 * disk.
 */
#include "logic/saved_game.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "program/file_helpers.h"
#include "program/progress_notices.h"
#include "program/text_stream.h"
#include "util/content_errors.h"
#include "util/file_changes.h"
#include "util/numbers.h"
#include "util/paths.h"
#include "util/text.h"

namespace pimbrook {

namespace {

constexpr std::string_view kBegin = "begin";
constexpr std::string_view kEnd = "end";

// Writes six lines; the record's closing "end" comes later, from SaveToFile, after the children.
void WriteFields(const GameObjectMemento& memento, TextStream& out) {
  out.WriteLine(kBegin);
  out.WriteLine(memento.m_strObjectName);
  out.WriteLine(memento.m_strCurrentState);
  out.WriteLine(std::to_string(memento.m_nCurrentX));
  out.WriteLine(std::to_string(memento.m_nCurrentY));
  out.WriteLine(BoolWord(memento.m_bIsVisible));
}

bool Fail(SavedGameProblem& problem, int line, std::string message) {
  problem.line = line;
  problem.message = std::move(message);
  return false;
}

// A missing line is reported at one past the last line read, which is where it was expected.
bool NextLine(TextStream& in, std::string& line, std::string_view what, SavedGameProblem& problem) {
  if (in.AtEndOfStream())
    return Fail(problem, in.LineNumber() + 1, "the file ends where " + std::string(what) + " was expected");
  line = in.ReadLine();
  return true;
}

// Name and state are stored as read. x, y and visibility are assigned only after all three parse,
// and a value outside int16, such as "40000", fails.
bool ReadFields(GameObjectMemento& memento, TextStream& in, SavedGameProblem& problem) {
  std::string x, y, visible;
  if (!NextLine(in, memento.m_strObjectName, "an object name", problem) ||
      !NextLine(in, memento.m_strCurrentState, "a state", problem) || !NextLine(in, x, "x", problem))
    return false;
  const auto xValue = ReadInt16(x);
  if (!xValue) return Fail(problem, in.LineNumber(), "x is not a number: \"" + x + "\"");
  if (!NextLine(in, y, "y", problem)) return false;
  const auto yValue = ReadInt16(y);
  if (!yValue) return Fail(problem, in.LineNumber(), "y is not a number: \"" + y + "\"");
  if (!NextLine(in, visible, "\"True\" or \"False\"", problem)) return false;
  const auto visibleValue = ReadBool(visible);
  if (!visibleValue) return Fail(problem, in.LineNumber(), "not \"True\" or \"False\": \"" + visible + "\"");
  memento.m_nCurrentX = *xValue;
  memento.m_nCurrentY = *yValue;
  memento.m_bIsVisible = *visibleValue;
  return true;
}

// The file the damaged one now is; empty when it could not be moved.
std::filesystem::path MoveAside(const std::string& relativePath) {
  const std::filesystem::path from = ResolvePathForWriting(AppFilePath(relativePath));
  const std::filesystem::path to = ResolvePathForWriting(AppFilePath(DamagedFileName(relativePath)));
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) {
    ReportContentError(relativePath, 0,
                       "could not be kept as " + to.filename().string() + ": " + error.message());
    return {};
  }
  NoteFileChanged(from);
  NoteFileChanged(to);
  return to;
}

std::string FileName(const std::string& relativePath) {
  // The part after the last backslash, or the whole path when there is none.
  const std::size_t slash = relativePath.rfind('\\');
  return slash == std::string::npos ? relativePath : relativePath.substr(slash + 1);
}

// The records of a whole file into mementos; false with problem when the
// file is damaged.
bool ReadRecords(TextStream& in, MementoList& mementos, SavedGameProblem& problem) {
  if (in.AtEndOfStream()) return Fail(problem, 1, "the file is empty");
  in.ReadLine();  // the header
  for (;;) {
    std::string line;
    if (!NextLine(in, line, "\"end\"", problem)) return false;
    if (EqualsNoCase(line, kEnd)) return true;
    // The line after the record's "begin" holds the name, and it is used if the name turns out to
    // be a duplicate.
    const int nameLine = in.LineNumber() + 1;
    auto memento = std::make_shared<GameObjectMemento>();
    if (!LoadFromFile(*memento, in, problem)) return false;
    const std::string name = memento->m_strObjectName;
    if (!mementos.Add(name, std::move(memento)))
      return Fail(problem, nameLine, "a second screen named \"" + name + "\"");
  }
}

}  // namespace

bool ParseSavedGame(const std::filesystem::path& file, MementoList& mementos, SavedGameProblem& problem) {
  auto in = TextStream::Open(file, TextStream::ForReading);
  if (!in) return Fail(problem, 0, "the file cannot be read");
  return ReadRecords(*in, mementos, problem);
}

// Case-insensitive substring match, so "tutorialscreen" or "cursors" is left out of the file.
bool KeptOutOfSavedGame(std::string_view objectName) {
  for (const char* word : {"shooter", "square", "cursors", "tutorial"})
    if (ContainsNoCase(objectName, word)) return true;
  return false;
}

// Each stack entry remembers its next child, and "end" is written once all of an entry's children
// are done. Null children are skipped. Children past the depth cap are left out entirely, with one
// report per call.
void SaveToFile(const GameObjectMemento& memento, TextStream& savedFile) {
  // An explicit stack: no recursion however deep the tree.
  struct Open {
    const GameObjectMemento* memento;
    std::size_t next = 0;
  };
  std::vector<Open> open{{&memento}};
  WriteFields(memento, savedFile);
  bool reported = false;
  while (!open.empty()) {
    Open& top = open.back();
    const auto& children = top.memento->m_ptrMementoChildren;
    if (top.next == children.Count()) {
      savedFile.WriteLine(kEnd);
      open.pop_back();
      continue;
    }
    const GameObjectMemento* child = children.At(top.next++).get();
    if (!child) continue;
    if (open.size() >= kMaxMementoDepth) {
      if (!reported)
        ReportContentError(
            savedFile.Path().filename().string(), 0,
            "\"" + memento.m_strObjectName + "\" is nested too deep: the deepest objects are not saved");
      reported = true;
      continue;
    }
    WriteFields(*child, savedFile);
    open.push_back({child});
  }
}

// The loop ends when the "end" of the root record pops the last stack entry.
bool LoadFromFile(GameObjectMemento& memento, TextStream& savedFile, SavedGameProblem& problem) {
  if (!ReadFields(memento, savedFile, problem)) return false;
  std::vector<GameObjectMemento*> open{&memento};
  while (!open.empty()) {
    std::string line;
    if (!NextLine(savedFile, line, "\"end\"", problem)) return false;
    if (EqualsNoCase(line, kEnd)) {
      open.pop_back();
      continue;
    }
    // Any other line begins a child's record.
    if (open.size() >= kMaxMementoDepth)
      return Fail(problem, savedFile.LineNumber(),
                  "records are nested deeper than " + std::to_string(kMaxMementoDepth) + " levels");
    auto child = std::make_shared<GameObjectMemento>();
    if (!ReadFields(*child, savedFile, problem)) return false;
    GameObjectMemento* raw = child.get();
    if (!open.back()->m_ptrMementoChildren.Add(raw->m_strObjectName, child))
      return Fail(problem, savedFile.LineNumber() - 4,
                  "a second child named \"" + raw->m_strObjectName + "\"");
    open.push_back(raw);
  }
  return true;
}

bool WriteSavedGame(const std::string& relativePath, const MementoList& mementos) {
  WriteProblem problem;
  auto out = OpenGameFile(AppFilePath(relativePath), TextStream::ForWriting, true, &problem);
  if (!out) {
    ReportContentError(relativePath, 0, "cannot be written");
    ReportFileNotKept(problem);
    return false;
  }
  out->WriteLine(kBegin);
  // Null entries and names that KeptOutOfSavedGame matches are skipped. Each remaining top-level
  // memento writes its whole subtree.
  for (const auto& entry : mementos)
    if (entry.value && !KeptOutOfSavedGame(entry.value->m_strObjectName)) SaveToFile(*entry.value, *out);
  out->WriteLine(kEnd);
  if (out->Close()) return true;
  ReportContentError(relativePath, 0, "cannot be written: the saved game there is kept");
  ReportFileNotKept(out->Problem());
  return false;
}

// A missing or unreadable file returns Missing and a new game starts. A parse failure returns
// Damaged after the file is moved aside.
SavedGameRead ReadSavedGame(const std::string& relativePath, MementoList& mementos, SavedGameDamage* damage) {
  const std::string path = AppFilePath(relativePath);
  if (!FileExists(path)) return SavedGameRead::Missing;
  auto in = OpenGameFile(path, TextStream::ForReading, false);
  if (!in) {
    ReportContentError(relativePath, 0, "cannot be read: a new game starts");
    return SavedGameRead::Missing;
  }
  SavedGameProblem problem;
  if (ReadRecords(*in, mementos, problem)) return SavedGameRead::Loaded;
  // Closes the stream before MoveAside renames the file.
  in.reset();
  ReportContentError(
      relativePath, problem.line,
      problem.message + "; a new game starts and the file is kept as " + DamagedFileName(relativePath));
  // Drops records parsed before the failure, so no partial game is loaded.
  mementos.Clear();
  const std::filesystem::path keptAs = MoveAside(relativePath);
  if (damage) {
    damage->problem = FileName(relativePath);
    if (problem.line > 0) damage->problem += ", line " + std::to_string(problem.line);
    damage->problem += ": " + problem.message;
    damage->keptAs = keptAs;
  }
  return SavedGameRead::Damaged;
}

std::string DamagedFileName(std::string_view relativePath) {
  const std::size_t slash = relativePath.rfind('\\');
  const std::size_t dot = relativePath.rfind('.');
  // With no dot, or a dot only in a folder name, ".damaged" is appended. For example,
  // "\\info\\save" becomes "\\info\\save.damaged". Otherwise it goes before the last dot.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return std::string(relativePath) + ".damaged";
  return std::string(relativePath.substr(0, dot)) + ".damaged" + std::string(relativePath.substr(dot));
}

}  // namespace pimbrook
