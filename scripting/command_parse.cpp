#include <array>

#include "program/file_helpers.h"
#include "scripting/command.h"
#include "scripting/string_functions.h"
#include "util/content_errors.h"
#include "util/text.h"

namespace pimbrook {

struct Command::ParseRun {
  const ScriptSource& script;
  std::string& context;
  int depth = 0;          // blocks and if statements open around the current line
  bool ended = false;     // the script ran out of lines
  bool reported = false;  // ... and that has been reported
  bool tooDeep = false;   // nesting past kMaxDepth has been reported

  void Report(std::int32_t pos, std::string_view message) const {
    ReportContentError(script.FileOf(pos), script.NumberOf(pos), message);
  }

  void Open(std::string_view marker) {
    context += marker;
    ++depth;
  }

  // Closes the block or if statement opened on line opener; if the script
  // ran out inside it, the innermost one says so.
  void Close(std::string_view marker, std::int32_t opener, std::string_view missing) {
    if (ended && !reported) {
      Report(opener, missing);
      reported = true;
    }
    context = SF_remove(context, marker);
    --depth;
  }
};

namespace {
bool Has(std::string_view text, std::string_view word) { return ContainsNoCase(text, word); }
}  // namespace

void Command::Parse(const ScriptSource& script, std::int32_t& pos, std::string& context) {
  ParseRun run{script, context};
  ParseAt(run, pos);
}

Command& Command::AddChild() { return *m_colChildren.emplace_back(std::make_unique<Command>()); }

void Command::ParseAt(ParseRun& run, std::int32_t& pos) {
  if (!run.script.Has(pos)) {
    m_strKind = kAction;
    run.ended = true;
    return;
  }
  if (Has(run.context, "bool")) return ParseBranch(run, pos);

  const std::string& line = run.script.Line(pos);
  const std::vector<std::string> words = SplitNonEmpty(line, " ");
  if (words.empty()) {
    run.Report(pos, "blank line where a statement is expected; it does nothing");
  } else {
    const bool begin = EqualsNoCase(words[0], "begin");
    const bool opensIf = words[0] == "if";  // "If" and "IF" are actions
    if ((begin || opensIf) && run.depth >= kMaxDepth) {
      if (!run.tooDeep)
        run.Report(pos, "statements nested more than " + std::to_string(kMaxDepth) +
                            " deep; such lines are taken as actions");
      run.tooDeep = true;
    } else if (begin) {
      return ParseBlock(run, pos);
    } else if (opensIf) {
      return ParseIf(run, pos);
    }
  }
  m_strKind = kAction;
  m_strText = line;
  m_strSourceFile = run.script.FileOf(pos);
  m_nSourceLine = run.script.NumberOf(pos);
}

void Command::ParseBranch(ParseRun& run, std::int32_t& pos) {
  m_strKind = kAction;  // stays so only for a context with "bool" but no branch marker
  for (std::string_view marker : std::array{kBoolIf, kBoolElseIf, kBoolElse}) {
    if (Has(run.context, marker)) {
      m_strKind = marker;
      run.context = SF_remove(run.context, marker);
      break;
    }
  }
  const std::string& line = run.script.Line(pos);
  m_strSourceFile = run.script.FileOf(pos);
  m_nSourceLine = run.script.NumberOf(pos);
  if (Has(line, "elseif"))
    m_strText = SF_remove(line, "elseif");
  else if (Has(line, "else"))
    m_strText = SF_remove(line, "else");
  else
    m_strText = SF_remove(line, "if");
  if (m_strKind == kBoolIf || m_strKind == kBoolElseIf) {
    const std::vector<std::string> words = SplitNonEmpty(m_strText, " ");
    if (words.size() < 3)
      run.Report(pos, "condition needs a variable, an operator and a pattern; it never holds");
    else if (!EqualsNoCase(words[0], "action"))
      run.Report(pos, "condition tests \"" + words[0] + "\", which is never set; it never holds");
    // Kept split: the condition is tested on every pointer move.
    m_bConditionComplete = words.size() >= 3;
    if (m_bConditionComplete) {
      m_strConditionVariable = words[0];
      m_strConditionPattern = words[2];
    }
  }

  for (;;) {
    ++pos;
    if (!run.script.Has(pos)) {
      pos = run.script.Count();
      run.ended = true;  // the enclosing if statement reports it
      return;
    }
    const std::string& next = run.script.Line(pos);
    if (Has(next, "endif") || Has(next, "elseif") || Has(next, "else")) return;
    AddChild().ParseAt(run, pos);
    if (run.ended) return;
  }
}

void Command::ParseBlock(ParseRun& run, std::int32_t& pos) {
  m_strKind = kBegin;
  const std::int32_t opener = pos;
  run.Open(kBegin);
  ++pos;
  // The first statement is parsed whatever it holds: "end" right after
  // "begin" is an action.
  std::string_view line = run.script.Line(opener);
  while (!Has(line, "end")) {
    if (!run.script.Has(pos)) {
      pos = run.script.Count();
      run.ended = true;
      break;
    }
    AddChild().ParseAt(run, pos);
    if (run.ended) break;
    ++pos;
    line = run.script.Line(pos);
  }
  if (!run.ended && !EqualsNoCase(TrimBlanks(line), "end"))
    run.Report(pos,
               "this line contains \"end\", so it ends the block here and is not run (a statement holding "
               "\"end\" belongs inside an if branch)");
  run.Close(kBegin, opener, "the script ends before the \"end\" of this block");
}

void Command::ParseIf(ParseRun& run, std::int32_t& pos) {
  m_strKind = kIf;
  const std::int32_t opener = pos;
  run.Open(kIf);
  std::string_view line = run.script.Line(pos);
  while (!Has(line, "end")) {
    // Every line a branch stops on holds one of these, so this always
    // finds a marker and the branch parsed next moves on.
    std::string_view marker = Has(line, "elseif") ? kBoolElseIf
                              : Has(line, "else") ? kBoolElse
                              : Has(line, "if")   ? kBoolIf
                                                  : std::string_view();
    if (marker.empty()) break;
    run.context += marker;
    AddChild().ParseAt(run, pos);
    if (run.ended) break;
    line = run.script.Line(pos);
  }
  run.Close(kIf, opener, "the script ends before the \"endif\" of this if statement");
}

}  // namespace pimbrook
