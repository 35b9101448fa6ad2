#include <gtest/gtest.h>

#include "diagnostics/trace.h"
#include "objects/game_object.h"
#include "sound/dshow_obj.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using namespace testing;

// A talker whose "talk" state plays a 300 ms line over a looping two-frame
// animation; "quiet" plays nothing.
ObjectSpec Talker(const std::string& type, const std::string& name) {
  ObjectSpec spec;
  spec.type = type;
  spec.name = name;
  spec.states = {
      {"default", "nothing", "idle"}, {"talk", "nothing", "mouth", "hello"}, {"quiet", "nothing", "idle"}};
  spec.frames = {{"a"}, {"b"}};
  spec.animations = {{"idle", 100, true, {"a"}}, {"mouth", 50, true, {"a b"}}};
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
  talker->RunState("talk");
  ASSERT_EQ(talker->CurrentState(), "talk");
  EXPECT_EQ(talker->PlayingSound(), "hello");
  world->platform.timers.Advance(250);
  EXPECT_EQ(talker->CurrentState(), "talk") << "the sound is still playing";
  world->platform.timers.Advance(100);
  EXPECT_EQ(talker->CurrentState(), "default") << "the loop ended with the sound";
}

TEST_F(StateSound, OnlyTheDoctorTalksWhileOff) {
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
  EXPECT_EQ(talker->GetDShowObj()->GetPosition(), 0.0) << "stopped and back at the start";
}

class Recorder : public TraceSink {
 public:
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
  SetTraceSink(nullptr);
  const std::vector<std::string> expected = {"state talker default", "state talker talk", "sound play hello",
                                             "state talker quiet", "sound stop hello",
                                             "effect talker colGalaxy 5 5"};
  EXPECT_EQ(recorder.lines, expected);
}

}  // namespace
}  // namespace pimbrook
