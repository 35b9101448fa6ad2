/*
 * Drives the game-logic layer through LogicGame, a game run in a temporary folder, by sending it
 * messages and checking its screens, cursors, help flags, timers, music and the files it writes.
 * Start reads HelpSys.txt and turns on the intro screen, Send hands a message to the layer, and
 * Stop or TurnOff write HelpSys.txt and userdata.txt. Some tests change process-wide state
 * (g_bPersonalize, Platform().random, g_bGameActive, the shutdown handler). The photo flag, the
 * random source and the active flag are set back before those tests end.
 */
#include <gtest/gtest.h>

#include <map>

#include "logic/game_run_hooks.h"
#include "logic/screen_keeper.h"
#include "objects/game_object.h"
#include "platform/deterministic/seeded_random.h"
#include "platform/headless/headless_media_graph.h"
#include "platform/services.h"
#include "program/maker.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "sound/sound_state.h"
#include "tests/logic/logic_game.h"
#include "tests/support/content_error_capture.h"
#include "tests/support/object_files.h"
#include "tests/support/sound_files.h"

namespace pimbrook {
namespace {

using testing::Lines;
using testing::LogicGame;
using testing::TempFolder;
using Names = std::vector<std::string>;

// Turns the photo option on for one test.
class PhotoOption {
 public:
  // The destructor clears the flag rather than restoring an earlier value, so later tests always
  // start with the photo option off.
  PhotoOption() { g_bPersonalize = true; }
  ~PhotoOption() { g_bPersonalize = false; }
};

// Keys come in Children() order, and the cursor tests compare that order as well as the names.
Names ChildNames(const std::shared_ptr<GameObject>& object) {
  Names names;
  for (const auto& entry : object->Children()) names.push_back(entry.key);
  return names;
}

// Checks the layer right after Start. TurnOff must then kill the draw timer and every other timer,
// show the system pointer again (pointerShown records each call), and write both the five help
// flags and the saved game.
TEST(GameLogicLayer, StartsOnTheIntroWithToolsCursorsAndTheDrawTimer) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  auto& layer = *game.layer;
  EXPECT_EQ(layer.ObjectType, "GameLogic");
  ASSERT_NE(layer.CurrentScreen(), nullptr);
  EXPECT_EQ(layer.CurrentScreen()->ObjectName, "introscreen");
  EXPECT_TRUE(layer.CurrentScreen()->ObjectOn);
  EXPECT_TRUE(layer.ToolsScreen()->ObjectOn);
  EXPECT_EQ(layer.ToolsShown(), "off");
  EXPECT_EQ(layer.CurrentCursor(), "hand");
  EXPECT_EQ(layer.Cursor(), game.Global("handcursor"));
  // The exit dialog comes first on the cursors screen, followed by the object of the current
  // cursor.
  EXPECT_EQ(ChildNames(layer.CursorsScreen()), (Names{"exitdialog", "handcursor"}));
  EXPECT_TRUE(layer.Cursor()->ObjectOn);
  EXPECT_EQ(layer.PersonCursor(), nullptr) << "the photo option is off";
  EXPECT_NE(layer.DrawTimerID(), 0u);
  EXPECT_EQ(game.pointerShown, std::vector<bool>{false}) << "the system pointer is hidden during play";

  layer.TurnOff();
  EXPECT_EQ(layer.DrawTimerID(), 0u);
  EXPECT_EQ(game.world->platform.timers.ActiveCount(), 0u);
  EXPECT_EQ(game.pointerShown, (std::vector<bool>{false, true}));
  EXPECT_EQ(root.Read("HelpSys.txt"), Lines({"False", "False", "False", "False", "False"}));
  EXPECT_TRUE(root.Exists("userdata.txt"));
}

// With the option on, the person cursor sits between the exit dialog and the hand cursor.
TEST(GameLogicLayer, ThePhotoHeroJoinsTheCursorsWhenTheOptionIsOn) {
  PhotoOption photo;
  TempFolder root;
  LogicGame game(root);
  game.Start();
  EXPECT_EQ(game.layer->PersonCursor(), game.Global("personcursor"));
  EXPECT_EQ(ChildNames(game.layer->CursorsScreen()), (Names{"exitdialog", "personcursor", "handcursor"}));
}

// cursor_<name> looks up the global "<name>cursor", turns the old cursor off and puts the new one
// in its place on the cursors screen. It keeps the old name as PreviousCursor.
TEST(GameLogicLayer, CursorChanges) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  auto& layer = *game.layer;
  const auto hand = game.Global("handcursor");

