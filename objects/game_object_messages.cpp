// Messages and script statements that address a game object.

#include <cmath>

#include "diagnostics/trace.h"
#include "objects/game_object.h"
#include "platform/random.h"
#include "platform/services.h"
#include "program/file_helpers.h"
#include "program/program_state.h"
#include "scripting/string_functions.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

namespace {

// p2 + "_" + p3 + ... : the message a "toobj" or "totype" carries.
std::string Rest(const std::vector<std::string>& parts) {
  std::string rest;
  for (std::size_t i = 2; i < parts.size(); ++i) {
    if (!rest.empty()) rest += '_';
    rest += parts[i];
  }
  return rest;
}

}  // namespace

// Splits the message on underscores and looks up the first part in the object verb table.
// Depending on the verb, it then acts on children, scripts, states or effects. A message whose
// verb matches no row goes to the parent unchanged.
void GameObject::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                               bool verifyMode, bool isValid) {
  // self is also the sender that deliver hands to children, so children see a null sender when
  // this object has no owner.
  auto self = Self();
  // Members an object type may change are called on the outer object; one
  // being destroyed (no owner left) acts as its core.
  GameObject& outer = self ? *self : *this;
  const std::vector<std::string> parts = SplitNonEmpty(message, "_");
  // When splitting yields no parts, the message is passed to the parent unchanged.
  if (parts.empty()) {
    NotifyParent(message, verifyMode, isValid);
    return;
  }
  // p1 is the target word: an object name, type word, script, state or effect. hasP1 keeps the
  // verbs that need one from acting on an empty string.
  const std::string p1 = parts.size() > 1 ? parts[1] : std::string();
  const bool hasP1 = parts.size() > 1;
  // forEachChild walks a snapshot of the children, so hiding, removing or messaging a child cannot
  // disturb the loop. Null children are skipped. It reports whether any child matched, which toobj
  // and removeobj use to choose a fallback.
  const auto forEachChild = [&](auto&& matches, auto&& act) {
    bool matched = false;
    for (const auto& child : m_children.Snapshot()) {
      if (!child || !matches(*child)) continue;
      matched = true;
      act(child);
    }
    return matched;
  };
  // Both matchers compare p1 without regard to case, so "hideobj_Pill" hides a child named "pill".
  const auto named = [&](const GameObject& child) { return EqualsNoCase(child.ObjectName, p1); };
  const auto typed = [&](const GameObject& child) { return EqualsNoCase(child.ObjectType, p1); };
  const auto show = [](const std::shared_ptr<GameObject>& child) { child->Visible = true; };
  const auto hide = [](const std::shared_ptr<GameObject>& child) { child->Visible = false; };
  // rest is set only by the toobj and totype cases before deliver runs; deliver reads it by
  // reference at call time.
  std::string rest;  // what "toobj" and "totype" carry on
  const auto deliver = [&](const std::shared_ptr<GameObject>& child) {
    child->HandleMessage(rest, self, verifyMode, isValid);
  };

  // FindVerb checks the rows in table order against the whole message and the first part, and
  // takes the first row that matches. When no row matches, the switch falls back to kPassUp.
  const MessageVerb* verb = FindVerb(ObjectVerbs(), message, parts[0]);
  switch (verb ? verb->verb : Verb::kPassUp) {
    case Verb::kShowObject:
      if (hasP1) forEachChild(named, show);
      break;
    case Verb::kRunScript:
      if (hasP1) RunScript(p1, "nothing");
      break;
    case Verb::kUserAction:
      // With -1, -1 as coordinates, a visible object skips hit testing and runs its current
      // state's script with p1 alone as the action.
      if (hasP1) outer.UpdateGameObject(-1, -1, p1);
      break;
    case Verb::kHideType:
      if (hasP1) forEachChild(typed, hide);
      break;
    case Verb::kHideObject:
      if (hasP1) forEachChild(named, hide);
      break;
    case Verb::kAddGlobalObject:
      // When no global object has the name p1, nothing is added.
      if (auto global = hasP1 ? FindGlobalObject(p1) : nullptr) outer.AddChildObject(global);
      break;
    case Verb::kShowType:
      if (hasP1) forEachChild(typed, show);
      break;
    case Verb::kToType:
      // toobj and totype need a target and at least one message word, so "toobj_doctor" alone does
      // nothing. Example: "totype_tool_hide" delivers "hide".
      if (parts.size() < 3) break;
      rest = Rest(parts);
      forEachChild(typed, deliver);
      break;
    case Verb::kToObject:
      if (parts.size() < 3) break;
      rest = Rest(parts);
      // Only the name "doctor" has a fallback. When no child is named doctor, the global doctor
      // object gets the message. Any other name that matches no child is dropped.
      if (!forEachChild(named, deliver) && EqualsNoCase(p1, "doctor"))
        if (auto doctor = FindGlobalObject("doctor")) deliver(doctor);
      break;
    case Verb::kRunState:
      if (hasP1) RunState(p1);
      break;
    case Verb::kGoodJob: {
      // 3r rounded to 1 or 2 picks the first two states; any other result picks the third.
      // Example: r = 0.4 gives 1.2, which rounds to 1, so "runstate_greatjob1" is chosen. With no
      // random source r is 0, so the third state is always chosen.
      const double r = Platform().random ? Platform().random->NextUnit() : 0.0;
      const double choice = RoundHalfEven(3.0 * r);
      const char* state = choice == 1.0   ? "runstate_greatjob1"
                          : choice == 2.0 ? "runstate_greatjob2"
                                          : "runstate_greatjob3";
      // The chosen state comes back through HandleMessage as a runstate message with no sender and
      // both flags false.
      outer.HandleMessage(state, nullptr, false, false);
      break;
    }
    case Verb::kProcessState:
      if (hasP1) outer.ProcessState(p1);
      break;
    case Verb::kSpecialEffect:
      if (hasP1) StartSpecialEffect(p1);
      break;
    case Verb::kRemoveObject: {
      // Each matching child is removed by its ObjectName through the outer object. If no child
      // matched, or p1 is missing, the message is passed up instead.
      const bool matched = hasP1 && forEachChild(named, [&](const std::shared_ptr<GameObject>& child) {
                             outer.RemoveChild(child->ObjectName);
                           });
      if (!matched) NotifyParent(message, verifyMode, isValid);
      break;
    }
    case Verb::kIncrementState:
      // Interpret replaces <incrementstate> with the state after the current one, e.g. "better2"
      // after "better1", and the change verb processes it.
      outer.Interpret("change <incrementstate>", false, false);
      break;
    case Verb::kPassUp:
    default:
      NotifyParent(message, verifyMode, isValid);
  }
  // Rows marked thenPassesUp also notify the parent after their own action has run.
  if (verb && verb->thenPassesUp) NotifyParent(message, verifyMode, isValid);
}

