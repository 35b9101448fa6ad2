/*
 * Checks that a room's pointer walk survives children whose scripts remove themselves, their
 * siblings or the whole screen partway through. SetUp writes three button kids and a hall room
 * that lists them, loads the room, hangs it under an ActingParent and turns it on. The
 * ActingParent records each message that reaches it and may run a callback. Each test clicks at
 * (10, 10) and then checks which objects were freed and which messages reached the top, in what
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "objects/game_object.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using namespace testing;

// Runs a callback on every message that reaches the top.
class ActingParent : public MessageTarget {
 public:
  void HandleMessage(const std::string& message, const std::shared_ptr<GameObject>&, bool, bool) override {
    messages.push_back(message);
    if (act) act(message);
  }
  std::vector<std::string> messages;
  std::function<void(const std::string&)> act;
};

// The script, named react, wraps the given lines in an "if action = *" block, and the default
// state points at it, so any action reaches those lines.
ObjectSpec Kid(const std::string& name, std::vector<std::string> actions) {
  std::vector<std::string> script = {"begin", "if action = *"};
  script.insert(script.end(), actions.begin(), actions.end());
  script.insert(script.end(), {"endif", "end"});
  return {"button", name, {{"default", "react"}}, {{"react", script}}};
}

class Reentrancy : public ::testing::Test {
 protected:
  void SetUp() override {
    // kid1 removes itself and then kid2 before changing state; kid2 removes kid1 again and says
    // hello; kid3 says leaving before removing itself.
    WriteObject(root, "r", Kid("kid1", {"mtp removeobj_kid1", "mtp removeobj_kid2", "change default"}));
    WriteObject(root, "r", Kid("kid2", {"mtp removeobj_kid1", "mtp hello"}));
    WriteObject(root, "r", Kid("kid3", {"mtp leaving", "mtp removeobj_kid3", "change default"}));
    WriteObject(
        root, "r",
        {"hall", "room", {{"default"}}, {}, {}, {}, {"\\r\\kid1.txt", "\\r\\kid2.txt", "\\r\\kid3.txt"}});
    world = std::make_unique<ObjectWorld>(root.Path().string());
    room = world->Load("\\r\\room.txt");
    ASSERT_NE(room, nullptr);
    // The parent is set before TurnOn, so the mtp lines in the kids' scripts have somewhere to go.
    room->SetParent(top);
    room->TurnOn();
  }
  void TearDown() override {
    // A test may already have released and reset the room, hence the check.
    if (room) room->Release(false);
    room.reset();
    world.reset();
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<ActingParent> top = std::make_shared<ActingParent>();
  std::shared_ptr<GameObject> room;
};

TEST_F(Reentrancy, AChildsScriptRemovesItselfAndItsSiblingDuringAPointerWalk) {
  std::weak_ptr<GameObject> kid1 = *room->Children().Find("kid1");
  std::weak_ptr<GameObject> kid2 = *room->Children().Find("kid2");
  room->UpdateGameObject(10, 10, "handmouseclick");
  EXPECT_TRUE(kid1.expired()) << "removed children are freed once the walk lets go of them";
  EXPECT_TRUE(kid2.expired());
  EXPECT_EQ(room->Children().Count(), 0u) << "kid3 removed itself too";
  // kid2 was removed before its turn but the walk still holds it: it runs,
  // and its messages still find the room.
  EXPECT_EQ(top->messages, (std::vector<std::string>{"removeobj_kid1", "hello", "leaving"}));
}

TEST_F(Reentrancy, AScriptThatReleasesItsWholeScreenFinishesSafely) {
  // The callback fires on kid3's "leaving", which comes before its own removeobj line, so the room
  // loses its last owner while that script is still running.
  top->act = [this](const std::string& message) {
    if (message != "leaving") return;
    room->TurnOff();
    room->Release(false);
    room.reset();  // the screen's last owner lets go while kid3's script runs
  };
  std::weak_ptr<GameObject> weakRoom = room;
  room->UpdateGameObject(10, 10, "handmouseclick");
  EXPECT_TRUE(weakRoom.expired());
}

}  // namespace
}  // namespace pimbrook
