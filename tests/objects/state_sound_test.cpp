/*
 * Checks how an object's states start, restart and stop its sound and animation under virtual
 * timers. SetUp writes a 300 ms tone as s/hello.wma and two objects built from the same Talker
 * spec: one of type "patient" and one of type "doctor". The tests drive them through TurnOn,
 * ProcessState and RunState and move time with world->platform.timers.Advance. A table test checks
 * the patient's way back from "better1-owww" under each difficulty. The last test captures trace
 * lines through a TraceSink.
 */
#include <gtest/gtest.h>

#include "diagnostics/trace.h"
#include "objects/game_object.h"
#include "program/settings.h"
#include "sound/dshow_obj.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/recording_parent.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using namespace testing;

// A talker whose "talk" state plays a 300 ms line over a looping two-frame
// animation; "quiet" plays nothing; "better1-owww" flinches for one frame.
ObjectSpec Talker(const std::string& type, const std::string& name) {
  ObjectSpec spec;
  spec.type = type;
  spec.name = name;
  // In each state row the third entry names the animation, and "talk" adds a fourth entry, the
  // sound "hello".
  spec.states = {{"default", "nothing", "idle"},
                 {"talk", "nothing", "mouth", "hello"},
                 {"quiet", "nothing", "idle"},
                 {"better1", "nothing", "idle"},
                 {"better1-owww", "nothing", "flinch"}};
  spec.frames = {{"a"}, {"b"}};
  // mouth loops frames a and b; flinch shows b once and does not loop.
  spec.animations = {{"idle", 100, true, {"a"}}, {"mouth", 50, true, {"a b"}}, {"flinch", 100, false, {"b"}}};
  // The content names the ".wav"; the ".wma" beside it is what plays.
  spec.soundFile = Lines({"hello", "\\s\\hello.wav", "nonloop", "nothing"});
  return spec;
}

class StateSound : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Write("s/hello.wma", ToneWav(300));
    WriteObject(root, "s", Talker("patient", "talker"));
    WriteObject(root, "s", Talker("doctor", "doctor"));
    world = std::make_unique<ObjectWorld>(root.Path().string());
    talker = world->Load("\\s\\talker.txt");
    doctor = world->Load("\\s\\doctor.txt");
    ASSERT_NE(talker, nullptr);
    ASSERT_NE(doctor, nullptr);
  }
  void TearDown() override {
    // Each object is turned off, released and reset in turn, and the world goes last.
    for (auto* object : {&talker, &doctor}) {
      (*object)->TurnOff();
      (*object)->Release(false);
      object->reset();
    }
    world.reset();
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<GameObject> talker, doctor;
};

TEST_F(StateSound, ALoopingRunEndsWhenItsSoundHasPlayed) {
  talker->TurnOn();
  // The state is talk's looping run, which ends when its sound does, not when its animation does.
  talker->RunState("talk");
  ASSERT_EQ(talker->CurrentState(), "talk");
  EXPECT_EQ(talker->PlayingSound(), "hello");
  // 250 ms into the 300 ms line, so the run is still going; the next 100 ms takes it to 350 ms,
  // past the end.
  world->platform.timers.Advance(250);
  EXPECT_EQ(talker->CurrentState(), "talk") << "the sound is still playing";
  world->platform.timers.Advance(100);
  EXPECT_EQ(talker->CurrentState(), "default") << "the loop ended with the sound";
}

TEST_F(StateSound, OnlyTheDoctorTalksWhileOff) {
  // Neither object has been turned on, so only the doctor starts its sound.
  talker->ProcessState("talk");
  doctor->ProcessState("talk");
  EXPECT_EQ(talker->PlayingSound(), "");
  EXPECT_EQ(doctor->PlayingSound(), "hello");
  ASSERT_NE(doctor->GetDShowObj(), nullptr);
  EXPECT_TRUE(doctor->GetDShowObj()->StillPlaying(0));
  EXPECT_EQ(doctor->CurrentAnimationState(), "") << "the doctor's animation waits until it is on";
}

TEST_F(StateSound, TurningOffStopsTheSoundAStateStarted) {
  talker->TurnOn();
  talker->ProcessState("talk");
  talker->TurnOff();
  world->platform.timers.Advance(1000);
  EXPECT_EQ(talker->CurrentState(), "talk") << "an off object keeps its state";
  // The off object's player has been stopped and rewound, so no time passes for it.
  EXPECT_EQ(talker->GetDShowObj()->GetPosition(), 0.0) << "stopped and back at the start";
}