  game.Send("cursor_pencil");
  EXPECT_EQ(layer.CurrentCursor(), "pencil");
  EXPECT_EQ(layer.PreviousCursor(), "hand");
  EXPECT_EQ(layer.Cursor(), game.Global("pencilcursor"));
  EXPECT_TRUE(layer.Cursor()->ObjectOn);
  EXPECT_FALSE(hand->ObjectOn);
  EXPECT_EQ(ChildNames(layer.CursorsScreen()), (Names{"exitdialog", "pencilcursor"}));
  EXPECT_TRUE(layer.CursorChanged());

  // No global object "scissorscursor": the old cursor goes, none replaces it.
  game.Send("cursor_scissors");
  EXPECT_EQ(layer.CurrentCursor(), "scissors");
  EXPECT_EQ(layer.PreviousCursor(), "pencil");
  EXPECT_EQ(layer.Cursor(), nullptr);
  EXPECT_EQ(ChildNames(layer.CursorsScreen()), (Names{"exitdialog"}));

  game.Send("cursor_hand");
  EXPECT_EQ(layer.Cursor(), hand);
  EXPECT_EQ(ChildNames(layer.CursorsScreen()), (Names{"exitdialog", "handcursor"}));
}

// toscreen_<screen>_<rest> hands <rest> to that screen. tools and cursors are the layer's own
// screens; any other listed name is fetched and cached.
TEST(GameLogicLayer, ToScreenDeliversTheRestToTheNamedScreen) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  auto& layer = *game.layer;

  game.Send("toscreen_tools_hideobj_pencil");
  EXPECT_FALSE(game.Child(layer.ToolsScreen(), "pencil")->Visible);
  EXPECT_EQ(layer.Logged("hideobj"), (Names{"hideobj_pencil", "hideobj_pencil"}))
      << "passed up by the tools screen, handed to the current screen, passed up by it";

  game.Send("toscreen_cursors_showobj_exitdialog");
  EXPECT_TRUE(game.Child(layer.CursorsScreen(), "exitdialog")->Visible);

  // A screen fetched by name is cached and its change saved.
  game.Send("toscreen_room1_hideobj_scalpel");
  ASSERT_NE(game.Screen("room1"), nullptr);
  EXPECT_FALSE(game.Screen("room1")->ObjectOn);
  // The change also shows in the keeper's memento for room1, which records the scalpel as not
  // visible.
  const auto* memento = layer.Keeper()->Mementos().Find("room1");
  ASSERT_NE(memento, nullptr);
  EXPECT_FALSE((*memento)->m_ptrMementoChildren.Find("scalpel")->get()->m_bIsVisible);

  const Names cache = game.CacheNames();
  // An unlisted name leaves the cache and the current screen as they were, whether it comes in
  // toscreen, cs or subgame.
  game.Send("toscreen_nosuch_hideobj_scalpel");
  game.Send("cs_nosuch");
  game.Send("subgame_nosuch");
  EXPECT_EQ(game.CacheNames(), cache) << "unlisted screens are ignored";
  EXPECT_EQ(layer.CurrentScreen()->ObjectName, "introscreen");
}

// One row per screen: the tools state expected there, how many cursor_hand messages the layer sent
// itself, the doctor's state afterwards and the HelpSys.txt that Stop writes.
struct HelpCase {
  const char* screen;
  const char* toolsShown;
  int cursorHandSent;
  const char* doctorState;  // the help the doctor was told to give
  std::string helpFile;
};

