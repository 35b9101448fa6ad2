/*
 * Checks the guards against files that are not regular. A FIFO, a directory and a symlink to
 * /dev/zero, each under a .txt name, must be refused by both ReadRegularFile and
 * OpenRegularFileForWriting and stay as they were. A regular file and a missing one can be opened
 * for writing. The second test checks that WriteFileAtomically, given a folder in the target's
 * place, fills WriteProblem with the path and a plain reason and leaves no temporary.
 */
#include "util/regular_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"
#include "util/atomic_file.h"

namespace pimbrook {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// What stands where a file of the game's should be: every kind but a
// regular file is refused at once, for reading and for writing, and is
// left as it was.
TEST(RegularFiles, OnlyARegularFileIsReadOrWritten) {
  TempFolder root;
  const fs::path pipe = root.Path() / "pipe.txt";
  // A named pipe: a plain open of it for reading waits for a writer, so this case also shows that
  // the refusal comes without blocking.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(root.Path() / "folder.txt");
  // The link leads to a character device, so the check has to look at what the link points to, not
  // at the link.
  fs::create_symlink("/dev/zero", root.Path() / "device.txt");
  root.Write("file.txt", "old text");
  struct Case {
    const char* name;
    bool regular;
  };
  for (const Case& c : {Case{"pipe.txt", false}, Case{"folder.txt", false}, Case{"device.txt", false},
                        Case{"file.txt", true}, Case{"missing.txt", true}}) {
    SCOPED_TRACE(c.name);
    const fs::path path = root.Path() / c.name;
    std::string content, why;
    // Reading succeeds only for a regular file that exists; missing.txt fails here yet is accepted
    // for writing below.
    EXPECT_EQ(ReadRegularFile(path, content, &why), c.regular && fs::exists(path));
    const int fd = OpenRegularFileForWriting(path, why);
    EXPECT_EQ(fd >= 0, c.regular) << why;
    if (fd < 0) {
      EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
      continue;
    }
    EXPECT_TRUE(WriteAll(fd, "new"));
    ::close(fd);
    // The old text is longer than "new", so equality shows the file was truncated rather than
    // partly overwritten.
    EXPECT_EQ(root.Read(c.name), "new") << "written from its start, the old text gone";
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  // IsPipeOrDevice is true for the FIFO and for the device reached through the symlink, and false
  // for the folder and the regular file.
  EXPECT_TRUE(IsPipeOrDevice(pipe));
  EXPECT_TRUE(IsPipeOrDevice(root.Path() / "device.txt"));
  EXPECT_FALSE(IsPipeOrDevice(root.Path() / "folder.txt"));
  EXPECT_FALSE(IsPipeOrDevice(root.Path() / "file.txt"));
}

TEST(AtomicFile, SaysInPlainWordsWhyAFileCouldNotReplaceTheOld) {
  TempFolder root;
  fs::create_directory(root.Path() / "userdata.txt");
  WriteProblem problem;
  EXPECT_FALSE(WriteFileAtomically(
      root.Path() / "userdata.txt", [](std::ostream& out) { return static_cast<bool>(out << "x"); }, nullptr,
      &problem));
  EXPECT_EQ(problem.file, root.Path() / "userdata.txt");
  EXPECT_EQ(problem.reason, "a folder has the name userdata.txt");
  EXPECT_TRUE(fs::is_directory(root.Path() / "userdata.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root.Path()), fs::directory_iterator()), 1)
      << "no temporary file left";
}

}  // namespace
}  // namespace pimbrook
