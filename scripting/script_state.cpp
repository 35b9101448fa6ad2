#include "scripting/script_state.h"

namespace pimbrook {

void ScriptState::Parse(const ScriptSource& script) {
  if (script.Count() == 0) {
    m_ptrRootCommand = std::make_shared<const Command>(Command::kBegin);
    return;
  }
  auto root = std::make_shared<Command>();
  std::string context;
  std::int32_t pos = 1;
  root->Parse(script, pos, context);
  m_ptrRootCommand = std::move(root);
}

void ScriptState::Execute(const VariableList& variables, ScriptTarget& obj) const {
  const std::shared_ptr<const Command> root = m_ptrRootCommand;
  if (root) root->Execute(variables, obj);
}

}  // namespace pimbrook
