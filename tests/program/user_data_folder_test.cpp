// An installed copy: the program folder is only read, and everything the
// game writes lands in the user's data folder, which reads look at first.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "diagnostics/testing_object.h"
#include "logic/saved_game.h"
#include "platform/headless/headless_platform.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "tests/support/content_error_capture.h"
#include "tests/support/temp_folder.h"
#include "util/atomic_file.h"
#include "util/file_changes.h"
#include "util/paths.h"
#include "wizard/common/wizard_files.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Every file below a folder with its bytes.
std::map<std::string, std::string> Snapshot(const TempFolder& folder) {
  // Keys are paths relative to the folder, so two snapshots of one folder compare equal only when
  // no file was added, removed or changed.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
    if (entry.is_regular_file()) {
      const std::string relative = fs::relative(entry.path(), folder.Path()).string();
      files[relative] = folder.Read(relative);
    }
  return files;
}

// The program folder holds the shipped files and the data folder the user's copies, so each test
// can check which of the two a read or a write reaches.
class UserDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.Write("Info/screens.txt", "intro\r\n");
    program.Write("Info/GlobalReferences/images/person/doctor.bmp", "shipped doctor");
    program.Write("GameMode.txt", "Normal\r\n");
    // The user's copy is spelt "info/globalreferences/Images" while the program's is
    // "Info/GlobalReferences/images", so reads must match folders case-insensitively and writes
    // must reuse this spelling.
    data.Write("info/globalreferences/Images/person/doctor.bmp", "the child's doctor");
    data.Write("userdata.txt", "saved\r\n");
    // g_strAppPath points at the program folder, so every AppFilePath result below starts there,
    // and SetUserDataFolder maps paths under it onto the data folder.
    g_strAppPath = program.Path().string();
    SetUserDataFolder(program.Path(), data.Path());
    // Records every path the observer reports, so the change test can compare the whole set at
    // once.
    SetFileChangeObserver([this](const fs::path& path) { changed.insert(path); });
  }
  // Undoes all three settings, so later tests run with no data folder, no observer and an empty
  // app path.
  void TearDown() override {
    SetFileChangeObserver(nullptr);
    SetUserDataFolder({}, {});
    g_strAppPath.clear();
  }

  TempFolder program;
  TempFolder data;
  HeadlessPlatform platform;
  std::set<fs::path> changed;
};

// Each path uses its own letter case. DOCTOR.bmp is in both folders, so the user's copy must win.
// userdata.txt is only in the data folder, GameMode.txt only in the program folder, and
// HelpSys.txt is in neither.
TEST_F(UserDataFolderTest, ReadsTheUsersFileFirstAndTheProgramsOtherwise) {
  const struct {
    const char* path;
    const char* content;  // empty: found in neither folder
  } cases[] = {
      {"\\Info\\Screens.txt", "intro\r\n"},
      {"\\INFO\\GlobalReferences\\images\\person\\DOCTOR.bmp", "the child's doctor"},
      {"\\userdata.txt", "saved\r\n"},
      {"\\GameMode.txt", "Normal\r\n"},
      {"\\HelpSys.txt", ""},
  };
  for (const auto& c : cases) {
    // An empty content in the table turns into "must not exist".
    EXPECT_EQ(FileExists(AppFilePath(c.path)), *c.content != '\0') << c.path;
    // ResolvePath gives the file a read would open; for the missing HelpSys.txt the bytes read are
    // expected to be "".
    EXPECT_EQ(testing::ReadFileBytes(ResolvePath(AppFilePath(c.path))), c.content) << c.path;
  }
}

// Each case gives the path a write must reach. face.bmp goes into the data folder's existing
// "info/globalreferences/Images" spelling, and new folders such as screens/hall keep the spelling
// asked for. GameMode.txt, found only in the program folder, is still written to the data folder.
// Paths already in the data folder or elsewhere stay as given, and "..", which leaves the program
// folder, is not redirected.
TEST_F(UserDataFolderTest, WritesLandInTheUsersFolderInTheCaseItAlreadyHas) {
  const TempFolder elsewhere;
  const struct {
    std::string path;
    fs::path expected;
  } cases[] = {
      {AppFilePath("\\Info\\GlobalReferences\\images\\person\\face.bmp"),
       data.Path() / "info" / "globalreferences" / "Images" / "person" / "face.bmp"},
      {AppFilePath("\\screens\\hall\\new.txt"), data.Path() / "screens" / "hall" / "new.txt"},
      {AppFilePath("\\GameMode.txt"), data.Path() / "GameMode.txt"},
      {(data.Path() / "userdata.txt").string(), data.Path() / "userdata.txt"},
      {(elsewhere.Path() / "shot.png").string(), elsewhere.Path() / "shot.png"},
      {AppFilePath("\\..\\outside.txt"), program.Path().parent_path() / "outside.txt"},
  };
  for (const auto& c : cases) {
    const fs::path target = ResolvePathForWriting(c.path);
    // lexically_normal drops the "..", so the last case compares equal to the program folder's
    // parent.
    EXPECT_EQ(target.lexically_normal(), c.expected) << c.path;
    // ResolvePathForWriting must also make the target's folder, for example screens/hall, which
    // neither folder had.
    EXPECT_TRUE(fs::is_directory(target.parent_path())) << "its folder is made: " << c.path;
  }
}

