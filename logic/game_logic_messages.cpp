// The game-level messages: the verbs that reach the top of the object tree.

#include <cmath>

#include "diagnostics/trace.h"
#include "logic/first_visit_help.h"
#include "logic/game_logic_layer.h"
#include "logic/game_run_hooks.h"
#include "logic/screen_keeper.h"
#include "objects/game_object.h"
#include "objects/message_verbs.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/shell_service.h"
#include "program/file_helpers.h"
#include "program/maker.h"
#include "program/program_state.h"
#include "program/settings.h"
#include "sound/sound_state.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

namespace {

// parts[from] + "_" + parts[from + 1] + ...
std::string JoinFrom(const std::vector<std::string>& parts, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < parts.size(); ++i) {
    if (!joined.empty()) joined += '_';
    joined += parts[i];
  }
  return joined;
}

}  // namespace

// Routes the layer's own messages through HandleMessage, so they take the same verb lookup as
// messages from the tree. The null sender leaves the trace name empty, and the hide-on-current
// case ignores such messages.
void GameLogicLayer::Send(const std::string& message) { HandleMessage(message, nullptr, false, false); }

// Takes the message to an object with no sender. When the screen pointer is null, the message is
// dropped.
void GameLogicLayer::SendTo(const std::shared_ptr<GameObject>& screen, const std::string& message,
                            bool verifyMode, bool isValid) {
  // Held: the screen's handling may make the layer drop it.
  if (const std::shared_ptr<GameObject> target = screen)
    target->HandleMessage(message, nullptr, verifyMode, isValid);
}

void GameLogicLayer::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                                   bool verifyMode, bool isValid) {
  // Traces every message before the verb lookup, including messages no verb takes.
  TraceMessage(sender ? std::string_view(sender->ObjectName) : std::string_view(), message);
  // Held: a message may end the game and drop the layer.
  auto self = weak_from_this().lock();
  // The message is split on underscores, and p0 and p1 default to empty. This lets cases read them
  // without a size check of their own.
  const std::vector<std::string> parts = SplitNonEmpty(message, "_");
  const std::string p0 = parts.size() > 0 ? parts[0] : std::string();
  const std::string p1 = parts.size() > 1 ? parts[1] : std::string();
  const MessageVerb* verb = FindVerb(LayerVerbs(), message, p0);
  // The lookup gets both the whole message and its first part.
  if (!verb) return;  // nothing at the top takes it
  switch (verb->verb) {
    case Verb::kChangeCursor:
      if (parts.size() > 1) ChangeCursor(p1);
      break;
    case Verb::kTool:
      // Only "tool_X" or "tool_yes_X" shapes pass; longer messages are ignored.
      if (parts.size() <= 3) HandleTool(parts);
      break;
    case Verb::kToScreen:
      ToScreen(parts);
      break;
    case Verb::kSubgameDone:
      // The previous screen is copied first because the screen change that "cs_" starts can
      // replace m_objPreviousScreen. The screen is switched before the cursor word is sent.
      if (const auto previous = m_objPreviousScreen) {
        Send("cs_" + previous->ObjectName);
        Send("cursor_" + m_strPreviousCursor);
      }
      break;
    case Verb::kSubgame:
      if (parts.size() > 1) SubgameMessage(p1);
      break;
    case Verb::kResetAllTools:
      // The tools screen is emptied before the hand cursor is set, so no carried tool stays on
      // show.
      SendTo(m_objToolsScreen, "removeallchildren");
      Send("cursor_hand");
      break;
    case Verb::kResetTools:
      SendTo(m_objToolsScreen, "removechildren");
      Send("cursor_hand");
      break;
    case Verb::kBuyNow:
      if (Shell* shell = Platform().shell) shell->OpenUrl(std::string(kProductPage));
      break;
    case Verb::kScreenPrevious:
      ScreenPrevious();
      break;
    case Verb::kChangeScreen:
      if (parts.size() > 1) ChangeScreen(p1);
      break;
    case Verb::kRemoveCurrentTool:
      // The carried tool's child on the tools screen is named after the cursor plus "tool". For
      // example, cursor "scalpel" removes child "scalpeltool".
      if (ContainsNoCase(p1, "currenttool")) {
        if (const auto tools = m_objToolsScreen) tools->RemoveChild(m_strCurrentCursor + "tool");
        m_strPreviousCursor.clear();
        m_strCurrentCursor = "hand";
        Send("cursor_hand");
      }
      break;
    case Verb::kToCurrentScreen:
      // The whole message goes on unchanged, with its verify and valid flags.
      SendTo(m_objCurrentScreen, message, verifyMode, isValid);
      break;
    case Verb::kMouseClick:
    case Verb::kMouseMove: {
      // Both coordinates must parse as int16, or the message is dropped. For example,
      // "mouseclick_120_45" calls MapMouseClick(120, 45).
      const auto x = parts.size() > 1 ? ReadInt16(parts[1]) : std::nullopt;
      const auto y = parts.size() > 2 ? ReadInt16(parts[2]) : std::nullopt;
      if (!x || !y) break;
      if (verb->verb == Verb::kMouseClick) {
        MapMouseClick(*x, *y);
      } else {
        MapMouseCoords(*x, *y);
      }
      break;
    }
    case Verb::kHideOnCurrentScreen: {
      const auto current = m_objCurrentScreen;
      // The message is forwarded only when it came from some object other than the current screen,
      // so it never bounces back to its own sender. Messages with no sender are dropped.
      if (sender && current && !EqualsNoCase(sender->ObjectName, current->ObjectName))
        SendTo(current, message, verifyMode, isValid);
      break;
    }
    case Verb::kPlayMusic:
      PlaySound();
      break;
    case Verb::kStopMusic:
      if (const auto music = m_objMusic) music->StopSound();
      break;
    case Verb::kResetGame:
      // The reset flag makes TurnOff and SaveProgress skip saving, so the deleted file is not
      // written again.
      DeleteFileIfExists(AppFilePath(std::string("\\") + kSavedGameFile));
      m_bGameReset = true;
      break;
    case Verb::kExitOnDemand:
      m_bExitDialog = true;
      // While the exit dialog flag is set, mouse input is offered to the cursors screen first.
      SendTo(m_objCursorsScreen, "showtype_dialog");
      break;
    case Verb::kEndExitOnDemand:
      m_bExitDialog = false;
      break;
    case Verb::kExitGame:
      ExitGame();
      break;
    case Verb::kValueScreen:
      ValueScreen();
      break;
    default:
      break;
  }
}

