#pragma once
// An object's sound file: blocks of four lines (name, sound file, loop
// line, options) read into the object's sound states.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "program/program_state.h"
#include "sound/sound_owner.h"

namespace pimbrook {

// Resolves the path tokens of a line the way the owning object does.
using PathTokenResolver = std::function<std::string(std::string_view line)>;

// Reads the sound file at fullPath. A name containing "globalsound_" takes
// the global sound state of the rest of the name; any other name makes a
// new state owned by owner, for the file of the next line below the
// program folder. Options "load" prepare the owner's player at once, so
// the owner must have its player before this runs. Every state is added to
// soundStates under its name. False when the file cannot be opened.
bool ReadSoundFile(const std::string& fullPath, const std::shared_ptr<SoundOwner>& owner,
                   const PathTokenResolver& resolveTokens, SharedList<SoundState>& soundStates);

}  // namespace pimbrook
