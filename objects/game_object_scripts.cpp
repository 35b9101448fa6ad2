// The scripts of a game object: its script list and running them.

#include "objects/game_object.h"
#include "objects/object_file_reader.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/string_functions.h"
#include "scripting/variable.h"
#include "shell/common/content_reader.h"
#include "shell/common/file_helpers.h"
#include "shell/common/program_state.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook {

void GameObject::RunScript(const std::string& scriptName, const std::string& action) {
  if (EqualsNoCase(scriptName, "nothing") || scriptName.empty()) return;
  auto self = Self();
  GameObject& target = self ? *self : *this;
  const VariableList variables = ActionVariables(action);
  // A script's actions may change this object's script list: walk a copy.
  for (const auto& entry : m_cScriptStates.Snapshot())
    if (entry && EqualsNoCase(entry->Name(), scriptName)) entry->Execute(variables, target);
}

void ObjectFileReader::ReadScriptList(const std::string& file) {
  ContentReader reader(file);
  while (!reader.AtEnd()) {
    const std::string nameLine = reader.Line("a script name");
    const int nameLineNumber = reader.LineNumber();
    const std::string pathLine = reader.Line("the script file");
    reader.Line("the separator line");
    std::shared_ptr<ScriptState> script;
    std::string name = nameLine;
    if (ContainsNoCase(nameLine, "globalscript_")) {
      name = SF_remove(nameLine, "globalscript_");
      script = FindGlobalScript(name);
      if (!script) ReportContentError(file, nameLineNumber, "no global script is named \"" + name + "\"");
    } else {
      GameObject& object = object_;
      script = LoadScriptState(
          name, AppFilePath(object.LoadCurrentDirectory(pathLine)),
          [&object](std::string_view written) { return object.LoadCurrentDirectory(std::string(written)); });
    }
    if (!script) continue;
    if (!object_.m_cScriptStates.Add(name, script))
      ReportContentError(file, nameLineNumber, DuplicateKeyMessage(name));
  }
}

}  // namespace pimbrook