// Every writer the game uses runs here: opening for writing, appending and creating, a wizard
// bitmap, deletes and a log. Afterwards the program folder's snapshot must be unchanged byte for
// byte.
TEST_F(UserDataFolderTest, NoWriterChangesTheProgramFolder) {
  const auto before = Snapshot(program);
  {
    auto mode = OpenGameFile(AppFilePath("\\GameMode.txt"), TextStream::ForWriting, true);
    ASSERT_NE(mode, nullptr);
    mode->WriteLine("Safe");
    auto screens = OpenGameFile(AppFilePath("\\Info\\screens.txt"), TextStream::ForAppending, true);
    ASSERT_NE(screens, nullptr);
    screens->WriteLine("hall");
    // DialogMode.txt exists nowhere; with the last argument true it is expected to be made, empty,
    // in the data folder (checked further down).
    auto created = OpenGameFile(AppFilePath("\\DialogMode.txt"), TextStream::ForReading, true);
    EXPECT_NE(created, nullptr) << "a file made for reading is read from where it was made";
  }
  EXPECT_TRUE(WriteWizardBitmap(kFaceBitmap, Bitmap(2, 2, MakeColor(1, 2, 3))));
  DeleteFileIfExists(AppFilePath("\\userdata.txt"));
  // screens.txt has a user copy only because of the append above, so the delete removes that copy.
  // The last check shows that reads then fall back to the program's file.
  DeleteFileIfExists(AppFilePath("\\Info\\screens.txt"));  // only the user's copy
  // The log is expected to appear as general.txt in the data folder, not the program folder.
  TestingObject log;
  EXPECT_TRUE(log.Initialize("general", "general.txt", nullptr, 10));
  log.Release();

  EXPECT_EQ(Snapshot(program), before);
  EXPECT_EQ(data.Read("GameMode.txt"), "Safe\r\n");
  EXPECT_FALSE(data.Exists("userdata.txt"));
  EXPECT_FALSE(data.Exists("info/screens.txt"));
  EXPECT_EQ(data.Read("DialogMode.txt"), "");
  EXPECT_TRUE(data.Exists("info/globalreferences/Images/person/face.bmp"));
  EXPECT_TRUE(data.Exists("general.txt"));
  // What one child's game reads back is what it wrote.
  EXPECT_EQ(ResolvePath(AppFilePath("\\gamemode.txt")), data.Path() / "GameMode.txt");
  EXPECT_EQ(ResolvePath(AppFilePath("\\Info\\screens.txt")), program.Path() / "Info" / "screens.txt");
}

// Appending to a file that only the program folder has first copies its bytes into the data
// folder, so "intro\r\n" comes before the appended "hall\r\n".
TEST_F(UserDataFolderTest, AppendingStartsFromTheProgramsCopy) {
  {
    auto screens = OpenGameFile(AppFilePath("\\Info\\screens.txt"), TextStream::ForAppending, true);
    ASSERT_NE(screens, nullptr);
    screens->WriteLine("hall");
  }
  EXPECT_EQ(data.Read("info/screens.txt"), "intro\r\nhall\r\n") << "in the case the folder already has";
  EXPECT_EQ(program.Read("Info/screens.txt"), "intro\r\n");
}

// The damaged read moves userdata.txt aside, so both it and userdata.damaged.txt are reported. The
// unfinished writer reports nothing, and the atomic write reports HelpSys.txt. Deleting the
// damaged copy reports it again, and deleting a missing file reports nothing.
TEST_F(UserDataFolderTest, EveryFinishedChangeIsNotedWithTheFileItChanged) {
  data.Write("userdata.txt", "not a saved game");
  testing::ContentErrorCapture errors;
  MementoList mementos;
  EXPECT_EQ(ReadSavedGame("\\userdata.txt", mementos), SavedGameRead::Damaged);
  EXPECT_TRUE(data.Exists("userdata.damaged.txt"));
  {
    // Destroyed at the end of the scope without finishing, so it must not be reported as a change.
    AtomicFileWriter unfinished(AppFilePath("\\HelpSys.txt"));
    unfinished.Stream() << "dropped before its rename";
  }
  EXPECT_TRUE(WriteFileAtomically(AppFilePath("\\HelpSys.txt"), [](std::ostream& out) {
    out << "flags";
    return true;
  }));
  DeleteFileIfExists(AppFilePath("\\userdata.damaged.txt"));
  DeleteFileIfExists(AppFilePath("\\nothing-here.txt"));

  // Because changed is a set, the damaged copy, reported once when made and once when deleted,
  // appears only once.
  EXPECT_EQ(changed, (std::set<fs::path>{data.Path() / "userdata.txt", data.Path() / "userdata.damaged.txt",
                                         data.Path() / "HelpSys.txt"}));
}

// With no data folder, reads and writes both resolve inside the program folder to the existing
// "Info/Screens.txt" spelling. A path under a new folder keeps its spelling, but the folder is not
// made.
TEST(UserDataFolderOff, EverythingIsReadAndWrittenInTheProgramFolder) {
  TempFolder program;
  program.Write("Info/Screens.txt", "intro\r\n");
  SetUserDataFolder(program.Path(), {});
  EXPECT_TRUE(UserDataFolder().empty());
  const std::string path = program.Path().string() + "\\info\\screens.TXT";
  EXPECT_EQ(ResolvePath(path), program.Path() / "Info" / "Screens.txt");
  EXPECT_EQ(ResolvePathForWriting(path), program.Path() / "Info" / "Screens.txt");
  EXPECT_EQ(ResolvePathForWriting(program.Path().string() + "\\New\\x.txt"),
            program.Path() / "New" / "x.txt");
  EXPECT_FALSE(fs::exists(program.Path() / "New")) << "no folder is made for a portable copy";
}

}  // namespace
}  // namespace pimbrook