class ChangeScreen : public ::testing::TestWithParam<HelpCase> {};

// cs_<screen> must switch screens, set the tools state and give that screen's help. After the
// doctor is reset, a second visit, and then a stop and a fresh start that reads the flags back,
// must both leave the doctor in default.
TEST_P(ChangeScreen, ShowsToolsInRoomsAndHallsAndGivesEachHelpOnce) {
  const HelpCase& c = GetParam();
  TempFolder root;
  LogicGame game(root);
  game.Start();
  auto& layer = *game.layer;
  const auto doctor = game.Global("doctor");
  const auto intro = layer.CurrentScreen();

  game.Send(std::string("cs_") + c.screen);
  EXPECT_EQ(layer.CurrentScreen()->ObjectName, c.screen);
  EXPECT_TRUE(layer.CurrentScreen()->ObjectOn);
  EXPECT_FALSE(intro->ObjectOn);
  EXPECT_EQ(layer.PreviousScreen(), intro);
  EXPECT_EQ(layer.ToolsShown(), c.toolsShown);
  EXPECT_TRUE(layer.ToolsScreen()->ObjectOn) << "hidden or not, the tools screen stays on";
  // Screens without tools (the elevator and the reminder) send one cursor_hand each, so a tool
  // cursor is dropped there.
  EXPECT_EQ(layer.Logged("cursor_hand").size(), static_cast<std::size_t>(c.cursorHandSent));
  EXPECT_EQ(doctor->CurrentState(), c.doctorState);

  // Once given, never again: not on a second visit, not in the next run.
  doctor->ProcessState("default");
  game.Send("cs_introscreen");
  game.Send(std::string("cs_") + c.screen);
  EXPECT_EQ(doctor->CurrentState(), "default");
  game.Stop();
  // Each help has its own line of the five: floor1hall1 sets the first, room1 the second,
  // emptyroom the third and elevator the fourth.
  EXPECT_EQ(root.Read("HelpSys.txt"), c.helpFile);
  game.Start();
  game.Send(std::string("cs_") + c.screen);
  EXPECT_EQ(game.Global("doctor")->CurrentState(), "default");
}

// reminderscreen1 gives no help and leaves all five flags false. The screen name is used as each
// test's suffix.
INSTANTIATE_TEST_SUITE_P(Screens, ChangeScreen,
                         ::testing::Values(HelpCase{"floor1hall1", "on", 0, "helpmedicalbook",
                                                    Lines({"True", "False", "False", "False", "False"})},
                                           HelpCase{"room1", "on", 0, "helppatientroom",
                                                    Lines({"False", "True", "False", "False", "False"})},
                                           HelpCase{"emptyroom", "on", 0, "helptoolroom",
                                                    Lines({"False", "False", "True", "False", "False"})},
                                           HelpCase{"elevator", "off", 1, "helpelevator",
                                                    Lines({"False", "False", "False", "True", "False"})},
                                           HelpCase{"reminderscreen1", "off", 1, "default",
                                                    Lines({"False", "False", "False", "False", "False"})}),
                         [](const auto& info) { return std::string(info.param.screen); });

// "TRUE" and "false" are read as truth words, whatever their case. The unreadable "maybe" and the
// missing lines leave their flags false, and exactly two content errors are reported.
TEST(GameLogicLayer, HelpFlagsAreReadAtStart) {
  TempFolder root;
  LogicGame game(root);
  root.Write("HelpSys.txt", Lines({"TRUE", "false", "maybe"}));
  testing::ContentErrorCapture errors;
  game.Start();
  const HelpFlags& help = game.layer->Help();
  EXPECT_TRUE(help.m_bHelpMedicalBook);
  EXPECT_FALSE(help.m_bHelpPatientRoom);
  EXPECT_FALSE(help.m_bHelpToolRoom) << "not a truth word";
  EXPECT_FALSE(help.m_bHelpElevator) << "missing";
  EXPECT_EQ(errors.Lines().size(), 2u);
}

