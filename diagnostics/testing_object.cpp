/*
 * Three keyed lists are kept in step, one entry in each per category id: the open file, its
 * severity threshold and its path. Initialize adds to all three only after the file opens,
 * LogEvent needs both the threshold and the file entry to find a category, and Release empties all
 * three, which closes the files.
 */
#include "diagnostics/testing_object.h"

#include <unistd.h>

#include <iostream>

#include "program/file_helpers.h"
#include "program/program_state.h"
#include "util/file_changes.h"
#include "util/paths.h"
#include "util/regular_files.h"

namespace pimbrook {

std::unique_ptr<TestingObject> g_objEventLog;

TestingObject::LogFile::~LogFile() {
  if (fd >= 0) ::close(fd);
}

bool TestingObject::Initialize(const std::string& eventId, const std::string& eventFile, void*,
                               std::int16_t severityThreshold) {
  // Checked before opening, so a second call for a registered id does not reopen its file.
  if (files_.Contains(eventId)) {
    std::cerr << "event log: " << DuplicateKeyMessage(eventId) << '\n';
    return false;
  }
  // A log, not a document: written straight through so lines survive a crash.
  const std::filesystem::path path = ResolvePathForWriting(AppFilePath("\\" + eventFile));
  std::string why;
  const int fd = OpenRegularFileForWriting(path, why);
  if (fd < 0) {
    std::cerr << "event log: cannot create " << eventFile << ": " << why << "; no event log is kept\n";
    return false;
  }
  auto file = std::make_shared<LogFile>(fd);
  NoteFileChanged(path);
  files_.Add(eventId, std::move(file));
  paths_.Add(eventId, path);
  thresholds_.Add(eventId, severityThreshold);
  return true;
}

void TestingObject::LogEvent(const std::string& message, std::int16_t severity, const std::string& eventId) {
  const std::int16_t* threshold = thresholds_.Find(eventId);
  std::shared_ptr<LogFile>* file = files_.Find(eventId);
  if (!threshold || !file) {
    std::cerr << "event log: unknown event category \"" << eventId << "\"\n";
    return;
  }
  // Only severities at or below the threshold are written: with threshold 3, severity 2 or 3 is
  // written and 4 is skipped.
  if (!logToFile_ || *threshold < severity) return;
  // Each message ends with a carriage return and line feed.
  WriteAll((*file)->fd, message + "\r\n");
  if (const std::filesystem::path* path = paths_.Find(eventId)) NoteFileChanged(*path);
}

void TestingObject::Release() {
  // Dropping the shared pointers lets LogFile's destructor close each descriptor once no other
  // holder keeps it.
  files_.Clear();
  thresholds_.Clear();
  paths_.Clear();
}

}  // namespace pimbrook
