/*
 * Tests behaviour that depends on object type. A tool tray lays out, scrolls, answers "addchild?"
 * questions and removes tools. Screens and subgames decide which messages go to the parent, and
 * menus refuse children. A header's own runstate acts on the object itself. The fixture writes its
 * objects into folder "t" and loads the tray, a hall named "tools". It hangs the tray under a
 * RecordingParent, which stores every message passed up, so tests check forwarding by reading
 * parent->messages.
 */
#include "objects/object_types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/game_object.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/recording_parent.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using namespace testing;

class ObjectTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two arrow buttons and ten numbered tools, "tool1tool" to "tool10tool", for Fill and the
    // tests to load on demand.
    for (const char* arrow : {"leftarrow", "rightarrow"}) WriteObject(root, "t", {"button", arrow});
    for (int i = 1; i <= 10; ++i) WriteObject(root, "t", {"tool", "tool" + std::to_string(i) + "tool"});
    WriteObject(root, "t", {"tool", "scalpeltool"});
    WriteObject(root, "t", {"hall", "tools"});
    // A subgame whose children file names the "scores" menu. The menu's own children file names an
    // arrow, which the menu must refuse.
    WriteObject(root, "t", {"subgame", "game", {{"default"}}, {}, {}, {}, {"\\t\\scores.txt"}});
    WriteObject(root, "t", {"menu", "scores", {{"default"}}, {}, {}, {}, {"\\t\\leftarrow.txt"}});
    world = std::make_unique<ObjectWorld>(root.Path().string());
    // dynamic_pointer_cast yields null if "tools" did not load as a ScreenObject, and the assert
    // then stops the test.
    tray = std::dynamic_pointer_cast<ScreenObject>(world->Load("\\t\\tools.txt"));
    ASSERT_NE(tray, nullptr);
    tray->SetParent(parent);
  }
  // Every loaded object and the tray are released while the world still exists; only then is the
  // world reset.
  void TearDown() override {
    for (auto& object : loaded) object->Release(false);
    loaded.clear();
    tray->Release(false);
    tray.reset();
    world.reset();
  }
  std::shared_ptr<GameObject> Load(const std::string& name) {
    auto object = world->Load("\\t\\" + name + ".txt");
    // Kept so TearDown can release every object a test loaded, including ones never added to the
    // tray.
    loaded.push_back(object);
    return object;
  }
  // Fills the tray with two arrows and the given number of tools.
  void Fill(int tools) {
    // The arrows go in first, so they hold list positions 0 and 1 in every layout below.
    tray->AddChildObject(Load("leftarrow"));
    tray->AddChildObject(Load("rightarrow"));
    for (int i = 1; i <= tools; ++i) tray->AddChildObject(Load("tool" + std::to_string(i) + "tool"));
  }
  // "x" for each shown child, "-" for each hidden one, in list order.
  std::vector<std::string> Layout() const {
    std::vector<std::string> layout;
    for (const auto& entry : tray->Children())
      layout.push_back(entry.value->Visible ? std::to_string(entry.value->xpos) : "-");
    return layout;
  }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  std::shared_ptr<RecordingParent> parent = std::make_shared<RecordingParent>();
  std::shared_ptr<ScreenObject> tray;
  std::vector<std::shared_ptr<GameObject>> loaded;
};

// Seven children fit without scrolling. Both arrows are hidden and the five tools sit 85 apart at
// y 500: 60, 145, 230, 315, 400.
TEST_F(ObjectTypes, ATrayOfSevenShowsItsToolsInARowAndHidesTheArrows) {
  Fill(5);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"-", "-", "60", "145", "230", "315", "400"}));
  for (const auto& entry : tray->Children())
    if (entry.value->Visible) {
      EXPECT_EQ(entry.value->ypos, 500);
    }
}

// With ten children, the arrows show at x 15 and 620 and six tools fill the row from 60 to 485;
// tools 7 and 8 are hidden.
TEST_F(ObjectTypes, ATrayOfTenScrollsSixToolsBetweenItsArrows) {
  Fill(8);
  EXPECT_EQ(Layout(),
            (std::vector<std::string>{"15", "620", "60", "145", "230", "315", "400", "485", "-", "-"}));
  // One step right hides tool1 and shows tools 2 to 7 in the same six slots.
  tray->HandleMessage("inctoolcounter", nullptr, false, false);
  EXPECT_EQ(tray->ScrollOffset(), 1);
  EXPECT_EQ(Layout(),
            (std::vector<std::string>{"15", "620", "-", "60", "145", "230", "315", "400", "485", "-"}));
  for (int i = 0; i < 5; ++i) tray->HandleMessage("inctoolcounter", nullptr, false, false);
  EXPECT_EQ(tray->ScrollOffset(), 5) << "stops once the children run out: 10 >= offset + 6 fails at 5";
  tray->HandleMessage("dectoolcounter", nullptr, false, false);
  EXPECT_EQ(tray->ScrollOffset(), 4);
  // Six steps back from offset 4 must stop at 0 rather than go negative.
  for (int i = 0; i < 6; ++i) tray->HandleMessage("dectoolcounter", nullptr, false, false);
  EXPECT_EQ(tray->ScrollOffset(), 0);
  // Scroll messages are handled by the tray and never reach the parent.
  EXPECT_TRUE(parent->messages.empty());
}

