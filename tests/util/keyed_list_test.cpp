/*
 * Checks KeyedList through its public calls. Entries keep insertion order. Find, IndexOf and
 * Remove ignore letter case. Add refuses a key already present in any case and keeps the first
 * value. Removal shifts later entries down. Snapshot returns copies of the values that a later
 * Clear does not touch.
 */
#include "util/keyed_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pimbrook {
namespace {

TEST(KeyedList, KeepsInsertionOrderAndFindsKeysIgnoringCase) {
  KeyedList<int> list;
  EXPECT_TRUE(list.Add("Tools", 1));
  EXPECT_TRUE(list.Add("cursors", 2));
  EXPECT_TRUE(list.Add("floor1hall1", 3));
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.KeyAt(0), "Tools");
  EXPECT_EQ(list.At(2), 3);
  ASSERT_NE(list.Find("TOOLS"), nullptr);
  EXPECT_EQ(*list.Find("TOOLS"), 1);
  EXPECT_EQ(list.IndexOf("Cursors"), 1u);
  EXPECT_EQ(list.Find("elevator"), nullptr);
}

TEST(KeyedList, RefusesASecondEntryUnderTheSameKeyInAnyCase) {
  KeyedList<int> list;
  EXPECT_TRUE(list.Add("doctor", 1));
  // A refused Add returns false and leaves the first value in place, as the count and Find below
  // confirm.
  EXPECT_FALSE(list.Add("DOCTOR", 2));
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(*list.Find("doctor"), 1);
  EXPECT_NE(DuplicateKeyMessage("DOCTOR").find("DOCTOR"), std::string::npos);
}

TEST(KeyedList, RemovingKeepsTheRestFindable) {
  KeyedList<std::unique_ptr<std::string>> list;  // move-only values work
  list.Add("a", std::make_unique<std::string>("A"));
  list.Add("b", std::make_unique<std::string>("B"));
  list.Add("c", std::make_unique<std::string>("C"));
  EXPECT_TRUE(list.Remove("B"));
  EXPECT_FALSE(list.Remove("b"));
  EXPECT_EQ(**list.Find("c"), "C");
  // With b removed, c moves from index 2 to index 1.
  EXPECT_EQ(list.IndexOf("c"), 1u);
  // The freed key can be added again, and it goes to the end rather than back to its old position.
  EXPECT_TRUE(list.Add("b", std::make_unique<std::string>("B2")));
  EXPECT_EQ(list.KeyAt(2), "b");
}

TEST(KeyedList, SnapshotIsUnaffectedByLaterChanges) {
  KeyedList<std::shared_ptr<int>> list;
  list.Add("one", std::make_shared<int>(1));
  list.Add("two", std::make_shared<int>(2));
  // The snapshot holds its own shared_ptrs, so both ints outlive the Clear below.
  auto snapshot = list.Snapshot();
  list.Clear();
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(*snapshot[1], 2);
}

}  // namespace
}  // namespace pimbrook