// The message is sent in room1. The row then gives the states expected of the room's scalpel and
// medical book and of the doctor, whether the tool-item help flag is set, and every tool_ message
// the layer logged.
struct ToolCase {
  const char* message;
  const char* scalpel;
  const char* medicalbook;
  const char* doctor;
  bool toolItemHelp;
  Names toolAnswers;  // the "tool_" messages the layer got, the first one included
};

class ToolProtocol : public ::testing::TestWithParam<ToolCase> {};

// The doctor is reset and the log cleared before the message is sent, so only what the message
// itself causes is checked.
TEST_P(ToolProtocol, ToolMessagesReachTheRoomAndTheDoctor) {
  const ToolCase& c = GetParam();
  TempFolder root;
  LogicGame game(root);
  game.Start();
  game.Send("cs_room1");
  const auto room = game.layer->CurrentScreen();
  const auto doctor = game.Global("doctor");
  doctor->ProcessState("default");
  game.layer->log.clear();

  game.Send(c.message);
  EXPECT_EQ(game.Child(room, "scalpel")->CurrentState(), c.scalpel);
  EXPECT_EQ(game.Child(room, "medicalbook")->CurrentState(), c.medicalbook);
  EXPECT_EQ(doctor->CurrentState(), c.doctor);
  EXPECT_EQ(game.layer->Help().m_bHelpToolItem, c.toolItemHelp);
  EXPECT_EQ(game.layer->Logged("tool"), c.toolAnswers);
}

// tool_yes_<item> wins that item, and for the scalpel also gives the tool-item help. tool_scalpel
// is answered with tool_yes_scalpel, and tool_pencil with tool_alreadyhavetool. A word too many
// makes the message change nothing. The row index is used as each test's name.
INSTANTIATE_TEST_SUITE_P(
    Messages, ToolProtocol,
    ::testing::Values(
        ToolCase{"tool_yes_medicalbook", "default", "won", "default", false, {"tool_yes_medicalbook"}},
        ToolCase{"tool_yes_scalpel", "won", "default", "helptoolitem", true, {"tool_yes_scalpel"}},
        ToolCase{
            "tool_scalpel", "won", "default", "helptoolitem", true, {"tool_scalpel", "tool_yes_scalpel"}},
        ToolCase{"tool_pencil",
                 "default",
                 "default",
                 "alreadyhaveone",
                 false,
                 {"tool_pencil", "tool_alreadyhavetool"}},
        ToolCase{"tool_toomany", "default", "default", "toomany", false, {"tool_toomany"}},
        ToolCase{
            "tool_pencil_extra_word", "default", "default", "default", false, {"tool_pencil_extra_word"}},
        // toobj goes whole to the current screen; the room has no doctor of its own.
        ToolCase{"toobj_scalpel_runscript_toolwon", "won", "default", "default", false, {}},
        ToolCase{"toobj_doctor_runstate_toomany", "default", "default", "toomany", false, {}}),
    [](const auto& info) { return std::to_string(info.index); });

// The second tool_yes_scalpel leaves the doctor in default because the help flag is already set.
TEST(GameLogicLayer, TheToolItemHelpIsGivenOnce) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  game.Send("cs_room1");
  const auto doctor = game.Global("doctor");
  game.Send("tool_yes_scalpel");
  EXPECT_EQ(doctor->CurrentState(), "helptoolitem");
  doctor->ProcessState("default");
  game.Send("tool_yes_scalpel");
  EXPECT_EQ(doctor->CurrentState(), "default");
}

