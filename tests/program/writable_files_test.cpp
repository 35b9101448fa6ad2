/*
 * Tests how the user data folder path comes from XDG_DATA_HOME and HOME, how a folder is judged
 * writable by really making a file in it, and how ChooseWritableFolder picks between the program
 * folder and the user's data folder. ScopedEnvironment sets the variables ChooseWritableFolder is
 * given for one scope, and the fixture clears the chosen data folder after each test. An empty
 * string from ChooseWritableFolder means success; otherwise it is the message to show.
 */
#include "program/writable_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/temp_folder.h"
#include "util/paths.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Not even root can make a file here.
const fs::path kUnwritable = "/proc";

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  // Keeps the old value before overwriting it; old_ stays empty when the variable was unset.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was unset before the test is unset again, not left set to an empty string.
  ~ScopedEnvironment() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

// An absolute XDG_DATA_HOME gets "pimbrook" appended. An empty or relative one falls back to
// HOME/.local/share/pimbrook, and with both empty the result is an empty path.
TEST(WritableFiles, TheUsersDataFolderFollowsTheBaseDirectoryRules) {
  const struct {
    std::string xdgDataHome, home;
    fs::path expected;
  } cases[] = {
      {"/srv/kids/data", "/home/ada", "/srv/kids/data/pimbrook"},
      {"", "/home/ada", "/home/ada/.local/share/pimbrook"},
      {"relative/data", "/home/ada", "/home/ada/.local/share/pimbrook"},
      {"", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UserDataFolderFor(c.xdgDataHome, c.home), c.expected) << c.xdgDataHome << " " << c.home;
}

// The check must tidy up after itself, and a folder that does not exist counts as unwritable.
TEST(WritableFiles, AFolderIsWritableWhenAFileCanReallyBeMadeThere) {
  TempFolder folder;
  EXPECT_TRUE(FolderIsWritable(folder.Path()));
  EXPECT_TRUE(fs::is_empty(folder.Path())) << "the test file is removed again";
  EXPECT_FALSE(FolderIsWritable(kUnwritable));
  EXPECT_FALSE(FolderIsWritable(folder.Path() / "missing"));
}

class ChooseWritableFolderTest : public ::testing::Test {
 protected:
  void TearDown() override { SetUserDataFolder({}, {}); }
  TempFolder home;
};

TEST_F(ChooseWritableFolderTest, AWritableProgramFolderKeepsItsFiles) {
  ScopedEnvironment data("XDG_DATA_HOME", (home.Path() / "data").string());
  TempFolder program;
  // The program folder is writable, so no data folder is set or made, even though XDG_DATA_HOME
  // names one.
  EXPECT_EQ(ChooseWritableFolder(program.Path()), "");
  EXPECT_TRUE(UserDataFolder().empty());
  EXPECT_FALSE(fs::exists(home.Path() / "data")) << "a portable copy makes no data folder";
}

TEST_F(ChooseWritableFolderTest, AReadOnlyProgramFolderWritesToTheUsersDataFolder) {
  const struct {
    std::string xdgDataHome;
    fs::path expected;
  } cases[] = {
      {(home.Path() / "data").string(), home.Path() / "data" / "pimbrook"},
      {"", home.Path() / ".local" / "share" / "pimbrook"},
  };
  ScopedEnvironment homeVariable("HOME", home.Path().string());
  for (const auto& c : cases) {
    ScopedEnvironment data("XDG_DATA_HOME", c.xdgDataHome);
    // /proc cannot be written, so the data folder is chosen, made and set, for both an explicit
    // and an empty XDG_DATA_HOME.
    EXPECT_EQ(ChooseWritableFolder(kUnwritable), "");
    EXPECT_EQ(UserDataFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST_F(ChooseWritableFolderTest, NoWritableFolderAnywhereIsOneMessageNamingBoth) {
  // Putting XDG_DATA_HOME under /proc makes both candidates unwritable. The one message must then
  // name both paths, and no data folder is set.
  ScopedEnvironment data("XDG_DATA_HOME", "/proc/nowhere");
  const std::string message = ChooseWritableFolder(kUnwritable);
  EXPECT_NE(message.find("cannot save"), std::string::npos) << message;
  EXPECT_NE(message.find("program folder /proc "), std::string::npos) << message;
  EXPECT_NE(message.find("/proc/nowhere/pimbrook"), std::string::npos) << message;
  EXPECT_TRUE(UserDataFolder().empty());
}

}  // namespace
}  // namespace pimbrook
