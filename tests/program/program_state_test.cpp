/*
 * Exercises the global lists made by CreateProgramLists and freed by DropProgramLists. Before
 * creation every lookup gives null or false, and names match in any case. Setting
 * g_bReleasingGlobals hides every object. TearDown drops the lists and clears the flag because
 * both outlive a test.
 */
#include "program/program_state.h"

#include <gtest/gtest.h>

namespace pimbrook {
namespace {

class ProgramState : public ::testing::Test {
 protected:
  void TearDown() override {
    DropProgramLists();
    g_bReleasingGlobals = false;
  }
};

TEST_F(ProgramState, BeforeStartEveryLookUpFindsNothing) {
  EXPECT_EQ(g_colGlobalObjects, nullptr);
  EXPECT_FALSE(GlobalObjectExists("doctor"));
  EXPECT_EQ(FindGlobalObject("doctor"), nullptr);
  EXPECT_EQ(FindGlobalSound("doctor"), nullptr);
  EXPECT_EQ(FindGlobalScript("doctor"), nullptr);
  EXPECT_EQ(FindGlobalPicture("doctor"), nullptr);
}

TEST_F(ProgramState, GlobalObjectsAreFoundInAnyCaseExceptWhileReleasing) {
  CreateProgramLists();
  ASSERT_NE(g_colGlobalObjects, nullptr);
  // An entry added with a null value still counts as existing.
  ASSERT_TRUE(g_colGlobalObjects->Add("doctor", nullptr));
  EXPECT_TRUE(GlobalObjectExists("DOCTOR"));
  EXPECT_FALSE(GlobalObjectExists("nurse"));
  g_bReleasingGlobals = true;
  EXPECT_FALSE(GlobalObjectExists("doctor"));
  g_bReleasingGlobals = false;
  EXPECT_TRUE(GlobalObjectExists("doctor"));
  DropProgramLists();
  EXPECT_FALSE(GlobalObjectExists("doctor"));
  EXPECT_EQ(g_colAnimationTimers, nullptr);
}

}  // namespace
}  // namespace pimbrook
