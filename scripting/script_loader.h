#pragma once
// Reading a script file. Each line that contains "subscript" (any case) is
// replaced by every line of the file its second word names; those lines are
// taken as they are, never searched for includes again.
//
// The caller says how an include path is expanded: an object resolves its
// own path tokens; the global script list uses
//   ResolveGlobalPath(GetFileFolder(written), written).
// The resolver gives a content path (beginning with a backslash); the
// program folder is put in front of it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "scripting/script_source.h"
#include "scripting/script_state.h"

namespace pimbrook {

using ScriptPathResolver = std::function<std::string(std::string_view written)>;

// The lines of the script file at fullPath, includes expanded. A missing
// file (the script's or an included one) shows the not-found box and gives
// no lines.
ScriptSource ReadScriptFile(std::string_view fullPath, const ScriptPathResolver& resolve);

// A new script state called name, parsed from the file at fullPath.
std::shared_ptr<ScriptState> LoadScriptState(std::string name, std::string_view fullPath,
                                             const ScriptPathResolver& resolve);

}  // namespace pimbrook