// Answers go to the parent. The name after "addchild?_" is matched ignoring case against existing
// tools, so "scalpel" and "SCALPEL" both find "scalpeltool".
TEST_F(ObjectTypes, TheTrayAnswersWhetherItTakesAnotherTool) {
  Fill(1);
  tray->AddChildObject(Load("scalpeltool"));
  const struct {
    const char* message;
    const char* answer;
  } cases[] = {{"addchild?_scalpel", "tool_alreadyhavetool"},
               {"addchild?_SCALPEL", "tool_alreadyhavetool"},
               {"addchild?_pencil", "tool_yes_pencil"}};
  for (const auto& c : cases) {
    parent->messages.clear();
    tray->HandleMessage(c.message, nullptr, false, false);
    EXPECT_EQ(parent->messages, std::vector<std::string>{c.answer}) << c.message;
  }
  // The tray now holds 13 children: 2 arrows, 10 tools and the scalpel. A new tool is then refused
  // as too many.
  for (int i = 2; i <= 10; ++i) tray->AddChildObject(Load("tool" + std::to_string(i) + "tool"));
  ASSERT_EQ(tray->Children().Count(), 13u);
  parent->messages.clear();
  tray->HandleMessage("addchild?_pencil", nullptr, false, false);
  EXPECT_EQ(parent->messages, std::vector<std::string>{"tool_toomany"});
}

TEST_F(ObjectTypes, TheTrayRemovesToolsButKeepsTheHandAndTheBook) {
  Fill(2);
  // Renamed before adding, so their keys do not clash with the tool1tool and tool2tool that Fill
  // already added.
  auto hand = Load("tool1tool");
  hand->ObjectName = "handtool";
  auto book = Load("tool2tool");
  book->ObjectName = "medicalbooktool";
  tray->AddChildObject(hand);
  tray->AddChildObject(book);
  // "removechildren" keeps the arrows, the hand and the book. "removeallchildren" below also drops
  // the book but keeps the hand.
  tray->HandleMessage("removechildren", nullptr, false, false);
  std::vector<std::string> left;
  for (const auto& entry : tray->Children()) left.push_back(entry.key);
  EXPECT_EQ(left, (std::vector<std::string>{"leftarrow", "rightarrow", "handtool", "medicalbooktool"}));
  tray->HandleMessage("removeallchildren", nullptr, false, false);
  left.clear();
  for (const auto& entry : tray->Children()) left.push_back(entry.key);
  EXPECT_EQ(left, (std::vector<std::string>{"leftarrow", "rightarrow", "handtool"}));
}

// Whether the tray forwards a message is read from whether the parent recorded anything at all.
TEST_F(ObjectTypes, ScreensPassToolAndSubgameMessagesUp) {
  const struct {
    const char* message;
    bool passedUp;
  } cases[] = {{"tool_pencil", true},        {"cursor_pencil_tool", true}, {"subgame_won", true},
               {"toobj_pencil_tool", false}, {"removeobj_x_tool", true},   {"runscript_tool", false},
               {"hideobj_nothing", true},    {"showobj_x", false}};
  for (const auto& c : cases) {
    parent->messages.clear();
    tray->HandleMessage(c.message, nullptr, false, false);
    EXPECT_EQ(!parent->messages.empty(), c.passedUp) << c.message;
  }
}

TEST_F(ObjectTypes, SubgamesPassTheirEndUpAndMenusTakeNoChildren) {
  auto game = Load("game");
  game->SetParent(parent);
  ASSERT_EQ(game->Children().Count(), 1u);
  auto menu = game->Children().At(0);
  EXPECT_NE(dynamic_cast<MenuObject*>(menu.get()), nullptr);
  // The children file exists and names leftarrow; the menu still ends up with no children.
  EXPECT_TRUE(menu->Children().Empty()) << "the menu's children file is refused";
  menu->HandleMessage("addglobalobj_leftarrow", nullptr, false, false);
  EXPECT_TRUE(menu->Children().Empty());
  const struct {
    const char* message;
    bool passedUp;
  } cases[] = {{"toobj_x_runstate_wonderful", true},  // "won" inside "wonderful"
               {"subgame_lost", true},
               {"gamedone", true},
               {"scorevalue_5", false},  // to the menus, never up
               {"runstate_default", false}};
  for (const auto& c : cases) {
    parent->messages.clear();
    game->HandleMessage(c.message, nullptr, false, false);
    EXPECT_EQ(!parent->messages.empty(), c.passedUp) << c.message;
  }
}

// A header's own "runstate" word acts on the object itself, even where the
// object's type would pass a message with that name up.
TEST_F(ObjectTypes, AHeaderRunstateRunsOnTheObjectItself) {
  const struct {
    const char* type;
    const char* state;
  } cases[] = {{"subgame", "wonderful"}, {"hall", "toolhint"}, {"menu", "scorevalue"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ObjectSpec spec{c.type, std::string("own") + c.type, {{"default"}, {c.state}}};
    spec.preferences = std::string("runstate_") + c.state;
    WriteObject(root, "t", spec);
    // Load writes nothing: the spec was just written into "t", and Load adds the object to loaded
    // for TearDown.
    auto object = Load(spec.name);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->CurrentState(), c.state);
    EXPECT_EQ(object->ReturnStates(), (std::vector<std::string>{"default"}));
  }
}

}  // namespace
}  // namespace pimbrook
