/*
 * Tests ScriptState::Execute and Command::Execute. A parsed script is run against the action
 * variables for one action, and each action statement it reaches is handed, in order, to a
 * RecordingTarget. The target also records whether flags were set and can call back into the
 * script while a statement is being interpreted. Only the first if, elseif or else branch whose
 * condition holds runs, and the statements after the if run either way. The last tests run again,
 * reparse or release the script from inside such a callback and expect the current run to finish
 * on the tree it started with.
 */
#include <gtest/gtest.h>

#include <memory>

#include "scripting/script_state.h"
#include "tests/scripting/script_test_util.h"

namespace pimbrook {
namespace {

using testing::ContentErrorCapture;
using testing::RecordingTarget;
using Statements = std::vector<std::string>;

// Parses the lines into a fresh script, runs it once for the given action and returns every
// statement the target was asked to interpret.
Statements RunScript(const std::vector<std::string>& lines, std::string_view action) {
  ScriptState script("test");
  script.Parse(ScriptSource::FromLines(lines));
  RecordingTarget target;
  script.Execute(ActionVariables(action), target);
  EXPECT_FALSE(target.flagsSet) << "actions are interpreted with both flags false";
  return target.statements;
}

const std::vector<std::string> kWorkedExample = {
    "begin", "if action = mouseclick",  "mtp toobj_doctor_runstate_startover",
    "else",  "change <incrementstate>", "endif",
    "end",
};

// The action is matched regardless of letter case, so MouseClick takes the then branch; any other
// action takes the else branch.
TEST(ScriptExecute, WorkedExampleRunsTheBranchForTheAction) {
  EXPECT_EQ(RunScript(kWorkedExample, "mouseclick"), Statements{"mtp toobj_doctor_runstate_startover"});
  EXPECT_EQ(RunScript(kWorkedExample, "MouseClick"), Statements{"mtp toobj_doctor_runstate_startover"});
  EXPECT_EQ(RunScript(kWorkedExample, "handmouseclick"), Statements{"change <incrementstate>"});
  EXPECT_EQ(RunScript(kWorkedExample, "nothing"), Statements{"change <incrementstate>"});
}

struct RunCase {
  const char* name;
  std::vector<std::string> lines;
  const char* action;
  Statements statements;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name << " with '" << c.action << "'"; }

class ScriptExecuteCases : public ::testing::TestWithParam<RunCase> {};

TEST_P(ScriptExecuteCases, InterpretsTheseLines) {
  ContentErrorCapture quiet;
  const RunCase& c = GetParam();
  EXPECT_EQ(RunScript(c.lines, c.action), c.statements);
}

// For headhandmouseclick both head* and *click hold, yet only the first branch may run.
const std::vector<std::string> kTwoTrue = {
    "begin", "if action = head*", "change first", "elseif action = *click", "change second",
    "else",  "change third",      "endif",        "change after",           "end",
};

// There is no else, so an action matching neither a nor b runs only the statements around the if.
const std::vector<std::string> kNoElse = {
    "begin",    "change before", "if action = a", "change a", "elseif action = b",
    "change b", "endif",         "change after",  "end",
};

// A lone star holds for any action that is not empty.
const std::vector<std::string> kStar = {"begin", "if action = *", "change some", "endif", "end"};

// Among the cases: an if line containing else parses as an else branch and runs for any action; a
// condition with no spaces around = never holds; a blank line reaches the target as an empty
// statement; a script whose first line is an action runs that line alone, with its spaces kept.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptExecuteCases,
    ::testing::Values(
        RunCase{
            "FirstOfTwoTrueBranchesOnly", kTwoTrue, "headhandmouseclick", {"change first", "change after"}},
        RunCase{"SecondBranch", kTwoTrue, "handmouseclick", {"change second", "change after"}},
        RunCase{"ElseWhenNoneHolds", kTwoTrue, "mouseover", {"change third", "change after"}},
        RunCase{"AllBranchesFailRunsNothingOfTheIf", kNoElse, "c", {"change before", "change after"}},
        RunCase{"ElseIfBranch", kNoElse, "B", {"change before", "change b", "change after"}},
        RunCase{"StarHoldsForNothing", kStar, "nothing", {"change some"}},
        RunCase{"StarFailsForEmpty", kStar, "", {}},
        RunCase{"ConditionWithElseAlwaysRuns",
                {"begin", "if action = elsewhere", "change a", "endif", "end"},
                "mouseclick",
                {"change a"}},
        RunCase{"ShortConditionNeverHolds",
                {"begin", "if action=a", "change a", "else", "change b", "endif", "end"},
                "a",
                {"change b"}},
        RunCase{"NestedIfs",
                {"begin", "if action = *click", "if action = head*", "change head", "else", "change other",
                 "endif", "change click", "endif", "end"},
                "armclick",
                {"change other", "change click"}},
        RunCase{"BlankLineHandsOverNothingHarmful", {"begin", "", "change a", "end"}, "x", {"", "change a"}},
        RunCase{"SingleActionScript", {"runsound  boing ", "change a"}, "x", {"runsound  boing "}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Parses an if statement directly, with no begin block around it.
TEST(ScriptExecute, IfResultIsTrueWhetherOrNotABranchRan) {
  const ScriptSource source = ScriptSource::FromLines({"if action = a", "change a", "endif"});
  Command ifNode;
  std::int32_t pos = 1;
  std::string context;
  ifNode.Parse(source, pos, context);
  RecordingTarget target;
  // The if node gives true whether or not a branch ran, and only the branch node reports false
  // when its condition fails; change a is therefore interpreted just once.
  EXPECT_EQ(ifNode.Execute(ActionVariables("a"), target), "true");
  EXPECT_EQ(ifNode.Execute(ActionVariables("b"), target), "true");
  EXPECT_EQ(ifNode.Children()[0]->Execute(ActionVariables("b"), target), "false");
  EXPECT_EQ(target.statements, Statements{"change a"});
}

TEST(ScriptExecute, NothingRunsBeforeParse) {
  ScriptState script;
  RecordingTarget target;
  script.Execute(ActionVariables("x"), target);
  EXPECT_TRUE(target.statements.empty());
}

TEST(ScriptExecute, AnActionMayRunTheSameScriptAgain) {
  ScriptState script;
  script.Parse(ScriptSource::FromLines(
      {"begin", "if action = outer", "mtp again", "endif", "change <currentstate>", "end"}));
  RecordingTarget target;
  // Runs the same script again from inside its own run, this time with an action that fails the
  // if.
  target.onInterpret = [&](std::string_view statement) {
    if (statement == "mtp again") script.Execute(ActionVariables("inner"), target);
  };
  script.Execute(ActionVariables("outer"), target);
  // The inner run interprets its change first, then the outer run resumes and interprets its own.
  EXPECT_EQ(target.statements, (Statements{"mtp again", "change <currentstate>", "change <currentstate>"}));
}

const std::vector<std::string> kChanging = {
    "begin", "if action = go", "mtp change", "change last", "endif", "change after", "end",
};

TEST(ScriptExecute, RunFinishesTheOldTreeWhenAnActionReparsesTheScript) {
  ScriptState script;
  script.Parse(ScriptSource::FromLines(kChanging));
  RecordingTarget target;
  target.onInterpret = [&](std::string_view statement) {
    if (statement == "mtp change") script.Parse(ScriptSource::FromLines({"change other"}));
  };
  script.Execute(ActionVariables("go"), target);
  // The run that started on the old tree finishes it, and the new tree is in place afterwards.
  EXPECT_EQ(target.statements, (Statements{"mtp change", "change last", "change after"}));
  EXPECT_EQ(testing::Dump(*script.RootCommand()), "action(change other)");
}

TEST(ScriptExecute, RunFinishesWhenAnActionReleasesTheScript) {
  auto script = std::make_shared<ScriptState>("s");
  script->Parse(ScriptSource::FromLines(kChanging));
  ScriptState* const running = script.get();
  RecordingTarget target;
  target.onInterpret = [&](std::string_view statement) {
    if (statement == "mtp change") script.reset();  // the last owner lets go mid-run
  };
  // Called through a raw pointer kept before the release; every statement of the old tree must
  // still be interpreted.
  running->Execute(ActionVariables("go"), target);
  EXPECT_EQ(script, nullptr);
  EXPECT_EQ(target.statements, (Statements{"mtp change", "change last", "change after"}));
}

}  // namespace
}  // namespace pimbrook
