// Hostile input: random bytes and random keyword soup must parse and run
// without crashing or hanging (the sanitizer build watches memory).

#include <gtest/gtest.h>

#include <random>

#include "program/text_stream.h"
#include "scripting/script_state.h"
#include "tests/scripting/script_test_util.h"

namespace pimbrook {
namespace {

using testing::ContentErrorCapture;

class CountingTarget : public ScriptTarget {
 public:
  void Interpret(std::string_view, bool, bool) override { ++count; }
  long count = 0;
};

struct TreeShape {
  std::size_t nodes = 0;
  int depth = 0;
};

TreeShape Shape(const Command& command) {
  // An explicit stack: the shape of a tree must not depend on the tree being shallow.
  TreeShape shape;
  std::vector<std::pair<const Command*, int>> pending{{&command, 1}};
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    ++shape.nodes;
    shape.depth = std::max(shape.depth, depth);
    for (const auto& child : node->Children()) pending.emplace_back(child.get(), depth + 1);
  }
  return shape;
}

// Parses and runs lines, checking what must hold for any input.
void ParseAndRun(const std::vector<std::string>& lines) {
  const ScriptSource source = ScriptSource::FromLines(lines, "fuzz.txt");
  Command root;
  std::int32_t pos = 1;
  std::string context;
  root.Parse(source, pos, context);
  ASSERT_EQ(context, "");
  ASSERT_GE(pos, 1);
  ASSERT_LE(pos, source.Count() + 1);
  const TreeShape shape = Shape(root);
  // An if and its first branch share a line; nothing else does.
  ASSERT_LE(shape.nodes, 2 * lines.size() + 1);
  ASSERT_LE(shape.depth, 2 * Command::kMaxDepth + 2);

  ScriptState script;
  script.Parse(source);
  CountingTarget target;
  for (const char* action : {"mouseclick", "", "nothing", "headhandmouseclicknot"})
    script.Execute(ActionVariables(action), target);
  ASSERT_LE(target.count, 4 * static_cast<long>(shape.nodes));
}

TEST(ScriptFuzz, RandomBytes) {
  ContentErrorCapture quiet;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 400);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(static_cast<std::size_t>(length(random)), '\0');
    for (char& c : bytes) c = static_cast<char>(byte(random));
    ParseAndRun(SplitTextLines(bytes));
    if (HasFatalFailure()) FAIL() << "round " << round;
  }
}

TEST(ScriptFuzz, RandomKeywordSoup) {
  ContentErrorCapture quiet;
  const std::vector<std::string> vocabulary = {
      "begin",
      "Begin",
      "end",
      "END",
      "if action = mouseclick",
      "if action = *",
      "If action = x",
      "elseif action = head*",
      "ElseIf action",
      "else",
      "endif",
      "EndIf",
      "if action = endgame",
      "if action = elsewhere",
      "mtp toobj_sender_go",
      "change <incrementstate>",
      "runsound boing",
      "",
      "   ",
      "begin end",
      "subscript x",
      "bool",
      "boolif1",
      "if",
      "if  ",
      "\tbegin",
      "begin\t",
  };
  std::mt19937 random(77);
  std::uniform_int_distribution<std::size_t> word(0, vocabulary.size() - 1);
  std::uniform_int_distribution<int> length(0, 60);
  std::uniform_int_distribution<int> coin(0, 9);
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines(static_cast<std::size_t>(length(random)));
    for (std::string& line : lines) {
      line = vocabulary[word(random)];
      if (coin(random) == 0) line += " " + vocabulary[word(random)];  // keywords inside other lines
    }
    ParseAndRun(lines);
    if (HasFatalFailure()) FAIL() << "round " << round;
  }
}

TEST(ScriptFuzz, DeepAndLongInputStaysBounded) {
  ContentErrorCapture quiet;
  const std::size_t n = 20000;
  ParseAndRun(std::vector<std::string>(n, "begin"));
  ParseAndRun(std::vector<std::string>(n, "if action = a"));
  std::vector<std::string> branches{"begin", "if action = a"};
  branches.insert(branches.end(), n, "elseif action = a");
  ParseAndRun(branches);
  std::vector<std::string> alternating;
  for (std::size_t i = 0; i < n; ++i) alternating.push_back(i % 2 ? "if action = x" : "begin");
  ParseAndRun(alternating);
  ParseAndRun({"begin", std::string(1 << 20, 'e') + "nd"});
}

}  // namespace
}  // namespace pimbrook
