#pragma once
// Watches the files the current screen was built from while an author
// edits them. Look() is called now and then (the game window every 250
// ms); a change reloads the screen once the files have stayed the same for
// one more look, so a file written in several steps is read whole.

#include <cstdint>
#include <iosfwd>

#include "util/file_reads.h"

namespace pimbrook {

class CurrentScreenWatch {
 public:
  // report, when given, gets a line for each reload: taken or kept.
  explicit CurrentScreenWatch(std::ostream* report = nullptr) : report_(report) {}

  // True when it reloaded the current screen (taken or refused: a refused
  // one has reported its problems and is not tried again until a file
  // changes once more). Files written again with the bytes they had at the
  // last reload are no change.
  bool Look();

 private:
  std::ostream* report_;
  FileStamps pending_;                 // the changed files the last look saw
  std::uint64_t lastFingerprint_ = 0;  // of the changed files the last reload read
};

}  // namespace pimbrook
