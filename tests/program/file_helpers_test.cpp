/*
 * Tests the game-file helpers against a temporary folder set as the program folder through
 * g_strAppPath. Paths are that folder plus a backslash-separated tail such as \Info\Screens.TXT,
 * matched to files on disk in any case. A HeadlessPlatform records the message boxes the helpers
 * show. In these tests OpenGameFile's mode 1 reads, mode 2 writes from empty and mode 8 appends,
 * and its flag creates a missing file. The string helpers need no folder.
 */
#include "program/file_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "program/program_state.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

class FileHelpers : public ::testing::Test {
 protected:
  void SetUp() override { g_strAppPath = root.Path().string(); }
  // g_strAppPath is global, so it is cleared to keep later tests from seeing this folder.
  void TearDown() override { g_strAppPath.clear(); }

  std::string Full(const std::string& relative) { return g_strAppPath + relative; }

  TempFolder root;
  HeadlessPlatform platform;
};

TEST_F(FileHelpers, ReadsLinesWithoutTheirEndings) {
  root.Write("info/screens.txt", "intro\r\nfloor1hall1\nlast");
  // On disk the file is info/screens.txt in lower case, and the open still finds it. Both CR LF
  // and LF are stripped, and the last line needs no ending.
  auto stream = OpenGameFile(Full("\\Info\\Screens.TXT"), 1, false);
  ASSERT_NE(stream, nullptr);
  std::vector<std::string> lines;
  while (!stream->AtEndOfStream()) lines.push_back(stream->ReadLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"intro", "floor1hall1", "last"}));
  // LineNumber counts the lines read so far.
  EXPECT_EQ(stream->LineNumber(), 3);
  EXPECT_EQ(stream->ReadLine(), "") << "reading past the end gives nothing";
  EXPECT_TRUE(platform.dialogs.Calls().empty());
}

TEST_F(FileHelpers, AMissingFileForReadingShowsTheNotFoundBox) {
  const std::string path = Full("\\Info\\missing.txt");
  EXPECT_EQ(OpenGameFile(path, 1, false), nullptr);
  ASSERT_EQ(platform.dialogs.Calls().size(), 1u);
  EXPECT_EQ(platform.dialogs.Calls()[0].kind, RecordingDialogs::Kind::Message);
  EXPECT_EQ(platform.dialogs.Calls()[0].text, "File " + path + " not found");
  EXPECT_EQ(platform.dialogs.Calls()[0].title, "");
}

TEST_F(FileHelpers, WritingCreatesWithCrLfAndAppendingKeepsWhatWasThere) {
  {
    // Every WriteLine ends with CR LF, and the file is read back only after the block releases the
    // stream.
    auto stream = OpenGameFile(Full("\\GameRunning.txt"), 2, true);
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("On");
  }
  EXPECT_EQ(root.Read("GameRunning.txt"), "On\r\n");
  {
    auto stream = OpenGameFile(Full("\\GameRunning.txt"), 8, true);
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("Off");
    EXPECT_TRUE(stream->Close());
  }
  EXPECT_EQ(root.Read("GameRunning.txt"), "On\r\nOff\r\n");
  // Mode 2 without the create flag empties an existing file before writing.
  auto truncate = OpenGameFile(Full("\\GameRunning.txt"), 2, false);
  ASSERT_NE(truncate, nullptr);
  truncate->WriteLine("Off");
  truncate->Close();
  EXPECT_EQ(root.Read("GameRunning.txt"), "Off\r\n");
  EXPECT_TRUE(platform.dialogs.Calls().empty());
}

TEST_F(FileHelpers, AWriterReusesAFileWhoseNameDiffersInCase) {
  root.Write("Personalize.txt", "OFF\r\n");
  {
    // The writer reuses Personalize.txt rather than adding a second file, and the single directory
    // entry confirms this.
    auto stream = OpenGameFile(Full("\\personalize.txt"), 2, true);
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("ON");
  }
  EXPECT_EQ(root.Read("Personalize.txt"), "ON\r\n");
  EXPECT_FALSE(root.Exists("personalize.txt"));
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root.Path())) ++files;
  EXPECT_EQ(files, 1u);
}

TEST_F(FileHelpers, OpenedForReadingWithCreateMakesAnEmptyFile) {
  // Mode 1 with create makes the missing file empty, so the stream starts at its end.
  auto stream = OpenGameFile(Full("\\HelpSys.txt"), 1, true);
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(stream->AtEndOfStream());
  EXPECT_TRUE(root.Exists("HelpSys.txt"));
}

