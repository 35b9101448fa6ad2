/*
 * Holds the verb tables that route messages for objects, screens, subgames, the menu, the point
 * system, the layer and script statements, plus the lookup over them. Each row names a word, how
 * it matches, the verb, a description of its argument and a check kind. FindVerb walks one table
 * in order and returns the first row that matches, is allowed for the caller's tray flag, and is
 * not excluded by its unless words. Row order therefore decides which verb wins when several rows
 * could match one message.
 */
#include "objects/message_verbs.h"

#include "util/text.h"

namespace pimbrook {

namespace {

using enum VerbMatch;
using enum VerbCheck;

// clang-format off
constexpr MessageVerb kObjectVerbs[] = {
    {"showobj",        kInFirstPart, Verb::kShowObject,      "object name", kObjectNamed},
    {"runscript",      kInFirstPart, Verb::kRunScript,       "script name", kReceiverHasScript},
    {"useraction",     kFirstPart,   Verb::kUserAction,      "action",      kNameGiven},
    {"hidetype",       kInFirstPart, Verb::kHideType,        "type word",   kTypeExists, {}, false, true},
    {"hideobj",        kInFirstPart, Verb::kHideObject,      "object name", kObjectNamed, {}, false, true},
    {"addglobalobj",   kFirstPart,   Verb::kAddGlobalObject, "global object name", kGlobalObjectNamed},
    {"showtype",       kInFirstPart, Verb::kShowType,        "type word",   kTypeExists},
    {"totype",         kInFirstPart, Verb::kToType,          "type word, then a message", kDeliveredToType},
    {"toobj",          kInFirstPart, Verb::kToObject,        "object name, then a message", kDeliveredToObject},
    {"toscreen",       kFirstPart,   Verb::kPassUp,          "screen name, then a message", kAtTheTop},
    {"runstate",       kFirstPart,   Verb::kRunState,        "state name",  kReceiverHasState},
    {"goodjob",        kFirstPart,   Verb::kGoodJob,         "",            kGreatJobStates},
    {"processstate",   kFirstPart,   Verb::kProcessState,    "state name",  kReceiverHasState},
    {"changestate",    kFirstPart,   Verb::kProcessState,    "state name",  kReceiverHasState},
    {"cs",             kInFirstPart, Verb::kPassUp,          "screen name", kAtTheTop},
    {"specialeffect",  kInFirstPart, Verb::kSpecialEffect,   "effect name", kEffectNamed},
    {"removeobj",      kInFirstPart, Verb::kRemoveObject,    "object name", kObjectNamedOrCurrentTool},
    {"incrementstate", kFirstPart,   Verb::kIncrementState,  "",            kNothing},
};

// These rows match anywhere in the message. The "tool" row takes any message containing "tool"
// unless it also contains removeobj, runscript or toobj; such a message falls through to later
// rows.
constexpr MessageVerb kScreenVerbs[] = {
    {"addglobalobj",      kInMessage,    Verb::kAddGlobalObject, "global object name", kCoreVerbs},
    {"inctoolcounter",    kWholeMessage, Verb::kScrollToolsOn,   "",         kNothing},
    {"dectoolcounter",    kWholeMessage, Verb::kScrollToolsBack, "",         kNothing},
    {"tool",              kInMessage,    Verb::kPassUp,          "anything", kFollowedUp, {"removeobj", "runscript", "toobj"}},
    {"subgame",           kInMessage,    Verb::kPassUp,          "anything", kFollowedUp},
    {"removeallchildren", kInMessage,    Verb::kRemoveAllTools,  "",         kNothing, {}, true},
    {"removechildren",    kInMessage,    Verb::kRemoveTools,     "",         kNothing, {}, true},
    {"addchild?",         kInMessage,    Verb::kOfferTool,       "tool name", kNothing, {}, true},
};

// "scorevalue" comes first, so a message containing both "scorevalue" and "done" is treated as a
// score.
constexpr MessageVerb kSubgameVerbs[] = {
    {"scorevalue", kInMessage, Verb::kScoreToMenu, "score",    kNothing},
    {"done",       kInMessage, Verb::kPassUp,      "anything", kFollowedUp},
    {"won",        kInMessage, Verb::kPassUp,      "anything", kFollowedUp},
    {"lost",       kInMessage, Verb::kPassUp,      "anything", kFollowedUp},
};

constexpr MessageVerb kMenuVerbs[] = {
    {"scorevalue", kInMessage, Verb::kScoreToScoring, "score", kNothing},
};

constexpr MessageVerb kPointSystemVerbs[] = {
    {"addclass",     kFirstPart, Verb::kAddPointClass, "point class",                 kNothing},
    {"addpoints",    kFirstPart, Verb::kAddPoints,     "point class, amount, ...",    kNothing},
    {"removepoints", kFirstPart, Verb::kRemovePoints,  "point class, amount, ...",    kNothing},
};

// The containment rows come after the exact first-part rows they could overlap. Example:
// "cs_valuescreen" is taken by the "cs" row before "valuescreen" is tested.
constexpr MessageVerb kLayerVerbs[] = {
    {"cursor",          kFirstPart, Verb::kChangeCursor,         "cursor name",  kCursorNamed},
    {"tool",            kFirstPart, Verb::kTool,                 "yes and tool name, alreadyhavetool, toomany, or a tool name", kToolMessage},
    {"toscreen",        kFirstPart, Verb::kToScreen,             "screen name, then a message", kScreenMessage},
    {"subgamedone",     kInMessage, Verb::kSubgameDone,          "",             kNothing},
    {"subgame",         kFirstPart, Verb::kSubgame,              "won, lost or a screen name", kSubgameScreen},
    {"resetalltools",   kInMessage, Verb::kResetAllTools,        "",             kNothing},
    {"resettools",      kInMessage, Verb::kResetTools,           "",             kNothing},
    {"buynow",          kInMessage, Verb::kBuyNow,               "",             kNothing},
    {"screenprevious",  kInMessage, Verb::kScreenPrevious,       "",             kNothing},
    {"cs",              kFirstPart, Verb::kChangeScreen,         "screen name",  kScreenNamed},
    {"removeobj",       kFirstPart, Verb::kRemoveCurrentTool,    "currenttool",  kNothing},
    {"toobj",           kFirstPart, Verb::kToCurrentScreen,      "object name, then a message", kObjectMessage},
    {"mouseclick",      kFirstPart, Verb::kMouseClick,           "x, y",         kNothing},
    {"mousemove",       kFirstPart, Verb::kMouseMove,            "x, y",         kNothing},
    {"hideobj",         kFirstPart, Verb::kHideOnCurrentScreen,  "object name",  kNothing},
    {"playmusic",       kFirstPart, Verb::kPlayMusic,            "",             kNothing},
    {"stopmusic",       kFirstPart, Verb::kStopMusic,            "",             kNothing},
    {"resetgame",       kFirstPart, Verb::kResetGame,            "",             kNothing},
    {"exitondemand",    kFirstPart, Verb::kExitOnDemand,         "",             kNothing},
    {"endexitondemand", kFirstPart, Verb::kEndExitOnDemand,      "",             kNothing},
    {"exitgame",        kFirstPart, Verb::kExitGame,             "",             kNothing},
    {"valuescreen",     kInMessage, Verb::kValueScreen,          "",             kReminderScreens},
};

// The order of the checker's list of statements ("mtp, change, runstate, runsound").
constexpr MessageVerb kStatementVerbs[] = {
    {"mtp",      kFirstPart, Verb::kMessageToParent,    "message",    kFollowedUp},
    {"change",   kFirstPart, Verb::kChangeState,        "state name", kReceiverHasState},
    {"runstate", kFirstPart, Verb::kRunStateStatement,  "state name", kReceiverHasState},
    {"runsound", kFirstPart, Verb::kRunSound,           "sound name", kReceiverHasSound},
};
// clang-format on

bool Matches(const MessageVerb& row, std::string_view message, std::string_view firstPart) {
  // kFirstPart needs the first part to equal the word and kInFirstPart needs it to contain the
  // word. kInMessage searches the whole message and kWholeMessage needs the whole message to equal
  // the word. All comparisons ignore case.
  switch (row.match) {
    case kFirstPart:
      return EqualsNoCase(firstPart, row.word);
    case kInFirstPart:
      return ContainsNoCase(firstPart, row.word);
    case kInMessage:
      return ContainsNoCase(message, row.word);
    case kWholeMessage:
      return EqualsNoCase(message, row.word);
  }
  // An unknown match kind never matches.
  return false;
}

// The words of unless fill it from the front.
bool Excluded(const MessageVerb& row, std::string_view message) {
  // Example: "tool_removeobj_x" matches the tool row but is excluded by "removeobj". A row whose
  // first unless slot is empty is never excluded.
  for (std::string_view word : row.unless) {
    if (word.empty()) return false;
    if (ContainsNoCase(message, word)) return true;
  }
  return false;
}

}  // namespace

// Each table is a namespace-scope constexpr array with static storage, so the returned table stays
// valid for the whole run.
VerbTable ObjectVerbs() { return kObjectVerbs; }
VerbTable ScreenVerbs() { return kScreenVerbs; }
VerbTable SubgameVerbs() { return kSubgameVerbs; }
VerbTable MenuVerbs() { return kMenuVerbs; }
VerbTable PointSystemVerbs() { return kPointSystemVerbs; }
VerbTable LayerVerbs() { return kLayerVerbs; }
VerbTable StatementVerbs() { return kStatementVerbs; }

// Compares without regard to case, so "Tools" also names the tray.
bool IsToolTray(std::string_view objectName) { return EqualsNoCase(objectName, "tools"); }

// Leading underscores are skipped, and the part ends at the next underscore. Example:
// "__runstate_default" gives "runstate". An empty message or one made only of underscores gives an
// empty part.
std::string_view FirstPart(std::string_view message) {
  const std::size_t start = message.find_first_not_of('_');
  if (start == std::string_view::npos) return {};
  const std::size_t end = message.find('_', start);
  return message.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Rows marked trayOnly are skipped unless tray is set. A row excluded by its unless words does not
// end the search, so a later row may still match. The result is null when no row qualifies.
const MessageVerb* FindVerb(VerbTable table, std::string_view message, std::string_view firstPart,
                            bool tray) {
  for (const MessageVerb& row : table) {
    if (row.trayOnly && !tray) continue;
    if (!Matches(row, message, firstPart)) continue;
    if (!Excluded(row, message)) return &row;
  }
  return nullptr;
}

}  // namespace pimbrook
