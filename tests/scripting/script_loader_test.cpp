/*
 * Checks how script files are read and run. ReadScriptFile replaces each "subscript" line with the
 * lines of the file it names, and LoadScriptState turns the result into a named state that can be
 * executed. A resolver passed by each test maps the path written after "subscript" to a real file.
 * The fixture points g_strAppPath at a temporary folder and restores it afterwards. The headless
 * platform records dialog boxes, and ContentErrorCapture collects the "file:line: message"
 * reports, so each test can check both.
 */
#include "scripting/script_loader.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_platform.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "scripting/string_functions.h"
#include "tests/scripting/script_test_util.h"
#include "tests/support/temp_folder.h"
#include "util/paths.h"

namespace pimbrook {
namespace {

using testing::ContentErrorCapture;
using testing::RecordingTarget;

class ScriptLoader : public ::testing::Test {
 protected:
  // g_strAppPath is global, so the constructor saves the value and the destructor puts it back, so
  // later tests see the old path.
  ScriptLoader() : savedAppPath_(g_strAppPath) { g_strAppPath = folder.Path().string(); }
  ~ScriptLoader() override { g_strAppPath = savedAppPath_; }

  // Keeps only the text of each line and drops where it came from, so the expected results can be
  // written as plain strings.
  std::vector<std::string> Texts(const ScriptSource& source) const {
    std::vector<std::string> texts;
    for (const ScriptLine& line : source.lines) texts.push_back(line.text);
    return texts;
  }

  // How the global script list expands its paths.
  static std::string GlobalResolver(std::string_view written) {
    // The folder of the written path goes in as the base that relative parts are resolved against.
    return ResolveGlobalPath(GetFileFolder(written), written);
  }

  testing::TempFolder folder;
  HeadlessPlatform platform;
  ContentErrorCapture errors;

 private:
  std::string savedAppPath_;
};

TEST_F(ScriptLoader, IncludedLinesTakeThePlaceOfTheSubscriptLine) {
  // The included file ends its lines with "\r\n" and itself holds a "subscript" line, which the
  // first expectation shows is kept as text.
  folder.Write("Info/GlobalReferences/scripts/common.txt",
               "change shared\r\nsubscript \\Info\\deeper.txt\r\n");
  folder.Write("Info/scripts/nurse.txt",
               "begin\r\nchange own\r\n  SubScript <GlobalDirectory>\\Scripts\\COMMON.txt\r\nend\r\n");
  const std::string path = AppFilePath("\\Info\\scripts\\nurse.txt");

  const ScriptSource source = ReadScriptFile(path, GlobalResolver);
  // Included lines are not searched again: their "subscript" line is an action.
  EXPECT_EQ(Texts(source), (std::vector<std::string>{"begin", "change own", "change shared",
                                                     "subscript \\Info\\deeper.txt", "end"}));

  // Goes through the same reading and resolver, then names the state; the name given here is what
  // Name() returns.
  const auto script = LoadScriptState("Idle", path, GlobalResolver);
  EXPECT_EQ(script->Name(), "Idle");
  RecordingTarget target;
  // The action "nothing" still runs every statement, because the block has no if; they reach the
  // target in file order, spliced lines included.
  script->Execute(ActionVariables("nothing"), target);
  EXPECT_EQ(target.statements,
            (std::vector<std::string>{"change own", "change shared", "subscript \\Info\\deeper.txt"}));
  // A clean load shows no box and reports no problem.
  EXPECT_TRUE(platform.dialogs.Calls().empty());
  EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(ScriptLoader, ResolverExpandsTheSecondWord) {
  folder.Write("Objects/nurse/wave.txt", "change wave\n");
  folder.Write("Objects/nurse/main.txt",
               "begin\nsubscript <CurrentDirectory>\\<objectname>.txt ignored\nend\n");
  std::vector<std::string> asked;
  const ScriptSource source =
      ReadScriptFile(AppFilePath("\\Objects\\nurse\\main.txt"), [&](std::string_view written) {
        asked.emplace_back(written);
        // The <objectname> token is replaced here, inside the resolver, and not by the loader.
        return ResolveGlobalPath("\\Objects\\nurse\\", SF_replace(written, "<objectname>", "wave"));
      });
  EXPECT_EQ(asked, std::vector<std::string>{"<CurrentDirectory>\\<objectname>.txt"});
  EXPECT_EQ(Texts(source), (std::vector<std::string>{"begin", "change wave", "end"}));
}

TEST_F(ScriptLoader, ProblemsAreReportedAtTheFileAndLineTheyAreIn) {
  folder.Write("Info/part.txt", "change a\n\nchange b\n");
  folder.Write("Info/main.txt", "begin\nsubscript\nsubscript \\Info\\part.txt\nchange c\n");
  const std::string main = AppFilePath("\\Info\\main.txt");
  const std::string part = AppFilePath("\\Info\\part.txt");
  // Reported with "/", as every tool writes paths.
  const std::string shownMain = ToSlashes(main);
  const std::string shownPart = ToSlashes(part);

  const auto script = LoadScriptState("s", main, GlobalResolver);
  EXPECT_EQ(errors.Lines(), (std::vector<std::string>{
                                shownMain + ":2: \"subscript\" line names no file; it is left out",
                                shownPart + ":2: blank line where a statement is expected; it does nothing",
                                shownMain + ":1: the script ends before the \"end\" of this block",
                            }));
  RecordingTarget target;
  script->Execute(ActionVariables("x"), target);
  // The blank line from part.txt still reaches the target as an empty statement, between the two
  // statements that surround it.
  EXPECT_EQ(target.statements, (std::vector<std::string>{"change a", "", "change b", "change c"}));
}

TEST_F(ScriptLoader, MissingIncludeShowsTheBoxAndTheRestLoads) {
  folder.Write("Info/main.txt", "begin\nsubscript \\Info\\gone.txt\nchange a\nend\n");
  const ScriptSource source = ReadScriptFile(AppFilePath("\\Info\\main.txt"), GlobalResolver);
  EXPECT_EQ(Texts(source), (std::vector<std::string>{"begin", "change a", "end"}));
  ASSERT_EQ(platform.dialogs.Calls().size(), 1u);
  // The box shows the path with backslashes, as resolved, while content reports use slashes.
  EXPECT_EQ(platform.dialogs.Calls()[0].text, "File " + AppFilePath("\\Info\\gone.txt") + " not found");
}

TEST_F(ScriptLoader, MissingOrEmptyScriptRunsNothing) {
  folder.Write("Info/empty.txt", "");
  RecordingTarget target;
  const auto missing = LoadScriptState("a", AppFilePath("\\Info\\gone.txt"), GlobalResolver);
  const auto empty = LoadScriptState("b", AppFilePath("\\Info\\empty.txt"), GlobalResolver);
  missing->Execute(ActionVariables("x"), target);
  empty->Execute(ActionVariables("x"), target);
  EXPECT_TRUE(target.statements.empty());
  // Only the missing file opens a box. Its report uses the relative path, while the empty file is
  // reported by its full path with slashes.
  EXPECT_EQ(platform.dialogs.Calls().size(), 1u);
  EXPECT_EQ(errors.Lines(), (std::vector<std::string>{"Info/gone.txt: file not found",
                                                      ToSlashes(AppFilePath("\\Info\\empty.txt")) +
                                                          ": the script has no lines; it does nothing"}));
}

}  // namespace
}  // namespace pimbrook
