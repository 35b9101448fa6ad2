#pragma once
// One node of a parsed script. A script is a tree: "begin" blocks hold
// statements, an "if" holds its branches ("boolif1", "boolelseif1",
// "boolelse1"), and every other line is an "action" handed to the object
// the script runs on. Keywords are found by containment, letter case
// ignored, so the order of the tests decides what a line is.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/script_source.h"
#include "scripting/script_target.h"
#include "scripting/variable.h"

namespace pimbrook {

class Command {
 public:
  static constexpr std::string_view kBegin = "begin";
  static constexpr std::string_view kIf = "if";
  static constexpr std::string_view kBoolIf = "boolif1";
  static constexpr std::string_view kBoolElseIf = "boolelseif1";
  static constexpr std::string_view kBoolElse = "boolelse1";
  static constexpr std::string_view kAction = "action";

  // Blocks and if statements nest at most this deep; a line that would open
  // one more is reported and taken as an action.
  static constexpr int kMaxDepth = 100;

  Command() = default;
  explicit Command(std::string_view kind) : m_strKind(kind) {}
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  const std::string& Kind() const { return m_strKind; }
  // An action's whole line; a branch's condition (its line less the keyword).
  const std::string& Text() const { return m_strText; }
  const std::vector<std::unique_ptr<Command>>& Children() const { return m_colChildren; }
  // Where an action's or a branch's line came from (the script or an
  // included file); empty and 0 for other nodes.
  const std::string& SourceFile() const { return m_strSourceFile; }
  std::int32_t SourceLine() const { return m_nSourceLine; }

  // Parses the statement that begins on line pos (1-based) into this node
  // and leaves pos on its last line. context carries the markers of the
  // open blocks, if statements and the branch about to be parsed. A script
  // that ends too early, a blank line, or nesting past kMaxDepth is reported
  // as a content error; what could be parsed is kept.
  void Parse(const ScriptSource& script, std::int32_t& pos, std::string& context);

  // Runs this node: "true" or "false" for branches and if statements,
  // empty otherwise.
  std::string Execute(const VariableList& variables, ScriptTarget& obj) const;

 private:
  struct ParseRun;
  void ParseAt(ParseRun& run, std::int32_t& pos);
  void ParseBranch(ParseRun& run, std::int32_t& pos);
  void ParseBlock(ParseRun& run, std::int32_t& pos);
  void ParseIf(ParseRun& run, std::int32_t& pos);
  Command& AddChild();
  void RunChildren(const VariableList& variables, ScriptTarget& obj) const;

  std::string m_strKind;
  std::string m_strText;
  // A branch's condition, split once when parsed.
  bool m_bConditionComplete = false;
  std::string m_strConditionVariable;
  std::string m_strConditionPattern;
  std::vector<std::unique_ptr<Command>> m_colChildren;
  std::string m_strSourceFile;
  std::int32_t m_nSourceLine = 0;
};

}  // namespace pimbrook
