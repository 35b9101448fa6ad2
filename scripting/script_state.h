#pragma once
// One named, parsed script. An object's script list and the global script
// list hold these; an object may share a global one under its own name.

#include <memory>
#include <string>

#include "scripting/command.h"
#include "scripting/script_source.h"
#include "scripting/script_target.h"
#include "scripting/variable.h"

namespace pimbrook {

class ScriptState {
 public:
  ScriptState() = default;
  explicit ScriptState(std::string name) : m_strName(std::move(name)) {}

  const std::string& Name() const { return m_strName; }
  void SetName(std::string name) { m_strName = std::move(name); }

  // Parses the statement on line 1 into a new tree: a script is one
  // begin ... end block, or a single action. A script without lines parses
  // to an empty block.
  void Parse(const ScriptSource& script);

  // Runs the tree (nothing before Parse). The tree stays alive for the whole
  // run even if an action releases or re-parses this script.
  void Execute(const VariableList& variables, ScriptTarget& obj) const;

  // None until Parse runs.
  std::shared_ptr<const Command> RootCommand() const { return m_ptrRootCommand; }

 private:
  std::string m_strName;
  std::shared_ptr<const Command> m_ptrRootCommand;
};

}  // namespace pimbrook
