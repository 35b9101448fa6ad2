/*
 * Checks the object tree and its mementos: adding and removing children, duplicate child names,
 * saving and loading state, reading object headers, and freeing global objects. SetUp writes four
 * object files that share the same data, states, animation and frames files. It loads the doctor
 * with LoadGlobal and the other three with Load. TearDown releases only room, ball and cat, and
 * just resets the doctor.
 */
#include <gtest/gtest.h>

#include "objects/game_object.h"
#include "program/program_state.h"
#include "program/text_stream.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using testing::Lines;
using testing::ObjectWorld;
using testing::TempFolder;

// Objects with states default, busy (a one-frame looping run) and other.
class Tree : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteObject("room", "hall");
    WriteObject("ball", "button");
    WriteObject("cat", "button");
    WriteObject("doctor", "doctor");
    world = std::make_unique<ObjectWorld>(root.Path().string());
    doctor = world->LoadGlobal("\\o\\doctor.txt");
    room = world->Load("\\o\\room.txt");
    ball = world->Load("\\o\\ball.txt");
    cat = world->Load("\\o\\cat.txt");
  }
  void TearDown() override {
    for (auto* object : {&room, &ball, &cat})
      if (*object) (*object)->Release(false);
    room.reset();
    ball.reset();
    cat.reset();
    doctor.reset();
    world.reset();
  }
  void WriteObject(const std::string& name, const std::string& type) {
    root.Write("o/" + name + ".txt",
               Lines({type, name, "0", "0", "0", "0", "<CurrentDirectory>\\data.txt", "nothing", "nothing"}));
    root.Write("o/data.txt", Lines({"<CurrentDirectory>\\states.txt", "<CurrentDirectory>\\anim.txt",
                                    "nothing", "nothing", "unused"}));
    root.Write("o/states.txt",
               Lines({"default", "nothing", "still", "nothing", "-", "-", "busy", "nothing", "spin",
                      "nothing", "-", "-", "other", "nothing", "still", "nothing", "-", "-"}));
    root.Write("o/anim.txt",
               Lines({"\\o\\p.bmp", "<CurrentDirectory>\\frames.txt", "still", "100", "loop", "nothing", "f",
                      "statedone", "spin", "100", "loop", "nothing", "f f2", "statedone"}));
    root.Write("o/frames.txt", Lines({"f", "nothing", "stable", "stable", "0", "0", "5", "5", "-", "f2",
                                      "nothing", "stable", "stable", "5", "0", "5", "5", "-"}));
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<GameObject> room, ball, cat, doctor;
};

TEST_F(Tree, TurningOnSetsEachChildsParentThenTurnsItOnInOrder) {
  // The room is still off, so these children stay off until TurnOn sets each one's parent and
  // turns it on.
  room->AddChildObject(ball);
  room->AddChildObject(cat);
  EXPECT_FALSE(ball->ObjectOn) << "added to an object that is off";
  EXPECT_EQ(ball->Parent(), nullptr) << "adding does not set the parent";
  room->TurnOn();
  EXPECT_TRUE(ball->ObjectOn);
  EXPECT_TRUE(cat->ObjectOn);
  EXPECT_EQ(ball->Parent(), room);
  // A second copy of ball, renamed so its name does not clash with the first.
  auto late = world->Load("\\o\\ball.txt");
  late->ObjectName = "late";
  room->AddChildObject(late);
  EXPECT_TRUE(late->ObjectOn) << "added to an object that is on";
  EXPECT_EQ(late->Parent(), nullptr) << "keeps whatever parent it had";
  // "LATE" finds "late": child names are matched without regard to case.
  room->RemoveChild("LATE");
  EXPECT_FALSE(late->ObjectOn) << "removing turns off but keeps the object";
  EXPECT_EQ(room->Children().Count(), 2u);
  late->Release(false);
}