// Entering game1 from room1 hides the person cursor and falls back to the hand cursor. Each end,
// won or lost, must bring back the room, the pencil, the visible person cursor and the patient's
// mood, and must leave CursorChanged false.
TEST(GameLogicLayer, ASubgameHidesThePhotoHeroAndReturnsWithTheOldCursor) {
  PhotoOption photo;
  TempFolder root;
  LogicGame game(root);
  game.Start();
  auto& layer = *game.layer;
  game.Send("cs_room1");
  const auto room = layer.CurrentScreen();
  const auto patient = game.Child(room, "patient");
  game.Send("cursor_pencil");

  game.Send("subgame_game1");
  const auto subgame = layer.CurrentScreen();
  EXPECT_EQ(subgame->ObjectName, "game1");
  EXPECT_FALSE(layer.PersonCursor()->Visible);
  EXPECT_EQ(layer.CurrentCursor(), "hand") << "no tools outside rooms";
  EXPECT_EQ(layer.PreviousScreen(), room);

  for (const auto& [end, mood] : {std::pair{"won", "happy"}, std::pair{"lost", "sad"}}) {
    SCOPED_TRACE(end);
    patient->ProcessState("default");
    // After the first pass the layer is back in the room, so the pencil and the sub-game are set
    // up again.
    if (layer.CurrentScreen() != subgame) {
      game.Send("cursor_pencil");
      game.Send("subgame_game1");
    }
    layer.log.clear();
    // The sub-game itself sends its end up.
    layer.CurrentScreen()->HandleMessage(std::string("subgame_") + end, nullptr, false, false);
    EXPECT_EQ(layer.CurrentScreen(), room);
    EXPECT_EQ(layer.CurrentCursor(), "pencil");
    EXPECT_TRUE(layer.PersonCursor()->Visible);
    EXPECT_EQ(patient->CurrentState(), mood);
    EXPECT_FALSE(layer.CursorChanged()) << "the next press reaches the room";
    // The return chain in order: the end, showing the person cursor, subgamedone, back to room1,
    // then the cursor that was held before.
    EXPECT_EQ(layer.log, (Names{std::string("subgame_") + end, "toscreen_cursors_showobj_personcursor",
                                "subgamedone", "cs_room1", "cursor_pencil"}));
  }
}

// screenprevious goes back one screen, releases the screen it left and clears PreviousScreen. A
// second screenprevious, and subgamedone with no sub-game running, therefore leave room1 current.
TEST(GameLogicLayer, ScreenPreviousGoesBackOnce) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  auto& layer = *game.layer;
  game.Send("subgamedone");
  game.Send("cs_room1");
  const auto room1 = layer.CurrentScreen();
  game.Send("cs_room2");
  const auto room2 = layer.CurrentScreen();
  game.Send("screenprevious");
  EXPECT_EQ(layer.CurrentScreen(), room1);
  EXPECT_TRUE(room1->ObjectOn);
  EXPECT_FALSE(room2->ObjectOn);
  EXPECT_EQ(layer.PreviousScreen(), nullptr);
  EXPECT_TRUE(layer.Keeper()->ScreenCache().Find("room2")->m_bIsReleased);
  game.Send("screenprevious");
  game.Send("subgamedone");
  EXPECT_EQ(layer.CurrentScreen(), room1) << "nothing to go back to";
}

TEST(GameLogicLayer, ValueScreenPicksAReminderScreen) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  struct Case {
    double r;
    const char* screen;
  };
  // r times 3, taken to the nearest integer with halves to even.
  for (const Case& c :
       {Case{0.0, "reminderscreen3"}, Case{0.2, "reminderscreen1"}, Case{0.5, "reminderscreen2"},
        Case{2.5 / 3, "reminderscreen2"}, Case{0.9, "reminderscreen3"}, Case{0.5 / 3, "reminderscreen3"}}) {
    SCOPED_TRACE(c.r);
    // SequenceRandom hands back the given values in turn, here just c.r.
    SequenceRandom random({c.r});
    Platform().random = &random;
    game.Send("showvaluescreen");
    EXPECT_EQ(game.layer->CurrentScreen()->ObjectName, c.screen);
  }
  // random points at a local that dies with the test, so the game's own source is put back.
  Platform().random = &game.world->platform.random;
}

