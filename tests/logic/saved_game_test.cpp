/*
 * Tests the save file userdata.txt, which Stop writes and Start reads back. A fresh game must save
 * in an exact layout; positions, visibility and global children set during play must survive a
 * restart. A file that is cut short or holds a bad record must be rejected whole, copied to its
 * damaged name and reported as exactly one content problem. ReadText, Record and Nested build
 * files that ReadSavedGame reads directly, without running the game.
 */
#include "logic/saved_game.h"

#include <gtest/gtest.h>

#include "logic/screen_keeper.h"
#include "objects/game_object.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "program/text_stream.h"
#include "tests/logic/logic_game.h"
#include "tests/support/content_error_capture.h"
#include "util/text.h"

namespace pimbrook {
namespace {

using testing::Lines;
using testing::LogicGame;
using testing::TempFolder;

// Every record is begin, name, state, x, y, visibility, then its child records and an end; the
// whole file is wrapped in one more begin and end. Cursors is absent, while tools holds pencil at
// 60, 500.
const std::string kFreshGame = Lines({
    "begin",                                                               //
    "begin", "introscreen", "default", "0",  "0",   "True", "end",         //
    "begin", "tools",       "default", "0",  "0",   "True",                //
    "begin", "pencil",      "default", "60", "500", "True", "end", "end",  //
    "end",
});

TEST(SavedGame, AFreshGameLeftAtOnceSavesTheStartScreenAndTheTools) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  // Nothing is written until Stop.
  EXPECT_FALSE(root.Exists("userdata.txt"));
  game.Stop();
  EXPECT_EQ(root.Read("userdata.txt"), kFreshGame) << "cursors is kept out of the file";
}

TEST(SavedGame, PositionsVisibilityAndGlobalChildrenComeBackInTheNextRun) {
  TempFolder root;
  LogicGame game(root);
  game.Start();
  game.Send("cs_room1");
  // The object is moved in place, with no message, and the save still records the new x.
  game.layer->CurrentScreen()->Children().Find("scalpel")->get()->xpos = -30;
  game.Send("toscreen_currentscreen_hideobj_medicalbook");
  game.Send("toscreen_tools_addglobalobj_penciltool");
  game.Stop();
  const std::string saved = root.Read("userdata.txt");
  // Line ends are CRLF, and each record's fields follow its name in the order name, state, x, y,
  // visibility.
  EXPECT_NE(saved.find("\r\nscalpel\r\ndefault\r\n-30\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nmedicalbook\r\ndefault\r\n0\r\n0\r\nFalse\r\n"), std::string::npos) << saved;

  // The same LogicGame starts again over the files the first run left, so it reads the save back.
  game.Start();
  const auto tools = game.layer->ToolsScreen();
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(game.Child(tools, "penciltool"), game.Global("penciltool"))
      << "the global tool is a child of the tools screen again";
  game.Send("cs_room1");
  const auto room = game.layer->CurrentScreen();
  EXPECT_EQ(game.Child(room, "scalpel")->xpos, -30);
  EXPECT_FALSE(game.Child(room, "medicalbook")->Visible);
  EXPECT_TRUE(game.Child(room, "patient")->Visible);
}

// The file a short game leaves: two rooms, a moved object, a global tool.
std::string PlayedGameFile(const TempFolder& root, LogicGame& game) {
  game.Start();
  game.Send("cs_room1");
  game.Send("toscreen_tools_addglobalobj_penciltool");
  game.Send("cs_floor1hall1");
  game.Stop();
  return root.Read("userdata.txt");
}

TEST(SavedGame, AFileCutAtAnyLineStartsANewGameAndIsKeptAside) {
  TempFolder root;
  LogicGame game(root);
  const std::string full = PlayedGameFile(root, game);
  const auto lines = SplitTextLines(full);
  ASSERT_GT(lines.size(), 30u);
  testing::ContentErrorCapture errors;
  // Every prefix is tried, from no lines up to all but the last, so every such file is incomplete.
  for (std::size_t kept = 0; kept < lines.size(); ++kept) {
    SCOPED_TRACE("lines kept: " + std::to_string(kept));
    const std::string cut = Lines(std::vector<std::string>(lines.begin(), lines.begin() + kept));
    root.Write("userdata.txt", cut);
    // Problems are cleared before each run so that the check for exactly one problem counts only
    // this start.
    ClearContentProblems();
    game.Start();
    EXPECT_TRUE(game.layer->Keeper()->Mementos().Empty());
    EXPECT_FALSE(root.Exists("userdata.txt"));
    EXPECT_EQ(root.Read("userdata.damaged.txt"), cut);
    ASSERT_EQ(ContentProblems().size(), 1u);
    EXPECT_EQ(ContentProblems()[0].file, "\\userdata.txt");
    EXPECT_EQ(game.Child(game.layer->ToolsScreen(), "penciltool"), nullptr) << "nothing of the old game";
    game.Stop();
    // After the rejected start the next save is a fresh game again, and the damaged copy is left
    // as it was.
    EXPECT_EQ(root.Read("userdata.txt"), kFreshGame);
    EXPECT_EQ(root.Read("userdata.damaged.txt"), cut) << "the next save leaves the damaged file alone";
  }
}

SavedGameRead ReadText(const TempFolder& root, const std::string& text, MementoList& mementos) {
  root.Write("userdata.txt", text);
  return ReadSavedGame("\\userdata.txt", mementos);
}

TEST(SavedGame, AFileCutAtAnyByteIsDamaged) {
  TempFolder root;
  LogicGame game(root);
  const std::string full = PlayedGameFile(root, game);
  testing::ContentErrorCapture errors;
  testing::ObjectWorld world(root.Path().string());
  for (std::size_t size = 0; size <= full.size(); ++size) {
    MementoList mementos;
    // Only the last line's own end may go: "end" is still read.
    const bool whole = size + 2 >= full.size();
    EXPECT_EQ(ReadText(root, full.substr(0, size), mementos),
              whole ? SavedGameRead::Loaded : SavedGameRead::Damaged)
        << "cut to " << size << " bytes";
    EXPECT_EQ(mementos.Empty(), !whole);
  }
}

// Builds one record with state default and y 0; children are placed before its end, so records
// nest.
std::string Record(const std::string& name, const std::string& x = "0", const std::string& visible = "True",
                   const std::string& children = "") {
  return Lines({"begin", name, "default", x, "0", visible}) + children + Lines({"end"});
}

// Opens depth records, each inside the last, then closes them all; six lines per record.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += Lines({"begin", "n" + std::to_string(i), "s", "1", "2", "False"});
  for (int i = 0; i < depth; ++i) text += Lines({"end"});
  return text;
}

