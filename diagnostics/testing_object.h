#pragma once
// The event log: one text file per event category, a line written when a
// message's severity is at or below the category's threshold (smaller
// numbers are more important).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "util/keyed_list.h"

namespace pimbrook {

class TestingObject {
 public:
  TestingObject() = default;
  ~TestingObject() { Release(); }
  TestingObject(const TestingObject&) = delete;
  TestingObject& operator=(const TestingObject&) = delete;

  // Creates g_strAppPath + "\" + eventFile, replacing an earlier one, and
  // registers it under eventId. The game passes no event window. False when
  // the id is already registered or the file cannot be created (something
  // that is not a regular file there is refused, never waited on).
  bool Initialize(const std::string& eventId, const std::string& eventFile, void* eventWindow,
                  std::int16_t severityThreshold);

  void LogEvent(const std::string& message, std::int16_t severity, const std::string& eventId);

  // Closes every registered file.
  void Release();

 private:
  // An open log file, closed when the last holder lets go.
  struct LogFile {
    explicit LogFile(int descriptor) : fd(descriptor) {}
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    int fd;
  };
  KeyedList<std::shared_ptr<LogFile>> files_;
  KeyedList<std::int16_t> thresholds_;
  KeyedList<std::filesystem::path> paths_;
  bool logToFile_ = true;
};

// The game run's event log; none outside a run.
extern std::unique_ptr<TestingObject> g_objEventLog;

}  // namespace pimbrook
