// The current screen rebuilt from its files while the game runs.

#include "logic/game_logic_layer.h"
#include "objects/game_object.h"
#include "platform/services.h"
#include "program/orderly_stop.h"

namespace pimbrook {

namespace {

// While a screen is rebuilt for its author: no box in front of the game
// (problems go to standard error), and no content fault ends the game.
class QuietLoading {
 public:
  QuietLoading() : dialogs_(Platform().dialogs), stopsSuspended_(OrderlyStopsSuspended()) {
    Platform().dialogs = nullptr;
    SetOrderlyStopsSuspended(true);
  }
  ~QuietLoading() {
    Platform().dialogs = dialogs_;
    SetOrderlyStopsSuspended(stopsSuspended_);
  }
  QuietLoading(const QuietLoading&) = delete;
  QuietLoading& operator=(const QuietLoading&) = delete;

 private:
  Dialogs* dialogs_;
  bool stopsSuspended_;
};

// Each object of `to` takes the state its namesake in `from` shows, where
// it has a state of that name. A global object is in both trees: it keeps
// its own.
void CarryStates(const GameObject& from, GameObject& to) {
  if (&from == &to) return;
  const std::string state = from.CurrentState();
  if (!state.empty() && to.QueryObjState(state)) to.GameObject::ProcessState(state);
  for (const auto& entry : from.Children()) {
    if (!entry.value) continue;
    const auto* namesake = to.Children().Find(entry.value->ObjectName);
    if (namesake && *namesake) CarryStates(*entry.value, **namesake);
  }
}

}  // namespace

ScreenRebuild GameLogicLayer::ReloadCurrentScreen() {
  auto self = weak_from_this().lock();
  const std::shared_ptr<ScreenKeeper> keeper = m_objScreenKeeper;
  const std::shared_ptr<GameObject> old = m_objCurrentScreen;
  if (!keeper || !old) return {};
  ScreenRebuild rebuild;
  {
    const QuietLoading quiet;
    rebuild = keeper->RebuildScreen(old->ObjectName);
  }
  const std::shared_ptr<GameObject> fresh = rebuild.screen;
  if (!fresh) return rebuild;
  if (m_objCurrentScreen != old) {
    // Building it changed the screen (content asked to): the new copy has
    // nothing to replace.
    fresh->Release(false);
    rebuild.screen.reset();
    return rebuild;
  }
  // Off first: a state run for a moment goes back to the state it came from.
  old->TurnOff();
  CarryStates(*old, *fresh);
  keeper->ReplaceScreen(old, fresh);
  m_objCurrentScreen = fresh;
  fresh->TurnOn();
  return rebuild;
}

}  // namespace pimbrook
