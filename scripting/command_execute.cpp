#include "scripting/command.h"
#include "scripting/condition.h"

namespace pimbrook {

void Command::RunChildren(const VariableList& variables, ScriptTarget& obj) const {
  for (const std::unique_ptr<Command>& child : m_colChildren) child->Execute(variables, obj);
}

// The tree is never changed once parsed, and whoever runs it holds its root,
// so walking the children while actions re-enter the script is safe.
std::string Command::Execute(const VariableList& variables, ScriptTarget& obj) const {
  if (m_strKind == kBegin) {
    RunChildren(variables, obj);
    return {};
  }
  if (m_strKind == kIf) {
    for (const std::unique_ptr<Command>& branch : m_colChildren)
      if (branch->Execute(variables, obj) == "true") break;
    return "true";
  }
  if (m_strKind == kBoolElse) {
    RunChildren(variables, obj);
    return "true";
  }
  if (m_strKind == kBoolIf || m_strKind == kBoolElseIf) {
    if (!m_bConditionComplete) return "false";
    const Variable* variable = variables.Find(m_strConditionVariable);
    if (!variable || !PatternMatches(variable->m_pValue, m_strConditionPattern)) return "false";
    RunChildren(variables, obj);
    return "true";
  }
  obj.Interpret(m_strText, false, false);
  return {};
}

}  // namespace pimbrook