// The new cursor object is looked up as the name plus "cursor", so "hand" finds "handcursor". If
// none is found, m_objCursor stays null. m_bCursorChanged stops the next MapMouseClick from
// reaching the current screen.
void GameLogicLayer::ChangeCursor(const std::string& name) {
  m_strPreviousCursor = m_strCurrentCursor;
  m_strCurrentCursor = name;
  const auto cursors = m_objCursorsScreen;
  // The move empties m_objCursor before the old cursor is turned off and detached.
  if (const auto old = std::move(m_objCursor)) {
    old->TurnOff();
    if (cursors) cursors->RemoveChild(old->ObjectName);
  }
  m_objCursor = FindGlobalObject(name + "cursor");
  if (const auto cursor = m_objCursor) {
    if (cursors) cursors->AddChildObject(cursor);
    cursor->TurnOn();
  }
  m_bCursorChanged = true;
}

// The first "tool_X" asks the tools screen "Addchild?_X". Its answer comes back as "tool_yes_X",
// "tool_alreadyhavetool" or "tool_toomany", and each answer becomes a doctor or object script on
// the current screen.
void GameLogicLayer::HandleTool(const std::vector<std::string>& parts) {
  const std::string p1 = parts.size() > 1 ? parts[1] : std::string();
  const std::string p2 = parts.size() > 2 ? parts[2] : std::string();
  if (EqualsNoCase(p1, "yes")) {
    SendTo(m_objCurrentScreen, "toobj_" + p2 + "_runscript_toolwon");
    // The tool-item help runs once, for the first tool won that is not the medical book.
    if (!m_help.m_bHelpToolItem && !EqualsNoCase(p2, "medicalbook")) {
      SendTo(m_objCurrentScreen, "toobj_doctor_runstate_helptoolitem");
      m_help.m_bHelpToolItem = true;
    }
  } else if (EqualsNoCase(p1, "alreadyhavetool")) {
    SendTo(m_objCurrentScreen, "toobj_doctor_runstate_alreadyhaveone");
  } else if (EqualsNoCase(p1, "toomany")) {
    SendTo(m_objCurrentScreen, "toobj_doctor_runstate_toomany");
  } else if (parts.size() > 1) {
    // The tools screen answers with one of the three forms above.
    SendTo(m_objToolsScreen, "Addchild?_" + p1);
  }
}

// Strips the verb and the screen name and forwards the rest. For example,
// "toscreen_cursors_showobj_personcursor" gives the cursors screen "showobj_personcursor".
void GameLogicLayer::ToScreen(const std::vector<std::string>& parts) {
  if (parts.size() < 2) return;
  const std::string& name = parts[1];
  const std::string rest = JoinFrom(parts, 2);
  if (EqualsNoCase(name, "tools")) {
    SendTo(m_objToolsScreen, rest);
  } else if (EqualsNoCase(name, "cursors")) {
    SendTo(m_objCursorsScreen, rest);
  } else if (EqualsNoCase(name, "currentscreen")) {
    SendTo(m_objCurrentScreen, rest);
  } else {
    // Other names are looked up through the keeper. Unknown screens drop the message.
    const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
    if (!keeper) return;
    const std::shared_ptr<GameObject> screen = keeper->GetScreen(name);
    if (!screen) return;
    SendTo(screen, rest);
    // Saved so the change outlives the screen's stay in the cache.
    keeper->SaveScreen(screen);
  }
}

