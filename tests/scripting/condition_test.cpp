#include "scripting/condition.h"

#include <gtest/gtest.h>

namespace pimbrook {
namespace {

struct PatternCase {
  const char* value;
  const char* pattern;
  bool matches;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
  *os << "'" << c.value << "' against '" << c.pattern << "'";
}

class PatternMatchesCases : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternMatchesCases, Matches) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(PatternMatches(c.value, c.pattern), c.matches)
      << "'" << c.value << "' against '" << c.pattern << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PatternMatchesCases,
    ::testing::Values(
        // Without a star: equal, letter case ignored.
        PatternCase{"headhandmouseclick", "HeadHandMouseClick", true},
        PatternCase{"headhandmouseclick", "headhandmouseclic", false}, PatternCase{"", "x", false},
        // A leading star: the first occurrence must end the value.
        PatternCase{"headhandmouseclick", "*handmouseclick", true},
        PatternCase{"handmouseclicknot", "*handmouseclick", false}, PatternCase{"abcabc", "*abc", false},
        PatternCase{"xabc", "*ABC", true}, PatternCase{"abc", "*abc", true},
        // A star elsewhere: the first occurrence must begin the value.
        PatternCase{"headhandmouseclick", "head*", true},
        PatternCase{"handmouseclicknot", "handmouseclick*", true}, PatternCase{"abcabc", "abc*", true},
        PatternCase{"xabc", "abc*", false}, PatternCase{"mouseclickhere", "mouse*click", true},
        PatternCase{"mousehereclick", "mouse*click", false},
        // Only the first star is special.
        PatternCase{"a*b", "*a*b", true}, PatternCase{"ab", "*a*b", false},
        // A star alone: any value that is not empty.
        PatternCase{"nothing", "*", true}, PatternCase{"", "*", false}, PatternCase{"", "a*", false}));

struct ConditionCase {
  const char* condition;
  const char* action;
  bool holds;
};

void PrintTo(const ConditionCase& c, std::ostream* os) {
  *os << "'" << c.condition << "' with '" << c.action << "'";
}

class ConditionHoldsCases : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionHoldsCases, Holds) {
  const ConditionCase& c = GetParam();
  EXPECT_EQ(ConditionHolds(c.condition, ActionVariables(c.action)), c.holds) << c.condition;
}

INSTANTIATE_TEST_SUITE_P(Table, ConditionHoldsCases,
                         ::testing::Values(
                             // The operator word is never looked at; blanks around words do not count.
                             ConditionCase{" action = mouseclick", "mouseclick", true},
                             ConditionCase{" action is mouseclick", "mouseclick", true},
                             ConditionCase{"   action  !=  mouseclick extra", "MouseClick", true},
                             ConditionCase{" ACTION = mouseclick", "mouseclick", true},
                             ConditionCase{" action = mouseclick", "mouseover", false},
                             // Fewer than three words, or another variable: never holds.
                             ConditionCase{" action = ", "", false},
                             ConditionCase{" action=mouseclick", "mouseclick", false},
                             ConditionCase{"", "", false}, ConditionCase{" state = *", "mouseclick", false}));

TEST(ActionVariables, HoldOneStringVariableNamedAction) {
  const VariableList variables = ActionVariables("handmouseclick");
  ASSERT_EQ(variables.Count(), 1u);
  const Variable* action = variables.Find("Action");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->m_strName, "action");
  EXPECT_EQ(action->m_strType, "string");
  EXPECT_EQ(action->m_pValue, "handmouseclick");
}

}  // namespace
}  // namespace pimbrook
