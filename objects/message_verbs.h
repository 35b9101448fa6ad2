#pragma once
// Every verb of the game's messages and script statements, in one table per
// receiver: the word, how it is matched, its argument, what it does and what
// `pimbrook-dev check` verifies. The receivers (game objects of each class,
// the game logic layer) act on the row they find and the checker follows the
// same rows, so the two cannot drift. Rows are tried in order; the first one
// that matches wins, as the words are matched by containment.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pimbrook {

// What a row's word is compared with, case ignored. Messages are split at
// "_" (empty fields dropped); statements at spaces.
enum class VerbMatch : std::uint8_t {
  kFirstPart,     // the first part is the word
  kInFirstPart,   // the first part contains the word
  kInMessage,     // the whole message contains the word
  kWholeMessage,  // the whole message is the word
};

// What the receiver does.
enum class Verb : std::uint8_t {
  // Game objects (the core every class falls back to).
  kShowObject,       // shows the children named p1
  kHideObject,       // hides the children named p1
  kShowType,         // shows the children of type p1
  kHideType,         // hides the children of type p1
  kRunScript,        // runs the object's script p1
  kUserAction,       // the object's update with the action p1
  kAddGlobalObject,  // adds the global object p1 as a child
  kToType,           // p2_p3... to every child of type p1
  kToObject,         // p2_p3... to every child named p1 (or the global doctor)
  kPassUp,           // the message to the parent, unchanged
  kRunState,         // runs the state p1
  kProcessState,     // changes to the state p1
  kGoodJob,          // runs one of greatjob1..3 at random
  kSpecialEffect,    // starts the effect p1
  kRemoveObject,     // removes the children named p1, else passes the message up
  kIncrementState,   // "change <incrementstate>"
  // Screens.
  kScrollToolsOn,    // the tray shows the next tools
  kScrollToolsBack,  // the tray shows the previous tools
  kRemoveAllTools,   // every tool leaves the tray but the hand
  kRemoveTools,      // every tool leaves the tray but the hand and the medical book
  kOfferTool,        // the tray answers tool_yes_p1, tool_alreadyhavetool or tool_toomany
  // Sub-games, menus and point systems.
  kScoreToMenu,     // the message to the child of type "menu"
  kScoreToScoring,  // the message to the child of type "scoring"
  kAddPointClass,   // a point class p1 at 0
  kAddPoints,       // p1 p2, p3 p4 ... added to the point classes
  kRemovePoints,    // p1 p2, p3 p4 ... taken from the point classes
  // The game logic layer.
  kChangeCursor,         // the cursor p1 ("p1cursor")
  kTool,                 // the tools screen's answer, or a tool asked of it
  kToScreen,             // p2_p3... to the screen p1 ("tools", "cursors", "currentscreen" or listed)
  kSubgameDone,          // back to the screen and cursor before the sub-game
  kSubgame,              // into the sub-game screen p1, or out of it (won, lost)
  kResetAllTools,        // the tray emptied but the hand; the hand cursor
  kResetTools,           // the tray emptied but the hand and book; the hand cursor
  kBuyNow,               // the maker's product page
  kScreenPrevious,       // back to the previous screen
  kChangeScreen,         // to the screen p1
  kRemoveCurrentTool,    // "removeobj_currenttool": the current tool leaves the tray
  kToCurrentScreen,      // the message to the current screen
  kMouseClick,           // a press at p1, p2
  kMouseMove,            // a move to p1, p2
  kHideOnCurrentScreen,  // a hideobj from another screen to the current one
  kPlayMusic,
  kStopMusic,
  kResetGame,        // the saved game deleted; the game starts afresh
  kExitOnDemand,     // the exit dialog shown
  kEndExitOnDemand,  // the exit dialog gone
  kExitGame,         // the music stops, the game ends
  kValueScreen,      // one of the three reminder screens at random
  // Script statements.
  kMessageToParent,    // "mtp NAME": the message to the parent
  kChangeState,        // "change NAME": changes to the state
  kRunSound,           // "runsound NAME"
  kRunStateStatement,  // "runstate NAME"
};

// What `pimbrook-dev check` verifies for a row.
enum class VerbCheck : std::uint8_t {
  kNothing,                   // nothing to verify
  kNameGiven,                 // p1 is there
  kObjectNamed,               // some object or global object is named p1
  kObjectNamedOrCurrentTool,  // as kObjectNamed, unless p1 says "currenttool"
  kTypeExists,                // some object has the type p1
  kGlobalObjectNamed,         // a global object is named p1
  kReceiverHasScript,         // the receiver has the script p1
  kReceiverHasState,          // the receiver has the state p1
  kReceiverHasSound,          // the receiver has the sound p1
  kGreatJobStates,            // the receiver has greatjob1, greatjob2 and greatjob3
  kEffectNamed,               // p1 names an effect
  kDeliveredToType,           // p2_p3... checked at some object of type p1
  kDeliveredToObject,         // p2_p3... checked at some object named p1
  kAtTheTop,                  // the message checked at the game logic layer
  kFollowedUp,                // the message checked at the parent
  kCoreVerbs,                 // the message checked with the core's rows
  kCursorNamed,               // a global object is named p1 + "cursor"
  kToolMessage,               // at most three parts; the objects it names exist
  kScreenMessage,             // p1 is a screen, and p2_p3... is checked there
  kSubgameScreen,             // p1 is "won", "lost" or a listed screen
  kScreenNamed,               // p1 is a listed screen
  kObjectMessage,             // the message checked at an object it names
  kReminderScreens,           // reminderscreen1..3 are listed
};

struct MessageVerb {
  std::string_view word;
  VerbMatch match;
  Verb verb;
  std::string_view argument;  // what follows the word, for people
  VerbCheck check;
  // The row does not match a message that contains one of these words.
  std::array<std::string_view, 3> unless{};
  // Only the tool tray (the screen named "tools") takes it.
  bool trayOnly = false;
  // After acting, the receiver passes the message on to its parent.
  bool thenPassesUp = false;
};

using VerbTable = std::span<const MessageVerb>;

// The rows of each receiver, in the order they are tried.
VerbTable ObjectVerbs();       // every game object (the core)
VerbTable ScreenVerbs();       // "hall", "overlay"; then the core's
VerbTable SubgameVerbs();      // "subgame"; then the core's
VerbTable MenuVerbs();         // "menu"; then the core's
VerbTable PointSystemVerbs();  // "pointsystem"; then the core's
VerbTable LayerVerbs();        // the game logic layer at the top
VerbTable StatementVerbs();    // script action lines: the first word

// Whether an object of this name is the tool tray, which takes the tray-only rows.
bool IsToolTray(std::string_view objectName);

// The first non-empty "_" part of a message.
std::string_view FirstPart(std::string_view message);

// The first row of table that matches; none when no row does. firstPart is
// FirstPart(message); tray says the receiver is the tool tray.
const MessageVerb* FindVerb(VerbTable table, std::string_view message, std::string_view firstPart,
                            bool tray = false);

}  // namespace pimbrook