// Each effect request for the name is traced, then built. A request that MakeEffect cannot build
// is skipped. m_bEffectsRunning is set only once at least one effect has been queued.
void GameObject::StartSpecialEffect(const std::string& effectName) {
  for (const EffectRequest& request : EffectsForName(effectName, xpos, ypos, Width, Height)) {
    TraceEffect(ObjectName, EffectClassName(request.kind), request.centerX, request.centerY);
    std::unique_ptr<Effect> effect = MakeEffect(request);
    if (!effect) continue;
    m_cEffects.push_back(std::move(effect));
    m_bEffectsRunning = true;
  }
}

namespace {

// The next state after state: default, better1, better2 ...
std::string IncrementedState(const std::string& state) {
  // Examples: "default" gives "better1", "better3" gives "better4", and "open" is returned
  // unchanged.
  if (EqualsNoCase(state, "default")) return "better1";
  if (!ContainsNoCase(state, "better")) return state;
  const auto number = ReadInt32(SF_remove(state, "better"));
  if (!number) return state;  // "better" followed by no number: nothing to step to
  // The number is widened before adding 1, so "better2147483647" gives "better2147483648" without
  // overflowing.
  return "better" + std::to_string(static_cast<long long>(*number) + 1);
}

}  // namespace

std::string GameObject::ReplaceStatementTokens(std::string argument) const {
  // Without a '<' no token can be present, so the argument is returned without any replacement
  // pass.
  if (argument.find('<') == std::string::npos) return argument;  // no token to replace
  return ReplaceStatementTokens(std::move(argument), CurrentState(), m_strCurrentRegion);
}

std::string GameObject::ReplaceStatementTokens(std::string argument, const std::string& state,
                                               const std::string& region) const {
  // Only one of the two name tokens is replaced. If <rootobjectname> is present, any <objectname>
  // in the same argument stays as written. The state tokens below follow the same rule.
  if (ContainsNoCase(argument, "<rootobjectname>")) {
    argument = SF_replace(argument, "<rootobjectname>", RootObjectName());
  } else {
    argument = SF_replace(argument, "<objectname>", ObjectName);
  }
  argument = SF_replace(argument, "<objecttype>", ObjectType);
  argument = SF_replace(argument, "<currentregion>", region);
  if (ContainsNoCase(argument, "<currentstate>")) {
    argument = SF_replace(argument, "<currentstate>", state);
  } else {
    // "-highlight" is removed first and then any remaining "highlight", so both "open-highlight"
    // and "openhighlight" become "open".
    argument =
        SF_replace(argument, "<currentrootstate>", SF_remove(SF_remove(state, "-highlight"), "highlight"));
  }
  return SF_replace(argument, "<incrementstate>", IncrementedState(state));
}

// Only the space character separates words, and runs of spaces are skipped. Example: "change
// <incrementstate>  x" gives the verb "change" and the argument "<incrementstate>".
void GameObject::Interpret(std::string_view statement, bool verifyMode, bool isValid) {
  // The verb and its argument: the first two words; further words are ignored.
  std::string_view words[2];
  std::size_t count = 0;
  std::size_t at = 0;
  while (count < 2 && at < statement.size()) {
    while (at < statement.size() && statement[at] == ' ') ++at;
    const std::size_t start = at;
    while (at < statement.size() && statement[at] != ' ') ++at;
    if (at > start) words[count++] = statement.substr(start, at - start);
  }
  // A one-word statement returns before any token replacement or lookup.
  if (count < 2) return;  // every verb needs its argument
  auto self = Self();
  GameObject& outer = self ? *self : *this;
  // Tokens are replaced using this object's current state and current region.
  const std::string argument = ReplaceStatementTokens(std::string(words[1]));
  // words[0] serves as both message and first part, so rows of any match kind test only the verb
  // word.
  const MessageVerb* verb = FindVerb(StatementVerbs(), words[0], words[0]);
  switch (verb ? verb->verb : Verb::kPassUp) {
    case Verb::kMessageToParent:
      NotifyParent(argument, verifyMode, isValid);
      break;
    case Verb::kChangeState:
      outer.ProcessState(argument);
      break;
    case Verb::kRunSound:
      RunSound(argument);
      break;
    case Verb::kRunStateStatement:
      RunState(argument);
      break;
    default:
      break;  // no statement: the line does nothing
  }
}

}  // namespace pimbrook
