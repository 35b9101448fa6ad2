// The scripts of a game object: its script list and running them.

#include <optional>

#include "objects/game_object.h"
#include "objects/object_file_reader.h"
#include "program/content_reader.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "scripting/script_loader.h"
#include "scripting/script_state.h"
#include "scripting/string_functions.h"
#include "scripting/variable.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook {

void GameObject::RunScript(const std::string& scriptName, const std::string& action) {
  if (EqualsNoCase(scriptName, "nothing") || scriptName.empty()) return;
  auto self = Self();
  GameObject& target = self ? *self : *this;
  // The outermost run reuses this object's variable list; a run started
  // from inside a run gets its own, so the outer one keeps its value.
  std::optional<VariableList> nested;
  VariableList* variables = nullptr;
  const bool outermost = m_nScriptDepth == 0;
  ++m_nScriptDepth;
  // A script's actions may release this object and empty its script list:
  // walk by position, holding each script while it runs.
  for (std::size_t i = 0; i < m_cScriptStates.Count(); ++i) {
    const std::shared_ptr<ScriptState> script = m_cScriptStates.At(i);
    if (!script || !EqualsNoCase(script->Name(), scriptName)) continue;
    if (!variables) {
      if (outermost) {
        if (m_runVariables.Empty()) m_runVariables = ActionVariables(action);
        m_runVariables.At(0).m_pValue.assign(action);
        variables = &m_runVariables;
      } else {
        nested = ActionVariables(action);
        variables = &*nested;
      }
    }
    script->Execute(*variables, target);
  }
  --m_nScriptDepth;
}

namespace {

// Collects the action lines a script hands over instead of carrying them out.
class StatementRecorder : public ScriptTarget {
 public:
  void Interpret(std::string_view statement, bool, bool) override { lines.emplace_back(statement); }
  std::vector<std::string> lines;
};

}  // namespace

std::vector<std::string> GameObject::StatementsFor(const std::string& action) const {
  StatementRecorder recorder;
  if (!m_ptrCurrObjState) return recorder.lines;
  const std::string& scriptName = m_ptrCurrObjState->ScriptState;
  if (scriptName.empty() || EqualsNoCase(scriptName, "nothing")) return recorder.lines;
  const VariableList variables = ActionVariables(action);
  for (std::size_t i = 0; i < m_cScriptStates.Count(); ++i) {
    const std::shared_ptr<ScriptState> script = m_cScriptStates.At(i);
    if (script && EqualsNoCase(script->Name(), scriptName)) script->Execute(variables, recorder);
  }
  return recorder.lines;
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
      const std::string scriptFile = object.LoadCurrentDirectory(pathLine);
      NoteFileNamedAt(scriptFile, file, nameLineNumber + 1);
      script = LoadScriptState(name, AppFilePath(scriptFile), [&object](std::string_view written) {
        return object.LoadCurrentDirectory(std::string(written));
      });
    }
    if (!script) continue;
    if (!object_.m_cScriptStates.Add(name, script))
      ReportContentError(file, nameLineNumber, DuplicateKeyMessage(name));
  }
}

}  // namespace pimbrook
