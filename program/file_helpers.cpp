/*
 * Finds, opens and deletes files by content path, each resolved through ResolvePath, and turns the
 * directory tokens of content paths into program-relative folders. OpenGameFile notes each read,
 * refuses pipes and devices for reading, and creates a missing file when asked. Otherwise it
 * reports the missing file and shows the not-found box. The string helpers split fields, take the
 * folder or parent of backslash paths, and remove or swap words without regard to case.
 */
#include "program/file_helpers.h"

#include <filesystem>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/services.h"
#include "program/program_state.h"
#include "util/content_errors.h"
#include "util/file_changes.h"
#include "util/file_reads.h"
#include "util/paths.h"
#include "util/regular_files.h"
#include "util/text.h"

namespace pimbrook {

namespace fs = std::filesystem;

namespace {
// Opening one would wait for a writer or read without end.
void ReportPipeOrDevice(std::string_view path) {
  ReportContentError(ProgramRelativePath(path, g_strAppPath), 0,
                     "is a named pipe or a device, not a file: not read");
}
}  // namespace

bool FileExists(std::string_view path) {
  std::error_code error;
  const fs::path real = ResolvePath(path);
  if (fs::is_regular_file(real, error)) return true;
  if (IsPipeOrDevice(real)) ReportPipeOrDevice(path);
  return false;
}

std::unique_ptr<TextStream> OpenGameFile(std::string_view path, int mode, bool create,
                                         WriteProblem* problem) {
  if (mode == TextStream::ForReading) NoteFileRead(path);
  fs::path real = ResolvePath(path);
  std::error_code error;
  const bool exists = fs::is_regular_file(real, error);
  // When reading, a pipe or device is reported and not opened, instead of giving the not-found
  // box.
  if (!exists && mode == TextStream::ForReading && IsPipeOrDevice(real)) {
    ReportPipeOrDevice(path);
    return nullptr;
  }
  if (exists || create) {
    if (mode == TextStream::ForReading && !exists) {
      // Reading a file that is to be created: make it empty first.
      std::string ignored;
      // The callback writes nothing, so an empty file is made; its failure is ignored and the Open
      // below decides.
      WriteFileAtomically(
          real, [](std::ostream&) { return true; }, &ignored);
      real = ResolvePath(path);  // it may have gone to the user's data folder
    }
    // Any other mode number opens nothing and gives null.
    if (mode == TextStream::ForReading || mode == TextStream::ForWriting || mode == TextStream::ForAppending)
      if (auto stream = TextStream::Open(real, static_cast<TextStream::Mode>(mode), problem)) return stream;
    return nullptr;
  }
  ReportMissingFile(ProgramRelativePath(path, g_strAppPath));
  if (Dialogs* dialogs = Platform().dialogs)
    dialogs->ShowMessage("File " + std::string(path) + " not found", "");
  return nullptr;
}

void DeleteFileIfExists(std::string_view path) {
  // Only a file the program may write is deleted; an installed program
  // folder's own file stays.
  const fs::path real = ResolvePathForWriting(path);
  std::error_code error;
  if (!fs::is_regular_file(real, error)) return;
  // Write permission is added first so a read-only file can be removed; only a removal that
  // succeeds is noted as a change.
  fs::permissions(real, fs::perms::owner_write, fs::perm_options::add, error);
  if (fs::remove(real, error)) NoteFileChanged(real);
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> fields;
  if (delimiter.empty()) {
    if (!text.empty()) fields.emplace_back(text);
    return fields;
  }
  std::size_t start = 0;
  // With text "a,,b," and delimiter ",", the fields are "a" and "b": the empty ones between and
  // after the commas are dropped.
  for (;;) {
    const std::size_t end = text.find(delimiter, start);
    const std::string_view field =
        text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (!field.empty()) fields.emplace_back(field);
    if (end == std::string_view::npos) break;
    start = end + delimiter.size();
  }
  return fields;
}

std::string GetFileFolder(std::string_view path) {
  const std::string relative = ProgramRelativePath(path, g_strAppPath);
  const std::size_t slash = relative.rfind('\\');
  if (slash == std::string::npos) return {};
  // The backslash is kept: "\Info\a.txt" gives "\Info\"; a path with no backslash gives empty.
  return relative.substr(0, slash + 1);
}

std::string ParentFolder(std::string_view folder) {
  std::string_view trimmed = folder;
  // The trailing backslash goes first, so "\Info\Sub\" gives "\Info\" rather than itself.
  if (!trimmed.empty() && trimmed.back() == '\\') trimmed.remove_suffix(1);
  const std::size_t slash = trimmed.rfind('\\');
  if (slash == std::string_view::npos) return {};
  return std::string(trimmed.substr(0, slash + 1));
}

std::string ResolveGlobalPath(std::string_view folder, std::string_view path) {
  static constexpr std::string_view kCurrent = "<CurrentDirectory>\\";
  static constexpr std::string_view kPrevious = "<PreviousDirectory>\\";
  static constexpr std::string_view kGlobal = "<GlobalDirectory>\\";
  // Only the first token that matches, in this order, is resolved: its first occurrence is removed
  // and the folder put in front, so "<CurrentDirectory>\a.bmp" in "\Info\" gives "\Info\a.bmp".
  if (ContainsNoCase(path, kCurrent)) return std::string(folder) + RemoveFirstNoCase(path, kCurrent);
  if (ContainsNoCase(path, kPrevious)) return ParentFolder(folder) + RemoveFirstNoCase(path, kPrevious);
  if (ContainsNoCase(path, kGlobal)) return "\\Info\\GlobalReferences\\" + RemoveFirstNoCase(path, kGlobal);
  return std::string(path);
}

std::string ToolBaseName(std::string_view objectName) {
  return RemoveFirstNoCase(RemoveFirstNoCase(objectName, "tool"), "cursor");
}

std::string ToWmaName(std::string_view fileName) { return ReplaceFirstNoCase(fileName, ".wav", ".wma"); }

std::string AppFilePath(std::string_view relativePath) { return g_strAppPath + std::string(relativePath); }

}  // namespace pimbrook