TEST_F(StateSound, ChangingToTheCurrentStateRestartsItsSoundButNotItsAnimation) {
  talker->TurnOn();
  talker->ProcessState("talk");
  world->platform.timers.Advance(150);
  const auto player = talker->GetDShowObj();
  // 150 ms into the line, the player reports 0.15 seconds and the mouth loop shows frame b.
  ASSERT_DOUBLE_EQ(player->GetPosition(), 0.15);
  ASSERT_EQ(talker->CurrentFrames().front()->Name, "b");
  const auto timer = talker->TimerID;

  // Processing the state it is already in rewinds the player but leaves the animation and its
  // timer as they were.
  talker->ProcessState("talk");
  EXPECT_DOUBLE_EQ(player->GetPosition(), 0.0) << "the line starts again";
  EXPECT_TRUE(player->StillPlaying(0));
  EXPECT_EQ(talker->CurrentFrames().front()->Name, "b") << "the mouth goes on where it was";
  EXPECT_EQ(talker->TimerID, timer);
  // 200 ms into the restarted 300 ms line, so the timer is still the same one.
  world->platform.timers.Advance(200);
  EXPECT_EQ(talker->TimerID, timer) << "the restarted line is still playing";
}

// Running the state an object is in does nothing, except for the doctor, who
// saves the state to come back to and says its line again.
TEST_F(StateSound, RunningTheCurrentStateDoesNothingExceptForTheDoctor) {
  for (GameObject* object : {talker.get(), doctor.get()}) {
    object->TurnOn();
    object->ProcessState("talk");
  }
  // Each sound is now at 0.1 seconds, which is the talker's expected position after the RunState
  // below.
  world->platform.timers.Advance(100);
  const struct {
    GameObject* object;
    std::vector<std::string> returnStates;
    double soundPosition;
  } cases[] = {{talker.get(), {}, 0.1}, {doctor.get(), {"talk"}, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object->ObjectName);
    // "TALK" in capitals still counts as the current state "talk".
    c.object->RunState("TALK");
    EXPECT_EQ(c.object->CurrentState(), "talk");
    EXPECT_EQ(c.object->ReturnStates(), c.returnStates);
    EXPECT_DOUBLE_EQ(c.object->GetDShowObj()->GetPosition(), c.soundPosition);
  }
}

// How an object comes back from a one-frame "better1-owww" run started in
// "better1": a patient starts over unless the game is easy.
TEST(PatientReaction, TheWayBackFromOwwwDependsOnTheDifficulty) {
  const struct {
    const char* type;
    const char* difficulty;
    const char* stateAfter;
    std::vector<std::string> toParent;
  } cases[] = {
      {"patient", "normal", "default", {"toobj_doctor_runstate_startover"}},
      {"patient", "Hard", "default", {"toobj_doctor_runstate_startover"}},
      {"patient", "Easy", "better1", {"toobj_doctor_runstate_tryagain"}},
      {"button", "normal", "better1", {}},
      {"doctor", "normal", "better1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.difficulty);
    TempFolder root;
    WriteObject(root, "s", Talker(c.type, "kid"));
    ObjectWorld world(root.Path().string());
    auto parent = std::make_shared<RecordingParent>();
    auto kid = world.Load("\\s\\kid.txt");
    ASSERT_NE(kid, nullptr);
    kid->SetParent(parent);
    kid->TurnOn();
    kid->ProcessState("better1");
    // g_strDifficulty is global, so it is set only around RunState and put back to "normal" before
    // the next case or test.
    g_strDifficulty = c.difficulty;
    kid->RunState("better1-owww");
    g_strDifficulty = "normal";
    EXPECT_EQ(kid->CurrentState(), c.stateAfter);
    // Whichever way the object comes back, no return state is left saved.
    EXPECT_TRUE(kid->ReturnStates().empty());
    EXPECT_EQ(parent->messages, c.toParent);
    kid->TurnOff();
    kid->Release(false);
  }
}

class Recorder : public TraceSink {
 public:
  // The sink keeps every line and ignores the first argument.
  void Line(std::string_view, const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

TEST_F(StateSound, TheTraceShowsEachStateBeforeItsSound) {
  Recorder recorder;
  SetTraceSink(&recorder);
  talker->TurnOn();
  talker->ProcessState("talk");
  talker->ProcessState("quiet");
  talker->HandleMessage("specialeffect_sparkles", nullptr, false, false);
  // The sink is cleared before the local recorder is destroyed.
  SetTraceSink(nullptr);
  // "state talker default" comes from TurnOn. Each sound line follows the state that caused it,
  // and "quiet" stops hello after its own state line.
  const std::vector<std::string> expected = {"state talker default", "state talker talk",
                                             "sound play hello",     "state talker quiet",
                                             "sound stop hello",     "effect talker colGalaxy 5 5"};
  EXPECT_EQ(recorder.lines, expected);
}

}  // namespace
}  // namespace pimbrook