// "won" or "lost" returns to the previous screen and tells the patient the result. Any other word
// must name an existing screen, which is then entered.
void GameLogicLayer::SubgameMessage(const std::string& which) {
  const bool won = EqualsNoCase(which, "won");
  if (won || EqualsNoCase(which, "lost")) {
    if (g_bPersonalize) Send("toscreen_cursors_showobj_personcursor");
    Send("subgamedone");
    SendTo(m_objCurrentScreen,
           won ? "totype_patient_useraction_gamewon" : "totype_patient_useraction_gamelost");
    // Cleared so the next click is offered to the current screen, even though the "cursor_" send
    // set the flag.
    m_bCursorChanged = false;
    return;
  }
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  if (!keeper || !keeper->DoesScreenExist(which)) return;
  if (g_bPersonalize) Send("toscreen_cursors_hideobj_personcursor");
  Send("cs_" + which);
}

// The current screen is saved and handed back to the keeper, and the previous one is loaded and
// shown. Clearing m_objPreviousScreen makes a second call do nothing until ChangeScreen sets it
// again.
void GameLogicLayer::ScreenPrevious() {
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  const std::shared_ptr<GameObject> previous = m_objPreviousScreen;
  if (!keeper || !previous) return;
  if (const auto current = m_objCurrentScreen) {
    current->TurnOff();
    keeper->SaveScreen(current);
    keeper->FreeToReleaseScreen(current);
  }
  keeper->LoadScreen(previous);
  m_objCurrentScreen = previous;
  if (m_objCurrentScreen) TraceScreen(m_objCurrentScreen->ObjectName);
  m_objPreviousScreen.reset();
  previous->TurnOn();
}

void GameLogicLayer::ChangeScreen(const std::string& name) {
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  if (!keeper || !keeper->DoesScreenExist(name)) return;
  if (const auto current = m_objCurrentScreen) {
    current->TurnOff();
    keeper->SaveScreen(current);
  }
  // The older previous screen, possibly null, is released before it is overwritten. Only one
  // previous screen is kept.
  keeper->FreeToReleaseScreen(m_objPreviousScreen);
  m_objPreviousScreen = m_objCurrentScreen;
  m_objCurrentScreen = keeper->GetScreen(name);
  if (m_objCurrentScreen) TraceScreen(m_objCurrentScreen->ObjectName);
  if (const auto current = m_objCurrentScreen) current->TurnOn();

  // Tools are shown only for names containing "room" or "hall". For example, "patientroom1" turns
  // them on.
  if (ContainsNoCase(name, "room") || ContainsNoCase(name, "hall")) {
    m_strToolsShown = "on";
    if (const auto tools = m_objToolsScreen) tools->TurnOn();
  } else {
    m_strToolsShown = "off";
    // Tools cannot be carried outside rooms and halls.
    Send("cursor_hand");
  }
  // Help runs last, so its doctor state goes to the screen just entered.
  OneShotHelp(name);
}

void GameLogicLayer::OneShotHelp(const std::string& name) {
  for (const FirstVisitHelp& help : FirstVisitHelps()) {
    // Each entry names a HelpFlags member through a pointer to member. Once sent, a help is
    // skipped for the rest of the run, and across runs once the flags are saved.
    if (m_help.*help.given || !help.givenOn(name)) continue;
    SendTo(m_objCurrentScreen, std::string("toobj_doctor_runstate_") + help.state);
    m_help.*help.given = true;
  }
}

// Scales a random unit value by 3 and rounds half to even. For example, 0.4 gives 1.2, which
// rounds to 1 and shows reminderscreen1. Any value other than 1 or 2, and any run without a random
// service, shows reminderscreen3.
void GameLogicLayer::ValueScreen() {
  double r = 0.0;
  if (Random* random = Platform().random) {
    if (const Clock* clock = Platform().clock) random->Seed(static_cast<std::uint32_t>(clock->NowMs()));
    r = RoundHalfEven(random->NextUnit() * 3.0);
  }
  if (r == 2.0) {
    Send("cs_reminderscreen2");
  } else if (r == 1.0) {
    Send("cs_reminderscreen1");
  } else {
    Send("cs_reminderscreen3");
  }
}

void GameLogicLayer::ExitGame() {
  // The music is stopped before the shutdown handler runs, since that handler may drop the layer.
  if (const auto music = m_objMusic) music->StopSound();
  RequestShutdownGame();
}

}  // namespace pimbrook
