#include "objects/message_verbs.h"

#include <gtest/gtest.h>

#include <string>

namespace pimbrook {
namespace {

struct VerbCase {
  const char* table;
  const char* message;
  bool tray;
  const char* row;  // the word of the row that takes it; "" for none
};

VerbTable TableNamed(std::string_view name) {
  if (name == "object") return ObjectVerbs();
  if (name == "screen") return ScreenVerbs();
  if (name == "subgame") return SubgameVerbs();
  if (name == "layer") return LayerVerbs();
  return StatementVerbs();
}

// Words are found by containment and the first row wins, so the order of the
// rows decides what a message that holds two words does.
TEST(MessageVerbs, TheFirstRowThatMatchesTakesTheMessage) {
  const VerbCase cases[] = {
      {"object", "ShowObj_lamp", false, "showobj"},
      {"object", "xshowobjx_lamp", false, "showobj"},        // contained in the first part
      {"object", "lamp_showobj", false, ""},                 // not in the first part
      {"object", "useraction2_x", false, ""},                // the whole first part only
      {"object", "runscripthideobj_x", false, "runscript"},  // the earlier row wins
      {"object", "__cs_hall", false, "cs"},                  // empty parts are dropped
      {"object", "docs_x", false, "cs"},                     // "cs" is found inside a word
      {"screen", "tool_hammer", false, "tool"},
      {"screen", "toobj_hammertool_runstate_x", false, ""},  // "toobj" keeps "tool" from passing it up
      {"screen", "addglobalobj_hammertool", false, "addglobalobj"},
      {"screen", "removechildren", false, ""},  // only the tray takes it
      {"screen", "removechildren", true, "removechildren"},
      {"screen", "removeallchildren", true, "removeallchildren"},
      {"screen", "inctoolcounter_x", true, "tool"},  // not the whole message: "tool" in it wins
      {"subgame", "scorevalue_won", false, "scorevalue"},
      {"subgame", "gamewon", false, "won"},
      {"layer", "resettools", false, "resettools"},
      {"layer", "resetalltools", false, "resetalltools"},
      {"layer", "x_valuescreen", false, "valuescreen"},  // the whole message is searched
      {"layer", "hidetype_x", false, ""},
      {"statement", "MTP", false, "mtp"},
      {"statement", "mtps", false, ""},
  };
  for (const VerbCase& c : cases) {
    const MessageVerb* row = FindVerb(TableNamed(c.table), c.message, FirstPart(c.message), c.tray);
    EXPECT_EQ(row ? std::string(row->word) : std::string(), c.row) << c.table << ": " << c.message;
  }
}

}  // namespace
}  // namespace pimbrook
