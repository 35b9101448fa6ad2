#include <gtest/gtest.h>

#include "scripting/command.h"
#include "scripting/script_state.h"
#include "tests/scripting/script_test_util.h"

namespace pimbrook {
namespace {

using testing::ContentErrorCapture;
using testing::Dump;

// A root begin block holding one if, with a then branch and an else branch of one action each.
const std::vector<std::string> kWorkedExample = {
    "begin", "if action = mouseclick",  "mtp toobj_doctor_runstate_startover",
    "else",  "change <incrementstate>", "endif",
    "end",
};

// What ParseLines hands back: the dumped tree, the line where parsing stopped and the context
// string Parse filled in.
struct Parsed {
  std::string tree;
  std::int32_t pos = 0;
  std::string context;
};

Parsed ParseLines(const std::vector<std::string>& lines) {
  const ScriptSource source = ScriptSource::FromLines(lines, "test.txt");
  Command root;
  Parsed parsed;
  parsed.pos = 1;
  root.Parse(source, parsed.pos, parsed.context);
  parsed.tree = Dump(root);
  return parsed;
}

TEST(CommandParse, WorkedExampleGivesItsTree) {
  ContentErrorCapture errors;
  const ScriptSource source = ScriptSource::FromLines(kWorkedExample);
  ScriptState script("click");
  script.Parse(source);
  const Command& root = *script.RootCommand();

  ASSERT_EQ(root.Kind(), "begin");
  ASSERT_EQ(root.Children().size(), 1u);
  const Command& ifNode = *root.Children()[0];
  EXPECT_EQ(ifNode.Kind(), "if");
  // The if node keeps no text of its own; each condition sits on its branch.
  EXPECT_EQ(ifNode.Text(), "");
  ASSERT_EQ(ifNode.Children().size(), 2u);
  const Command& first = *ifNode.Children()[0];
  const Command& second = *ifNode.Children()[1];
  EXPECT_EQ(first.Kind(), "boolif1");
  EXPECT_EQ(first.Text(), " action = mouseclick");  // the leading space stays
  ASSERT_EQ(first.Children().size(), 1u);
  EXPECT_EQ(first.Children()[0]->Kind(), "action");
  EXPECT_EQ(first.Children()[0]->Text(), "mtp toobj_doctor_runstate_startover");
  EXPECT_EQ(second.Kind(), "boolelse1");
  EXPECT_EQ(second.Text(), "");
  ASSERT_EQ(second.Children().size(), 1u);
  EXPECT_EQ(second.Children()[0]->Text(), "change <incrementstate>");

  const Parsed parsed = ParseLines(kWorkedExample);
  // Parsing stops on the seventh script line, the end of the root block.
  EXPECT_EQ(parsed.pos, 7);
  EXPECT_EQ(parsed.context, "");
  EXPECT_TRUE(errors.Lines().empty());
}

struct ParseCase {
  const char* name;
  std::vector<std::string> lines;
  const char* tree;
  std::int32_t pos;  // the last line of the root statement
};

// Lets gtest print a case by its name instead of as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class CommandParseCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandParseCases, GivesTree) {
  ContentErrorCapture errors;
  const ParseCase& c = GetParam();
  const Parsed parsed = ParseLines(c.lines);
  EXPECT_EQ(parsed.tree, c.tree);
  EXPECT_EQ(parsed.pos, c.pos);
  EXPECT_EQ(parsed.context, "");
  EXPECT_TRUE(errors.Lines().empty());
}

// The cases fix these rules: lowercase if opens an if statement, but If and IF are plain actions,
// while begin, end, elseif, else and endif are also recognised capitalised or in capitals. An end
// right after begin is an action. Any line containing else inside an if, even an action or the if
// line itself, becomes an else branch with that word cut out of its text. An if line containing
// end gets no branches. A first line that is not begin is the whole script, and only the first
// statement is parsed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandParseCases,
    ::testing::Values(
        ParseCase{"CapitalIfIsAnAction",
                  {"begin", "If action = x", "change a", "end"},
                  "begin[action(If action = x), action(change a)]",
                  4},
        ParseCase{
            "AllCapitalIfIsAnAction", {"begin", "IF action = x", "end"}, "begin[action(IF action = x)]", 3},
        ParseCase{"CapitalBeginOpensABlock",
                  {"Begin", "BEGIN", "change a", "END", "End"},
                  "begin[begin[action(change a)]]",
                  5},
        ParseCase{"EndRightAfterBeginIsAnAction",
                  {"begin", "end", "change a", "end"},
                  "begin[action(end), action(change a)]",
                  4},
        ParseCase{"ActionHoldingElseEndsTheBranch",
                  {"begin", "if action = a", "mtp toobj_elsewhere", "change b", "endif", "end"},
                  "begin[if[boolif1( action = a), boolelse1(mtp toobj_where)[action(change b)]]]",
                  6},
        ParseCase{"ConditionHoldingElseIsCutThere",
                  {"begin", "if action = elsewhere", "change a", "endif", "end"},
                  "begin[if[boolelse1(if action = where)[action(change a)]]]",
                  5},
        ParseCase{"IfLineHoldingEndHasNoBranches",
                  {"begin", "if action = endgame", "change a", "end"},
                  "begin[if, action(change a)]",
                  4},
        ParseCase{"FirstLineActionIsTheWholeScript",
                  {"change a", "begin", "change b", "end"},
                  "action(change a)",
                  1},
        ParseCase{
            "ElseIfChainInAnyCase",
            {"begin", "if action = a", "change a", "ElseIf action = b", "change b", "ELSE", "change c",
             "EndIf", "end"},
            "begin[if[boolif1( action = a)[action(change a)], boolelseif1( action = b)[action(change b)], "
            "boolelse1[action(change c)]]]",
            9},
        ParseCase{"EmptyBranches",
                  {"begin", "if action = a", "else", "endif", "end"},
                  "begin[if[boolif1( action = a), boolelse1]]",
                  5},
        ParseCase{"NestedBlocksAndIfs",
                  {"begin", "if action = a", "begin", "if action = b", "change b", "endif", "change c", "end",
                   "endif", "change d", "end"},
                  "begin[if[boolif1( action = a)[begin[if[boolif1( action = b)[action(change b)]], "
                  "action(change c)]]], action(change d)]",
                  11},
        ParseCase{"OnlyTheFirstStatementIsParsed",
                  {"begin", "change a", "end", "change b"},
                  "begin[action(change a)]",
                  3}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Like ParseCase, but it lists the exact reports expected, in order, in place of an end position.
struct ErrorCase {
  const char* name;
  std::vector<std::string> lines;
  const char* tree;
  std::vector<std::string> reports;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class CommandParseErrors : public ::testing::TestWithParam<ErrorCase> {};

// Each bad script must give exactly the listed reports, with none repeated, and still leave the
// context empty.
TEST_P(CommandParseErrors, ReportsOnceAndKeepsWhatParses) {
  ContentErrorCapture errors;
  const ErrorCase& c = GetParam();
  const Parsed parsed = ParseLines(c.lines);
  EXPECT_EQ(parsed.tree, c.tree);
  EXPECT_EQ(parsed.context, "");
  EXPECT_EQ(errors.Lines(), c.reports);
}

// An unfinished block is reported at its begin, and an unfinished if at its if line. A blank line
// becomes an empty action. A condition without three space-separated words, or one testing a
// variable other than action, is reported as never holding. A line containing end closes the
// enclosing block early and is dropped. In the endif case that line is the endif itself, because
// mtp sendif has already closed the if.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandParseErrors,
    ::testing::Values(
        ErrorCase{"BlockWithoutEnd",
                  {"begin", "change a"},
                  "begin[action(change a)]",
                  {"test.txt:1: the script ends before the \"end\" of this block"}},
        ErrorCase{"LoneBegin",
                  {"begin"},
                  "begin",
                  {"test.txt:1: the script ends before the \"end\" of this block"}},
        ErrorCase{"IfWithoutEndifReportsOnlyTheIf",
                  {"begin", "change a", "if action = a", "change b"},
                  "begin[action(change a), if[boolif1( action = a)[action(change b)]]]",
                  {"test.txt:3: the script ends before the \"endif\" of this if statement"}},
        ErrorCase{"ScriptEndsAfterEndif",
                  {"begin", "if action = a", "else", "endif"},
                  "begin[if[boolif1( action = a), boolelse1]]",
                  {"test.txt:1: the script ends before the \"end\" of this block"}},
        ErrorCase{"BlankLineInABlock",
                  {"begin", "change a", "", "change b", "end"},
                  "begin[action(change a), action, action(change b)]",
                  {"test.txt:3: blank line where a statement is expected; it does nothing"}},
        ErrorCase{"BlankFirstLine",
                  {"   ", "begin", "end"},
                  "action(   )",
                  {"test.txt:1: blank line where a statement is expected; it does nothing"}},
        ErrorCase{"ShortCondition",
                  {"begin", "if action=a", "change a", "endif", "end"},
                  "begin[if[boolif1( action=a)[action(change a)]]]",
                  {"test.txt:2: condition needs a variable, an operator and a pattern; it never holds"}},
        ErrorCase{"ActionHoldingEndEndsTheBlock",
                  {"begin", "change a", "mtp toobj_sender_go", "change b", "end"},
                  "begin[action(change a)]",
                  {"test.txt:3: this line contains \"end\", so it ends the block here and is not run (a "
                   "statement holding \"end\" belongs inside an if branch)"}},
        ErrorCase{"ActionHoldingEndifEndsTheIf",
                  {"begin", "if action = a", "mtp sendif", "change b", "endif", "end"},
                  "begin[if[boolif1( action = a)], action(change b)]",
                  {"test.txt:5: this line contains \"end\", so it ends the block here and is not run (a "
                   "statement holding \"end\" belongs inside an if branch)"}},
        ErrorCase{"UnknownVariable",
                  {"begin", "if mood = happy", "change a", "endif", "end"},
                  "begin[if[boolif1( mood = happy)[action(change a)]]]",
                  {"test.txt:2: condition tests \"mood\", which is never set; it never holds"}}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// Opens kMaxDepth + 3 nested blocks, then an if, then kMaxDepth + 4 end lines, more than the
// blocks actually opened need.
TEST(CommandParse, NestingPastTheLimitIsReportedOnceAndTakenAsActions) {
  ContentErrorCapture errors;
  std::vector<std::string> lines(Command::kMaxDepth + 3, "begin");
  lines.push_back("if action = a");
  lines.insert(lines.end(), Command::kMaxDepth + 4, "end");
  const Parsed parsed = ParseLines(lines);

  // There is a single report, at the first begin that would go one level past the limit; the
  // deeper begins and the if add no further reports.
  EXPECT_EQ(errors.Lines(), std::vector<std::string>{"test.txt:" + std::to_string(Command::kMaxDepth + 1) +
                                                     ": statements nested more than 100 deep; such lines are "
                                                     "taken as actions"});
  EXPECT_EQ(parsed.context, "");
  // The innermost block holds the lines that would have gone deeper.
  ScriptState script;
  script.Parse(ScriptSource::FromLines(lines));
  const Command* node = script.RootCommand().get();
  // Steps down through the single child of each outer block to reach the innermost one, kMaxDepth
  // - 1 levels below the root.
  for (int depth = 1; depth < Command::kMaxDepth; ++depth) {
    ASSERT_EQ(node->Children().size(), 1u) << depth;
    node = node->Children()[0].get();
  }
  // The three surplus begins and the if are plain actions in the innermost block, so the end lines
  // that follow close only the real blocks.
  EXPECT_EQ(testing::Dump(*node),
            "begin[action(begin), action(begin), action(begin), action(if action = a)]");
}

TEST(ScriptStateParse, EmptyScriptIsAnEmptyBlockAndNameIsKept) {
  ScriptState script;
  // Before any Parse there is no tree at all.
  EXPECT_EQ(script.RootCommand(), nullptr);
  script.SetName("Idle");
  script.Parse(ScriptSource{});
  EXPECT_EQ(script.Name(), "Idle");
  ASSERT_NE(script.RootCommand(), nullptr);
  EXPECT_EQ(Dump(*script.RootCommand()), "begin");
}

TEST(ScriptStateParse, ReparsingReplacesTheTree) {
  ScriptState script;
  script.Parse(ScriptSource::FromLines({"change a"}));
  // first shares ownership of the old tree, which must stay intact after the reparse below.
  const auto first = script.RootCommand();
  script.Parse(ScriptSource::FromLines({"begin", "change b", "end"}));
  EXPECT_EQ(Dump(*first), "action(change a)");
  EXPECT_EQ(Dump(*script.RootCommand()), "begin[action(change b)]");
}

}  // namespace
}  // namespace pimbrook
