/*
 * Turns a script's lines into a shared, read-only command tree and runs it. Execute copies the
 * pointer first, so the tree outlives a re-parse during the run.
 */
#include "scripting/script_state.h"

#include "util/content_errors.h"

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
  // Parse leaves pos on the root statement's last line, so any line after it lies outside the
  // single top-level statement.
  if (script.Has(pos + 1))
    ReportContentError(script.FileOf(pos + 1), script.NumberOf(pos + 1),
                       "the script has ended before this line; it and the lines after it are never read");
  m_ptrRootCommand = std::move(root);
}

void ScriptState::Execute(const VariableList& variables, ScriptTarget& obj) const {
  const std::shared_ptr<const Command> root = m_ptrRootCommand;
  if (root) root->Execute(variables, obj);
}

}  // namespace pimbrook