TEST_F(FileHelpers, DeletesReadOnlyFilesAndIgnoresMissingOnes) {
  const fs::path file = root.Write("userdata.txt", "x");
  ::chmod(file.c_str(), 0444);
  EXPECT_TRUE(FileExists(Full("\\USERDATA.TXT")));
  // The file was made read-only above, yet it is still deleted.
  DeleteFileIfExists(Full("\\UserData.txt"));
  EXPECT_FALSE(FileExists(Full("\\userdata.txt")));
  DeleteFileIfExists(Full("\\userdata.txt"));  // nothing to do
  EXPECT_FALSE(FileExists(Full("\\Info")));    // a folder is not a file
}

// Empty fields vanish at the ends and between repeated delimiters. Delimiters may be longer than
// one character.
TEST(SplitNonEmpty, DropsEmptyFields) {
  const struct {
    const char* text;
    const char* delimiter;
    std::vector<std::string> fields;
  } cases[] = {
      {"toscreen_tools_hideobj_pencil", "_", {"toscreen", "tools", "hideobj", "pencil"}},
      {"a__b", "_", {"a", "b"}},
      {"_a_", "_", {"a"}},
      {"", "_", {}},
      {"___", "_", {}},
      {"one two", " ", {"one", "two"}},
      {"aXXbXXc", "XX", {"a", "b", "c"}},
      {"aXb", "x", {"aXb"}},  // exact comparison
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitNonEmpty(c.text, c.delimiter), c.fields);
  }
}

TEST(PathTokens, ResolveAgainstTheFolder) {
  const struct {
    const char* folder;
    const char* path;
    const char* expected;
  } cases[] = {
      {"\\Info\\screens\\", "<CurrentDirectory>\\hall.txt", "\\Info\\screens\\hall.txt"},
      {"\\Info\\screens\\", "<PreviousDirectory>\\x.txt", "\\Info\\x.txt"},
      {"\\Info\\screens\\", "<GlobalDirectory>\\images\\a.bmp", "\\Info\\GlobalReferences\\images\\a.bmp"},
      {"\\Info\\screens\\", "images\\<GlobalDirectory>\\a.bmp", "\\Info\\GlobalReferences\\images\\a.bmp"},
      {"\\Info\\", "<PreviousDirectory>\\a.txt", "\\a.txt"},
      {"\\Info\\screens\\", "<currentdirectory>\\Hall.TXT", "\\Info\\screens\\Hall.TXT"},
      {"\\Info\\screens\\", "\\Info\\plain.txt", "\\Info\\plain.txt"},
      // The first token in the order of the table decides; only it is removed.
      {"\\A\\", "<GlobalDirectory>\\<CurrentDirectory>\\b.txt", "\\A\\<GlobalDirectory>\\b.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ResolveGlobalPath(c.folder, c.path), c.expected);
  }
}

TEST(PathTokens, FileFolderIsRelativeToTheProgramFolder) {
  g_strAppPath = "C:\\Game";
  // The program folder is removed from the front in any case and the file name is dropped, keeping
  // the leading and trailing backslashes. A path not under it gives "".
  EXPECT_EQ(GetFileFolder("C:\\Game\\Info\\screens\\hall.txt"), "\\Info\\screens\\");
  EXPECT_EQ(GetFileFolder("c:\\GAME\\Info\\a.txt"), "\\Info\\");
  EXPECT_EQ(GetFileFolder("hall.txt"), "");
  g_strAppPath = "/opt/pimbrook";
  EXPECT_EQ(GetFileFolder("/opt/pimbrook\\Info\\GlobalReferences\\doctor.txt"), "\\Info\\GlobalReferences\\");
  // This test is outside the fixture, so it clears the global itself.
  g_strAppPath.clear();
}

TEST(Names, ToolBaseNameAndWmaName) {
  // The words tool and cursor are removed in any case, whether at the start or the end.
  EXPECT_EQ(ToolBaseName("penciltool"), "pencil");
  EXPECT_EQ(ToolBaseName("handcursor"), "hand");
  EXPECT_EQ(ToolBaseName("ToolCursorX"), "X");
  EXPECT_EQ(ToolBaseName("bandage"), "bandage");
  EXPECT_EQ(ToWmaName("voice.wav"), "voice.wma");
  // Only the first .wav, matched in any case, becomes .wma.
  EXPECT_EQ(ToWmaName("Voice.WAV.wav"), "Voice.wma.wav");
  EXPECT_EQ(ToWmaName("voice.mp3"), "voice.mp3");
}

}  // namespace
}  // namespace pimbrook
