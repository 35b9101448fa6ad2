#pragma once
// Watches the files the current screen was built from while an author
// edits them. Look() is called now and then (the game window every 250
// ms); a change reloads the screen once the files have stayed the same for
// one more look, so a file written in several steps is read whole.

#include "util/file_reads.h"

namespace pimbrook {

class CurrentScreenWatch {
 public:
  // True when it reloaded the current screen (taken or refused: a refused
  // one has reported its problems and is not tried again until a file
  // changes once more).
  bool Look();

 private:
  FileStamps pending_;  // the changed files the last look saw
};

}  // namespace pimbrook
