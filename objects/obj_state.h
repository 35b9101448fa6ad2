#pragma once
// One object state: the sound, animation and script it binds by name.

#include <string>

namespace pimbrook {

struct ObjState {
  std::string Name;
  std::string SoundState;
  std::string AnimationState;
  std::string ScriptState;
  // Where the state's record starts (its name line), for reports.
  std::string File;
  int Line = 0;
};

}  // namespace pimbrook