// Two tool objects are written to the globals folder before Start and loaded as children of the
// layer.
TEST(GameLogicLayer, ToolResetsExitDialogAndTheProductPage) {
  TempFolder root;
  LogicGame game(root);
  for (const char* name : {"handtool", "medicalbooktool"}) {
    testing::ObjectSpec spec;
    spec.type = "tool";
    spec.name = name;
    testing::WriteObject(root, "globals", spec);
  }
  game.Start();
  for (const char* name : {"handtool", "medicalbooktool"})
    game.world->LoadGlobal(std::string("\\globals\\") + name + ".txt")->SetParent(game.layer);
  auto& layer = *game.layer;
  const auto tools = layer.ToolsScreen();
  game.Send("cs_room1");

  game.Send("toscreen_tools_addglobalobj_penciltool");
  game.Send("cursor_pencil");
  // removeobj_currenttool takes away the added pencil tool, so only the screen's own "pencil"
  // child is left, and the cursor falls back to the hand.
  game.Send("removeobj_currenttool");
  EXPECT_EQ(ChildNames(tools), Names{"pencil"});
  EXPECT_EQ(layer.CurrentCursor(), "hand");
  EXPECT_EQ(layer.Cursor(), game.Global("handcursor"));

  for (const char* tool : {"penciltool", "handtool", "medicalbooktool"})
    game.Send(std::string("toscreen_tools_addglobalobj_") + tool);
  game.Send("cursor_pencil");
  game.Send("resettools");
  // resettools keeps the hand and medical book tools; resetalltools below keeps only the hand
  // tool.
  EXPECT_EQ(ChildNames(tools), (Names{"handtool", "medicalbooktool"}));
  EXPECT_EQ(layer.CurrentCursor(), "hand");

  game.Send("toscreen_tools_addglobalobj_penciltool");
  game.Send("cursor_pencil");
  game.Send("resetalltools");
  EXPECT_EQ(ChildNames(tools), Names{"handtool"}) << "even the book goes";
  EXPECT_EQ(layer.CurrentCursor(), "hand");
  EXPECT_EQ(layer.Cursor(), game.Global("handcursor"));

  // exitondemand sets the layer's flag and shows the exit dialog on the cursors screen.
  // endexitondemand clears the flag again.
  game.Send("exitondemand");
  EXPECT_TRUE(layer.ExitDialog());
  EXPECT_TRUE(game.Child(layer.CursorsScreen(), "exitdialog")->Visible);
  game.Send("endexitondemand");
  EXPECT_FALSE(layer.ExitDialog());

  // hideobj from another screen reaches the current one; from none it does not.
  const auto scalpel = game.Child(layer.CurrentScreen(), "scalpel");
  // With no sender the hide stops at the layer. With the tools screen as sender it reaches the
  // scalpel on the current screen.
  layer.HandleMessage("hideobj_scalpel", nullptr, false, false);
  EXPECT_TRUE(scalpel->Visible);
  layer.HandleMessage("hideobj_scalpel", tools, false, false);
  EXPECT_FALSE(scalpel->Visible);

  // buynow opens kProductPage through the platform shell, which records every page it opens.
  game.Send("buynow");
  EXPECT_EQ(game.world->platform.shell.Opened(), Names{std::string(kProductPage)});
}

TEST(GameLogicLayer, ResetThenExitDeletesTheSavedGameAndStillWritesTheHelp) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  game.Send("cs_room1");
  game.Stop();
  ASSERT_TRUE(root.Exists("userdata.txt"));

  game.Start();
  game.Send("resetgame");
  EXPECT_FALSE(root.Exists("userdata.txt"));
  EXPECT_TRUE(game.layer->GameReset());
  root.Write("HelpSys.txt", "");
  game.Send("exitgame");
  EXPECT_EQ(game.shutdownRequests, 1);
  game.Stop();
  EXPECT_FALSE(root.Exists("userdata.txt")) << "not saved again after a reset";
  EXPECT_EQ(root.Read("HelpSys.txt"), Lines({"False", "True", "False", "False", "False"}));
}