TEST_F(Tree, ADuplicateChildNameKeepsTheFirstChild) {
  room->AddChildObject(ball);
  auto twin = world->Load("\\o\\cat.txt");
  // "BALL" matches "ball" in the same way, so the first child is kept and the twin is not added.
  twin->ObjectName = "BALL";
  room->AddChildObject(twin);
  ASSERT_EQ(room->Children().Count(), 1u);
  EXPECT_EQ(room->Children().At(0), ball);
  twin->Release(false);
}

TEST_F(Tree, AMementoTakenDuringARunRecordsTheStateToComeBackTo) {
  room->AddChildObject(ball);
  room->TurnOn();
  // While ball is in its busy run, the memento records default, the state the run returns to,
  // along with x and visibility.
  ball->RunState("busy");
  ASSERT_EQ(ball->CurrentState(), "busy");
  ball->xpos = -12;
  ball->Visible = false;
  GameObjectMemento memento;
  room->CreateMemento(memento);
  ASSERT_EQ(memento.m_ptrMementoChildren.Count(), 1u);
  // Find yields something that dereferences to a shared_ptr, hence the two stars.
  const GameObjectMemento& saved = **memento.m_ptrMementoChildren.Find("ball");
  EXPECT_EQ(saved.m_strCurrentState, "default");
  EXPECT_EQ(saved.m_nCurrentX, -12);
  EXPECT_FALSE(saved.m_bIsVisible);
}

TEST_F(Tree, LoadingAMementoAttachesANamedGlobalObjectWithoutTurningItOn) {
  GameObjectMemento memento;
  memento.m_strCurrentState = "other";
  memento.m_strObjectName = "room";
  auto child = std::make_shared<GameObjectMemento>();
  child->m_strCurrentState = "other";
  // "Doctor" matches the global doctor, and "ghost" matches no object.
  child->m_strObjectName = "Doctor";
  child->m_nCurrentX = 7;
  child->m_bIsVisible = false;
  memento.m_ptrMementoChildren.Add("Doctor", child);
  auto nobody = std::make_shared<GameObjectMemento>();
  nobody->m_strObjectName = "ghost";
  memento.m_ptrMementoChildren.Add("ghost", nobody);
  room->LoadMemento(memento);
  EXPECT_EQ(room->CurrentState(), "other");
  ASSERT_EQ(room->Children().Count(), 1u) << "a memento that matches nothing is skipped";
  EXPECT_EQ(room->Children().At(0), doctor);
  EXPECT_EQ(doctor->CurrentState(), "other");
  EXPECT_EQ(doctor->xpos, 7);
  EXPECT_FALSE(doctor->Visible);
  EXPECT_FALSE(doctor->ObjectOn);
  EXPECT_EQ(doctor->Parent(), nullptr);
}

TEST_F(Tree, AnObjectHeaderIsTheLineAfterItsBeginLine) {
  // GetObjHeader reads the begin line and returns the line after it, leaving "3" to be read next.
  const auto path = root.Write("saved.txt", Lines({"begin", "room", "3", "begin", "ball"}));
  auto saved = TextStream::Open(path, TextStream::ForReading);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(room->GetObjHeader(*saved), "room");
  EXPECT_EQ(saved->ReadLine(), "3") << "two lines taken, no more";
  EXPECT_EQ(room->GetObjHeader(*saved), "ball");
  EXPECT_TRUE(saved->AtEndOfStream());
}

TEST_F(Tree, TheFinalReleaseFreesGlobalObjectsAndTheirChildren) {
  doctor->AddChildObject(ball);
  std::weak_ptr<GameObject> weakBall = ball;
  // After this reset, the doctor's child list is ball's only owner, so weakBall shows whether the
  // doctor freed its children.
  ball.reset();
  doctor->Release(false);
  EXPECT_FALSE(doctor->IsReleased()) << "a global object survives an ordinary release";
  // The flag is set only around the final Release(true) and cleared straight after.
  g_bReleasingGlobals = true;
  doctor->Release(true);
  g_bReleasingGlobals = false;
  EXPECT_TRUE(doctor->IsReleased());
  EXPECT_TRUE(weakBall.expired());
}

}  // namespace
}  // namespace pimbrook
