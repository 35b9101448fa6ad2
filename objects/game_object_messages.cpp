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

void GameObject::HandleMessage(const std::string& message, const std::shared_ptr<GameObject>& sender,
                               bool verifyMode, bool isValid) {
  auto self = Self();
  const std::vector<std::string> parts = SplitNonEmpty(message, "_");
  if (parts.empty()) {
    NotifyParent(message, verifyMode, isValid);
    return;
  }
  const std::string& p0 = parts[0];
  const std::string p1 = parts.size() > 1 ? parts[1] : std::string();
  const bool hasP1 = parts.size() > 1;
  const auto is = [&](const char* word) { return EqualsNoCase(p0, word); };
  const auto has = [&](const char* word) { return ContainsNoCase(p0, word); };
  const auto forEachChild = [&](auto&& matches, auto&& act) {
    bool matched = false;
    for (const auto& child : m_children.Snapshot()) {
      if (!child || !matches(*child)) continue;
      matched = true;
      act(child);
    }
    return matched;
  };
  const auto named = [&](const GameObject& child) { return EqualsNoCase(child.ObjectName, p1); };
  const auto typed = [&](const GameObject& child) { return EqualsNoCase(child.ObjectType, p1); };
  const auto show = [](const std::shared_ptr<GameObject>& child) { child->Visible = true; };
  const auto hide = [](const std::shared_ptr<GameObject>& child) { child->Visible = false; };

  if (has("showobj")) {
    if (hasP1) forEachChild(named, show);
  } else if (has("runscript")) {
    if (hasP1) RunScript(p1, "nothing");
  } else if (is("useraction")) {
    if (hasP1) {
      if (self) {
        self->UpdateGameObject(-1, -1, p1);
      } else {
        GameObject::UpdateGameObject(-1, -1, p1);
      }
    }
  } else if (has("hidetype")) {
    if (hasP1) forEachChild(typed, hide);
    NotifyParent(message, verifyMode, isValid);
  } else if (has("hideobj")) {
    if (hasP1) forEachChild(named, hide);
    NotifyParent(message, verifyMode, isValid);
  } else if (is("addglobalobj")) {
    if (auto global = hasP1 ? FindGlobalObject(p1) : nullptr) {
      if (self) {
        self->AddChildObject(global);
      } else {
        GameObject::AddChildObject(global);
      }
    }
  } else if (has("showtype")) {
    if (hasP1) forEachChild(typed, show);
  } else if (has("totype")) {
    if (parts.size() > 2) {
      const std::string rest = Rest(parts);
      forEachChild(typed, [&](const std::shared_ptr<GameObject>& child) {
        child->HandleMessage(rest, self, verifyMode, isValid);
      });
    }
  } else if (has("toobj")) {
    if (parts.size() > 2) {
      const std::string rest = Rest(parts);
      const bool matched = forEachChild(named, [&](const std::shared_ptr<GameObject>& child) {
        child->HandleMessage(rest, self, verifyMode, isValid);
      });
      if (!matched && EqualsNoCase(p1, "doctor"))
        if (auto doctor = FindGlobalObject("doctor")) doctor->HandleMessage(rest, self, verifyMode, isValid);
    }
  } else if (is("toscreen")) {
    NotifyParent(message, verifyMode, isValid);
  } else if (is("runstate")) {
    if (hasP1) RunState(p1);
  } else if (is("goodjob")) {
    const double r = Platform().random ? Platform().random->NextUnit() : 0.0;
    const double choice = RoundHalfEven(3.0 * r);
    const char* state = choice == 1.0   ? "runstate_greatjob1"
                        : choice == 2.0 ? "runstate_greatjob2"
                                        : "runstate_greatjob3";
    if (self) {
      self->HandleMessage(state, nullptr, false, false);
    } else {
      GameObject::HandleMessage(state, nullptr, false, false);
    }
  } else if (is("processstate") || is("changestate")) {
    if (hasP1) {
      if (self) {
        self->ProcessState(p1);
      } else {
        GameObject::ProcessState(p1);
      }
    }
  } else if (has("cs")) {
    NotifyParent(message, verifyMode, isValid);
  } else if (has("specialeffect")) {
    if (hasP1) StartSpecialEffect(p1);
  } else if (has("removeobj")) {
    bool matched = false;
    if (hasP1) {
      for (const auto& child : m_children.Snapshot()) {
        if (!child || !EqualsNoCase(child->ObjectName, p1)) continue;
        matched = true;
        if (self) {
          self->RemoveChild(child->ObjectName);
        } else {
          GameObject::RemoveChild(child->ObjectName);
        }
      }
    }
    if (!matched) NotifyParent(message, verifyMode, isValid);
  } else if (is("incrementstate")) {
    if (self) {
      self->Interpret("change <incrementstate>", false, false);
    } else {
      GameObject::Interpret("change <incrementstate>", false, false);
    }
  } else {
    NotifyParent(message, verifyMode, isValid);
  }
}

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
  if (EqualsNoCase(state, "default")) return "better1";
  if (!ContainsNoCase(state, "better")) return state;
  const auto number = ReadInt32(SF_remove(state, "better"));
  if (!number) return state;  // "better" followed by no number: nothing to step to
  return "better" + std::to_string(static_cast<long long>(*number) + 1);
}

}  // namespace

std::string GameObject::ReplaceStatementTokens(std::string argument) const {
  if (argument.find('<') == std::string::npos) return argument;  // no token to replace
  return ReplaceStatementTokens(std::move(argument), CurrentState(), m_strCurrentRegion);
}

std::string GameObject::ReplaceStatementTokens(std::string argument, const std::string& state,
                                               const std::string& region) const {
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
    argument =
        SF_replace(argument, "<currentrootstate>", SF_remove(SF_remove(state, "-highlight"), "highlight"));
  }
  return SF_replace(argument, "<incrementstate>", IncrementedState(state));
}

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
  if (count < 2) return;  // every verb needs its argument
  auto self = Self();
  const std::string_view verb = words[0];
  const std::string argument = ReplaceStatementTokens(std::string(words[1]));
  if (EqualsNoCase(verb, "mtp")) {
    NotifyParent(argument, verifyMode, isValid);
  } else if (EqualsNoCase(verb, "change")) {
    if (self) {
      self->ProcessState(argument);
    } else {
      GameObject::ProcessState(argument);
    }
  } else if (EqualsNoCase(verb, "runsound")) {
    RunSound(argument);
  } else if (EqualsNoCase(verb, "runstate")) {
    RunState(argument);
  }
}

}  // namespace pimbrook