// The shutdown handler stops the game while the scalpel's HandleMessage is still running. The
// scalpel must end up released and the game saved.
TEST(GameLogicLayer, ExitFromInsideAScreenEndsTheGameSafely) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  game.Send("cs_room1");
  const auto scalpel = game.Child(game.layer->CurrentScreen(), "scalpel");
  SetShutdownGameHandler([&] { game.Stop(); });
  // The message bubbles up from the object through its screen.
  scalpel->HandleMessage("exitgame", nullptr, false, false);
  EXPECT_FALSE(game.Running());
  EXPECT_TRUE(scalpel->IsReleased());
  EXPECT_TRUE(root.Exists("userdata.txt"));
}

// Headless players that remember the last volume set for each file.
class VolumeProbe : public MediaGraphFactory {
 public:
  std::unique_ptr<MediaGraph> Create() override {
    return std::make_unique<Graph>(*Platform().clock, volumes);
  }
  void PauseAll() override {}  // these tests never hide the game
  void ResumeAll() override {}
  std::map<std::string, long> volumes;  // by the file's real path

 private:
  class Graph : public HeadlessMediaGraph {
   public:
    Graph(const Clock& clock, std::map<std::string, long>& volumes)
        : HeadlessMediaGraph(clock), volumes_(volumes) {}
    bool RenderFile(const std::string& path, std::string* error) override {
      path_ = path;
      return HeadlessMediaGraph::RenderFile(path, error);
    }
    void SetVolume(long volume) override {
      HeadlessMediaGraph::SetVolume(volume);
      volumes_[path_] = volume;
    }

   private:
    std::map<std::string, long>& volumes_;
    std::string path_;
  };
};

// The volume is recorded under the real path of the written file, not under the game's backslash
// path, and the music loops.
TEST(GameLogicLayer, TheMusicIsTheDoodleLoopFourDecibelsDown) {
  TempFolder root;
  VolumeProbe probe;
  LogicGame game(root);
  game.media = &probe;
  const auto file = root.Write("info/doodle.wma", testing::ToneWav(1000));
  game.Start();
  const auto music = game.layer->Music();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->Sound, g_strAppPath + "\\info\\doodle.wma");
  EXPECT_TRUE(music->DoWeLoop);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(probe.volumes, (std::map<std::string, long>{{file.string(), -400}}));
}

// 2000 ms gives 20 ticks, so the draw timer ticks once every 100 ms. A further 3500 * 100 - 2000 -
// 100 = 347900 ms brings the count to 3499, and the next tick resets it to 0 and replays the
// music.
TEST(GameLogicLayer, TheDrawTimerCountsFramesAndRestartsTheMusic) {
  TempFolder root;
  LogicGame game(root);
  root.Write("info/doodle.wma", testing::ToneWav(1000));
  game.Start();
  auto& layer = *game.layer;
  auto& timers = game.world->platform.timers;
  const auto music = layer.Music();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->IsPlaying());
  timers.Advance(2000);
  EXPECT_EQ(layer.TickCount(), 20);
  EXPECT_FALSE(music->IsPlaying()) << "a second of music has played to its end";
  game.Send("playmusic");
  EXPECT_TRUE(music->IsPlaying());
  timers.Advance(3500 * 100 - 2000 - 100);
  EXPECT_EQ(layer.TickCount(), 3499);
  EXPECT_FALSE(music->IsPlaying());
  timers.Advance(100);
  EXPECT_EQ(layer.TickCount(), 0);
  EXPECT_TRUE(music->IsPlaying()) << "the 3500th frame restarts the music";

  // Stopped music counts as playing until it is played again to its end.
  game.Send("stopmusic");
  // 351500 ms is 3515 ticks. That passes the 3500th tick once, so the count stands at 15, which
  // the inactive second below leaves unchanged.
  timers.Advance(3500 * 100 + 1500);
  EXPECT_FALSE(music->IsPlaying()) << "restarted although content stopped it";

  g_bGameActive = false;
  timers.Advance(1000);
  EXPECT_EQ(layer.TickCount(), 15) << "timer callbacks work only while the game is active";
  g_bGameActive = true;
}

}  // namespace
}  // namespace pimbrook
