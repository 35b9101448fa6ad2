#pragma once
// Refuses a second copy of the program started by the same user from the
// same program folder. The lock lives in the user's runtime folder (or the
// temporary folder), so a read-only program folder cannot stop the game,
// and a copy that crashed leaves no lock behind.

#include <QLockFile>
#include <QString>
#include <string>

namespace pimbrook {

class InstanceLock {
 public:
  explicit InstanceLock(const std::string& programFolder);

  // True when no other running copy holds the lock; this copy then holds it
  // until it ends.
  bool TryAcquire();

  // The lock file for a program folder and the user running this copy.
  static QString LockPath(const std::string& programFolder);

 private:
  QLockFile lock_;
};

}  // namespace pimbrook
