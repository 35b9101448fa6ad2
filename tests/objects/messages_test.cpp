/*
 * Sends messages and statements into a loaded object tree and checks where they land. The screen's
 * parent is a RecordingParent, which logs every message passed up past the top. A doctor is loaded
 * as a global object outside the tree, so toobj can fall back to it. The tests cover hiding and
 * showing by type, delivery by name and type, removal, the random goodjob state, where special
 * effects start, tokens in Interpret statements, and point systems. Tests that load extra objects
 * release them themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/game_object.h"
#include "objects/object_types.h"
#include "platform/deterministic/seeded_random.h"
#include "platform/services.h"
#include "program/program_state.h"
#include "sound/dshow_obj.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/recording_parent.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using namespace testing;

// A screen "top" holding a dialog "topdialog" and a button "mid", which
// holds a dialog "middialog", a lamp and a button "leaf". The screen's
// parent records what reaches the top.
class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every object gets the same states, so a state change can be checked on any of them.
    const std::vector<StateSpec> states = {{"default"}, {"wave"},      {"wave-highlight"}, {"better1"},
                                           {"better2"}, {"greatjob1"}, {"greatjob2"},      {"greatjob3"}};
    WriteObject(root, "o", {"dialog", "topdialog", states});
    WriteObject(root, "o", {"dialog", "middialog", states});
    WriteObject(root, "o", {"button", "lamp", states});
    WriteObject(root, "o", {"button", "leaf", states});
    WriteObject(root, "o", {"doctor", "doctor", states});
    WriteObject(
        root, "o",
        {"button", "mid", states, {}, {}, {}, {"\\o\\middialog.txt", "\\o\\lamp.txt", "\\o\\leaf.txt"}});
    WriteObject(root, "o", {"hall", "top", states, {}, {}, {}, {"\\o\\topdialog.txt", "\\o\\mid.txt"}});
    world = std::make_unique<ObjectWorld>(root.Path().string());
    // The doctor is loaded as a global object, not as a child of top.
    doctor = world->LoadGlobal("\\o\\doctor.txt");
    top = world->Load("\\o\\top.txt");
    ASSERT_NE(top, nullptr);
    // The parent is set before TurnOn, so anything top passes up is recorded from the start.
    top->SetParent(parent);
    top->TurnOn();
    mid = Child(*top, "mid");
  }
  void TearDown() override {
    top->TurnOff();
    top->Release(false);
    top.reset();
    mid.reset();
    doctor.reset();
    world.reset();
  }
  // Find returns a pointer to the stored shared_ptr, or null when no child has that name.
  static std::shared_ptr<GameObject> Child(GameObject& object, const char* name) {
    auto* child = object.Children().Find(name);
    return child ? *child : nullptr;
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<RecordingParent> parent = std::make_shared<RecordingParent>();
  std::shared_ptr<GameObject> top, mid, doctor;
};

TEST_F(Messages, HidetypeHidesAtEveryLevelAndReachesTheTopLast) {
  // Sent to mid, hidetype hides the dialogs of mid and of top but leaves the lamp button. The
  // message is recorded once at the parent after top has handled it.
  mid->HandleMessage("hidetype_dialog", nullptr, false, false);
  EXPECT_FALSE(Child(*mid, "middialog")->Visible);
  EXPECT_FALSE(Child(*top, "topdialog")->Visible);
  EXPECT_TRUE(Child(*mid, "lamp")->Visible);
  EXPECT_EQ(parent->messages, (std::vector<std::string>{"hidetype_dialog"}));
}

TEST_F(Messages, ShowtypeShowsOnlyItsOwnChildrenAndStops) {
  Child(*mid, "middialog")->Visible = false;
  Child(*top, "topdialog")->Visible = false;
  // The type is matched case-insensitively; only mid's own children change and nothing is passed
  // up.
  mid->HandleMessage("showtype_DIALOG", nullptr, false, false);
  EXPECT_TRUE(Child(*mid, "middialog")->Visible);
  EXPECT_FALSE(Child(*top, "topdialog")->Visible);
  EXPECT_TRUE(parent->messages.empty());
}

TEST_F(Messages, RoutingTable) {
  const struct {
    const char* message;
    std::vector<std::string> reachesTop;
  } cases[] = {
      {"toobj_nobody_runstate_wave", {}},  // dropped, never passed up
      {"toscreen_tools_hideobj_pencil", {"toscreen_tools_hideobj_pencil"}},
      {"cs_floor1hall1", {"cs_floor1hall1"}},
      {"showobj_lamp", {}},
      {"hideobj_nobody", {"hideobj_nobody"}},
      {"removeobj_nobody", {"removeobj_nobody"}},
      {"somethingnew_x", {"somethingnew_x"}},
      {"runstate_wave", {}},
      {"specialeffect_rain", {}},
      {"", {""}},
  };
  for (const auto& c : cases) {
    parent->messages.clear();
    mid->HandleMessage(c.message, nullptr, false, false);
    EXPECT_EQ(parent->messages, c.reachesTop) << c.message;
  }
}

TEST_F(Messages, ToobjDeliversTheRestAndFallsBackToTheGlobalDoctor) {
  // "leaf__runstate_wave" still reaches leaf, because the doubled _ counts as one. "doctor" is no
  // child, so the global doctor gets it. totype changes both buttons but not the dialog.
  mid->HandleMessage("toobj_leaf__runstate_wave", nullptr, false, false);
  EXPECT_EQ(Child(*mid, "leaf")->CurrentState(), "wave") << "a doubled _ counts as one";
  mid->HandleMessage("toobj_doctor_runstate_wave", nullptr, false, false);
  EXPECT_EQ(doctor->CurrentState(), "wave");
  mid->HandleMessage("totype_button_changestate_better1", nullptr, false, false);
  EXPECT_EQ(Child(*mid, "lamp")->CurrentState(), "better1");
  EXPECT_EQ(Child(*mid, "leaf")->CurrentState(), "better1");
  EXPECT_EQ(Child(*mid, "middialog")->CurrentState(), "default");
}

TEST_F(Messages, RemoveobjRemovesLocallyOrLetsAnAncestorDoIt) {
  auto lamp = Child(*mid, "lamp");
  // A child found locally is removed and turned off, and nothing goes up. From leaf,
  // removeobj_topdialog climbs until top finds the child, and top stops it there. The removed lamp
  // is no longer in the tree, so the test releases it itself.
  mid->HandleMessage("removeobj_lamp", nullptr, false, false);
  EXPECT_EQ(Child(*mid, "lamp"), nullptr);
  EXPECT_FALSE(lamp->ObjectOn);
  EXPECT_TRUE(parent->messages.empty());
  Child(*mid, "leaf")->HandleMessage("removeobj_topdialog", nullptr, false, false);
  EXPECT_EQ(Child(*top, "topdialog"), nullptr) << "passed up until an ancestor has the child";
  EXPECT_EQ(parent->messages, std::vector<std::string>{}) << "the screen removed it and stopped";
  lamp->Release(false);
}

TEST_F(Messages, GoodjobPicksAGreatJobStateByRoundingThreeTimesR) {
  const struct {
    double r;
    const char* state;
  } cases[] = {{0.0, "greatjob3"}, {0.1, "greatjob3"}, {1.0 / 6, "greatjob3"}, {0.2, "greatjob1"},
               {0.5, "greatjob2"}, {0.7, "greatjob2"}, {0.9, "greatjob3"}};
  for (const auto& c : cases) {
    // Each case resets to default first, and the world's own random source is put back afterwards.
    SequenceRandom random({c.r});
    Platform().random = &random;
    mid->HandleMessage("processstate_default", nullptr, false, false);
    mid->HandleMessage("goodjob", nullptr, false, false);
    EXPECT_EQ(mid->CurrentState(), c.state) << c.r;
    Platform().random = &world->platform.random;
  }
}

TEST_F(Messages, SpecialEffectsStartAroundTheObject) {
  mid->xpos = 100;
  mid->ypos = 100;
  mid->Width = 40;
  mid->Height = 20;
  mid->HandleMessage("specialeffect_flowerfireworks3", nullptr, false, false);
  ASSERT_EQ(mid->Effects().size(), 3u);
  // Mid is 40 x 20 at (100, 100). The first effect is at its centre, (120, 110), and the other two
  // sit half a width outside each side and half a height above: (80, 90) and (160, 90).
  const float expected[3][2] = {{120, 110}, {80, 90}, {160, 90}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(mid->Effects()[i]->Kind(), EffectKind::FlowerFireworks);
    EXPECT_FLOAT_EQ(mid->Effects()[i]->CenterX(), expected[i][0]);
    EXPECT_FLOAT_EQ(mid->Effects()[i]->CenterY(), expected[i][1]);
  }
  EXPECT_TRUE(mid->EffectsRunning());
  const struct {
    const char* name;
    EffectKind kind;
    std::size_t count;
  } names[] = {{"bigfireworks", EffectKind::Fireworks, 1},
               {"flowerfireworks", EffectKind::FlowerFireworks, 1},
               {"flowerfireworks5", EffectKind::FlowerFireworks, 5},
               {"sparkles", EffectKind::Galaxy, 1},
               {"randomexplosion3", EffectKind::RandomExplosion, 3},
               {"traveler", EffectKind::Traveler, 1}};
  for (const auto& n : names) {
    // A trailing number sets how many effects are made, and without one there is one. Traveler
    // starts at (0, 300) wherever the object is.
    const auto effects = EffectsForName(n.name, 100, 100, 40, 20);
    ASSERT_EQ(effects.size(), n.count) << n.name;
    EXPECT_EQ(effects[0].kind, n.kind) << n.name;
  }
  const auto traveler = EffectsForName("traveler", 100, 100, 40, 20);
  EXPECT_EQ(traveler[0].centerX, 0);
  EXPECT_EQ(traveler[0].centerY, 300);
}

TEST_F(Messages, StatementTokens) {
  auto leaf = Child(*mid, "leaf");
  leaf->ProcessState("wave-highlight");
  // <currentrootstate> drops the "-highlight" ending. incrementstate moves default to better1 and
  // better1 to better2, and leaves a state without "better" as it is.
  leaf->Interpret("change <currentrootstate>", false, false);
  EXPECT_EQ(leaf->CurrentState(), "wave");
  leaf->ProcessState("default");
  leaf->HandleMessage("incrementstate", nullptr, false, false);
  EXPECT_EQ(leaf->CurrentState(), "better1");
  leaf->Interpret("change <incrementstate>", false, false);
  EXPECT_EQ(leaf->CurrentState(), "better2");
  leaf->ProcessState("wave");
  leaf->Interpret("change <incrementstate>", false, false);
  EXPECT_EQ(leaf->CurrentState(), "wave") << "a name without better stays";

  // A tool whose frame has a "blade" region across its top and whose sound
  // is named by its root name.
  root.Write("o/snip.wma", ToneWav(300));
  ObjectSpec spec{"tool", "scalpeltool", {{"default", "nothing", "still"}}};
  // -1 puts the 60 x 40 frame at the object's position; the blade region covers its top ten rows,
  // so (5, 5) falls in it.
  FrameSpec frame{"f", -1, -1, 60, 40};
  frame.regions = {{"blade", {0, 0, 59, 9}}};
  spec.frames = {frame};
  spec.animations = {{"still", 100, true, {"f"}}};
  spec.soundFile = Lines({"scalpel", "\\o\\snip.wav", "nonloop", "nothing"});
  WriteObject(root, "o", spec);
  auto tool = world->Load("\\o\\scalpeltool.txt");
  ASSERT_NE(tool, nullptr);
  tool->SetParent(parent);
  tool->TurnOn();
  ASSERT_EQ(tool->LookUpRegion(5, 5), "blade");

  const struct {
    GameObject* object;
    const char* statement;
    std::vector<std::string> reachesTop;
    const char* playing = "";  // the object's last sound afterwards
  } cases[] = {
      {leaf.get(), "mtp hello_<objectname>_<objecttype>_<currentstate>", {"hello_leaf_button_wave"}},
      {leaf.get(), "mtp nothing_here too many words", {"nothing_here"}},
      {leaf.get(), "", {}},
      {leaf.get(), "dance wave", {}},
      {leaf.get(), "mtp at_<currentregion>", {"at_"}},  // no region looked up yet
      {tool.get(), "mtp <objectname>", {"scalpeltool"}},
      {tool.get(), "mtp <RootObjectName>", {"scalpel"}},
      {tool.get(), "mtp <rootobjectname>_<objectname>", {"scalpel_<objectname>"}},
      {tool.get(), "mtp cut_<currentregion>", {"cut_blade"}},
      {tool.get(), "runsound <rootobjectname>", {}, "scalpel"},
  };
  for (const auto& c : cases) {
    parent->messages.clear();
    c.object->Interpret(c.statement, false, false);
    EXPECT_EQ(parent->messages, c.reachesTop) << c.statement;
    EXPECT_EQ(c.object->PlayingSound(), c.playing) << c.statement;
  }
  EXPECT_TRUE(tool->GetDShowObj()->StillPlaying(0)) << "runsound plays the sound";
  tool->TurnOff();
  tool->Release(false);
}

// Messages that are not about points reach the point system's core.
TEST_F(Messages, APointSystemHandsOtherMessagesToItsCore) {
  // A point system holding a button and a dialog as children.
  WriteObject(root, "o",
              {"pointsystem", "chart", {{"default"}}, {}, {}, {}, {"\\o\\lamp.txt", "\\o\\topdialog.txt"}});
  auto chart = world->Load("\\o\\chart.txt");
  ASSERT_NE(dynamic_cast<PointSystemObject*>(chart.get()), nullptr);
  chart->SetParent(parent);
  auto lamp = Child(*chart, "lamp");
  auto dialog = Child(*chart, "topdialog");
  ASSERT_NE(lamp, nullptr);
  ASSERT_NE(dialog, nullptr);

  // Hidetype hides only the button and still goes up. showobj is handled by the core, and
  // addpoints is counted without going up.
  chart->HandleMessage("hidetype_button", nullptr, false, false);
  EXPECT_FALSE(lamp->Visible);
  EXPECT_TRUE(dialog->Visible);
  EXPECT_EQ(parent->messages, std::vector<std::string>{"hidetype_button"}) << "hidetype always goes on up";
  chart->HandleMessage("showobj_lamp", nullptr, false, false);
  EXPECT_TRUE(lamp->Visible);
  chart->HandleMessage("addpoints_stars_2", nullptr, false, false);
  EXPECT_EQ(parent->messages, std::vector<std::string>{"hidetype_button"});
  auto* points = dynamic_cast<PointSystemObject*>(chart.get());
  ASSERT_EQ(points->Points().Count(), 1u);
  EXPECT_EQ(points->Points().At(0).m_nPoints, 2);
  chart->Release(false);
}

TEST(PointSystem, CountsPointsByClass) {
  // Class names are lowercased and kept in the order first seen. removepoints can go below zero
  // and creates a class it does not know. addpoints without a number changes nothing. addclass
  // adds a class at 0 and ignores one that exists.
  PointSystemObject points;
  const struct {
    const char* message;
    std::vector<std::pair<std::string, int>> counters;
  } steps[] = {
      {"addpoints_stars_3_hearts_2", {{"stars", 3}, {"hearts", 2}}},
      {"addpoints_STARS_3", {{"stars", 6}, {"hearts", 2}}},
      {"removepoints_stars_10", {{"stars", -4}, {"hearts", 2}}},
      {"removepoints_moons_2", {{"stars", -4}, {"hearts", 2}, {"moons", -2}}},
      {"addpoints_stars", {{"stars", -4}, {"hearts", 2}, {"moons", -2}}},
      {"addclass_suns", {{"stars", -4}, {"hearts", 2}, {"moons", -2}, {"suns", 0}}},
      {"addclass_stars", {{"stars", -4}, {"hearts", 2}, {"moons", -2}, {"suns", 0}}},
  };
  for (const auto& step : steps) {
    points.HandleMessage(step.message, nullptr, false, false);
    std::vector<std::pair<std::string, int>> actual;
    for (const auto& entry : points.Points())
      actual.emplace_back(entry.value.m_strPointClassName, entry.value.m_nPoints);
    EXPECT_EQ(actual, step.counters) << step.message;
  }
}

}  // namespace
}  // namespace pimbrook