TEST(SavedGame, WrongRecordsMakeTheFileDamaged) {
  TempFolder root;
  testing::ObjectWorld world(root.Path().string());
  testing::ContentErrorCapture errors;
  const std::string begin = Lines({"begin"});
  const std::string end = Lines({"end"});
  struct Case {
    const char* what;
    std::string text;
    int line;
  };
  const std::vector<Case> cases = {
      {"empty file", "", 1},
      {"x not a number", begin + Record("room1", "left") + end, 5},
      {"x out of range", begin + Record("room1", "40000") + end, 5},
      {"visibility not a truth word", begin + Record("room1", "0", "maybe") + end, 7},
      {"two screens of one name", begin + Record("room1") + Record("ROOM1") + end, 10},
      {"two children of one name", begin + Record("room1", "0", "True", Record("a") + Record("A")) + end, 16},
      {"records nested too deep", begin + Nested(10000) + end, 6 * 64 + 2},
      {"no trailer", begin + Record("room1"), 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearContentProblems();
    MementoList mementos;
    EXPECT_EQ(ReadText(root, c.text, mementos), SavedGameRead::Damaged);
    EXPECT_TRUE(mementos.Empty());
    // Even the empty file is copied to the damaged name.
    EXPECT_EQ(root.Read("userdata.damaged.txt"), c.text);
    ASSERT_EQ(ContentProblems().size(), 1u);
    EXPECT_EQ(ContentProblems()[0].line, c.line) << ContentProblems()[0].message;
  }
}

TEST(SavedGame, ReadsWhatItWritesAndIgnoresLinesAfterTheTrailer) {
  TempFolder root;
  testing::ObjectWorld world(root.Path().string());
  MementoList written;
  auto screen = std::make_shared<GameObjectMemento>();
  screen->m_strObjectName = "room1";
  screen->m_strCurrentState = "better2";
  // These are the 16-bit extremes, and both must come back unchanged; the cases above show 40000
  // is rejected.
  screen->m_nCurrentX = -32768;
  screen->m_nCurrentY = 32767;
  screen->m_bIsVisible = false;
  GameObjectMemento* parent = screen.get();
  // With the screen this makes 101 levels; the writer keeps only kMaxMementoDepth of them and
  // reports the cut once.
  for (int i = 0; i < 100; ++i) {  // deeper than a file may nest
    auto child = std::make_shared<GameObjectMemento>();
    child->m_strObjectName = "c" + std::to_string(i);
    GameObjectMemento* next = child.get();
    parent->m_ptrMementoChildren.Add(child->m_strObjectName, child);
    parent = next;
  }
  written.Add("room1", screen);
  // These four are written into the list, but only room1 comes back when the file is read.
  for (const char* skipped : {"bigshooter", "Square2", "cursors", "tutorial1"}) {
    auto other = std::make_shared<GameObjectMemento>();
    other->m_strObjectName = skipped;
    written.Add(skipped, other);
  }
  testing::ContentErrorCapture errors;
  ASSERT_TRUE(WriteSavedGame("\\userdata.txt", written));
  EXPECT_EQ(errors.Lines().size(), 1u) << "the levels too deep are left out, once reported";
  // Lines after the closing end are ignored, even an unfinished record.
  root.Write("userdata.txt", root.Read("userdata.txt") + Lines({"begin", "junk"}));

  MementoList read;
  ASSERT_EQ(ReadSavedGame("\\userdata.txt", read), SavedGameRead::Loaded);
  ASSERT_EQ(read.Count(), 1u);
  const GameObjectMemento& back = *read.At(0);
  EXPECT_EQ(back.m_strObjectName, "room1");
  EXPECT_EQ(back.m_strCurrentState, "better2");
  EXPECT_EQ(back.m_nCurrentX, -32768);
  EXPECT_EQ(back.m_nCurrentY, 32767);
  EXPECT_FALSE(back.m_bIsVisible);
  std::size_t depth = 1;
  for (const GameObjectMemento* m = &back; !m->m_ptrMementoChildren.Empty();
       m = m->m_ptrMementoChildren.At(0).get())
    ++depth;
  EXPECT_EQ(depth, kMaxMementoDepth);
}

TEST(SavedGame, DamagedFileNames) {
  EXPECT_EQ(DamagedFileName("\\userdata.txt"), "\\userdata.damaged.txt");
  // Without an extension, ".damaged" is appended; the dot in the folder name saves.d is not taken
  // for one.
  EXPECT_EQ(DamagedFileName("\\saves.d\\game"), "\\saves.d\\game.damaged");
}

}  // namespace
}  // namespace pimbrook
