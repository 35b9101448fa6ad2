/*
 * Tests the event log kept by TestingObject. Each test points g_strAppPath at a fresh temporary
 * folder, registers the "general" category against general.txt with a level threshold, logs
 * messages and reads the file back to see which lines were written.
 */
#include "diagnostics/testing_object.h"

#include <gtest/gtest.h>

#include "program/program_state.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using testing::TempFolder;

class EventLog : public ::testing::Test {
 protected:
  // g_strAppPath is set before any TestingObject exists, since the tests find general.txt in this
  // folder. TearDown clears it so later tests start without a path.
  void SetUp() override { g_strAppPath = root.Path().string(); }
  void TearDown() override { g_strAppPath.clear(); }
  TempFolder root;
};

TEST_F(EventLog, StartingEmptiesTheLogFile) {
  root.Write("general.txt", "from the last run\r\n");
  TestingObject log;
  ASSERT_TRUE(log.Initialize("general", "general.txt", nullptr, 10));
  EXPECT_EQ(root.Read("general.txt"), "");
}

TEST_F(EventLog, WritesOnlyMessagesAtOrBelowTheThreshold) {
  TestingObject log;
  ASSERT_TRUE(log.Initialize("general", "general.txt", nullptr, 10));
  log.LogEvent("important", 10, "General");
  // Category names match whatever their case. Level 20 is above the threshold of 10 and is
  // dropped, while -3 is at or below it and is kept.
  log.LogEvent("chatter", 20, "general");
  log.LogEvent("urgent", -3, "GENERAL");
  log.LogEvent("nobody listens", 1, "sound");  // unregistered: ignored
  EXPECT_EQ(root.Read("general.txt"), "important\r\nurgent\r\n");
  log.Release();
  EXPECT_EQ(root.Read("general.txt"), "important\r\nurgent\r\n");
}

TEST_F(EventLog, RefusesToRegisterACategoryTwice) {
  TestingObject log;
  ASSERT_TRUE(log.Initialize("general", "general.txt", nullptr, 10));
  log.LogEvent("kept", 1, "general");
  // A second Initialize of the same name in another case returns false and keeps the first
  // threshold of 10. So level 10 is still written and level 11 is not.
  EXPECT_FALSE(log.Initialize("GENERAL", "general.txt", nullptr, 99));
  log.LogEvent("also kept", 10, "general");
  log.LogEvent("still filtered", 11, "general");
  EXPECT_EQ(root.Read("general.txt"), "kept\r\nalso kept\r\n");
}

}  // namespace
}  // namespace pimbrook
