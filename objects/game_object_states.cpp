// Object states: changing state, running a state once and coming back.

#include "diagnostics/trace.h"
#include "objects/game_object.h"
#include "program/program_state.h"
#include "util/text.h"

namespace pimbrook {

std::string GameObject::CurrentState() const {
  return m_ptrCurrObjState ? m_ptrCurrObjState->Name : std::string();
}

const ObjState* GameObject::QueryObjState(std::string_view name) const {
  const auto* found = m_cObjStates.Find(name);
  return found ? found->get() : nullptr;
}

std::shared_ptr<SoundState> GameObject::QuerySoundState(std::string_view name) const {
  const auto* found = m_cSoundStates.Find(name);
  return found ? *found : nullptr;
}

std::shared_ptr<AnimationState> GameObject::QueryAnimationState(std::string_view name) const {
  const auto* found = m_cAnimationStates.Find(name);
  return found ? *found : nullptr;
}

std::shared_ptr<AnimationFrame> GameObject::QueryFrameState(std::string_view name) const {
  const auto* found = m_cFrames.Find(name);
  return found ? *found : nullptr;
}

// An unknown name leaves everything unchanged. A known name becomes current, and the old state's
// sound name is remembered so RunSound can stop it. Sound and animation start only while ObjectOn
// is set. The result is "nothing" in every case.
std::string GameObject::ProcessState(const std::string& state) {
  const auto* match = m_cObjStates.Find(state);
  if (!match || !*match) return "nothing";
  auto keepAlive = Self();
  if (m_ptrCurrObjState) m_strPreviousSoundState = m_ptrCurrObjState->SoundState;
  m_ptrCurrObjState = *match;
  const std::shared_ptr<const ObjState> held = *match;  // the list may be cleared by what follows
  const ObjState& current = *held;
  TraceState(ObjectName, current.Name);
  if (ObjectOn) {
    RunSound(current.SoundState);
    SetAnimationState(current.AnimationState);
  } else if (EqualsNoCase(ObjectName, "doctor") && !ContainsNoCase(current.SoundState, "subgame")) {
    // The doctor keeps talking while its screen is off.
    RunSound(current.SoundState);
  }
  return "nothing";
}

// "unchanged" leaves the playing sound alone. Otherwise the previous state's sound is stopped
// unless it is "nothing", and the new sound starts unless it is "nothing". m_strPlayingSound is
// set only when a sound starts.
void GameObject::RunSound(const std::string& soundState) {
  if (EqualsNoCase(soundState, "unchanged")) return;
  if (!EqualsNoCase(m_strPreviousSoundState, "nothing")) StopSoundState(m_strPreviousSoundState);
  if (EqualsNoCase(soundState, "nothing")) return;
  StartSound(soundState);
  m_strPlayingSound = soundState;
}

// Asking for the current state again is ignored, except for the doctor, which reruns it.
void GameObject::RunState(const std::string& state) {
  if (m_ptrCurrObjState && EqualsNoCase(state, m_ptrCurrObjState->Name) &&
      !EqualsNoCase(ObjectName, "doctor"))
    return;
  // Only the state from before the outermost run is saved, since the stack is pushed only while
  // empty. Nested runs therefore return to that state.
  if (m_cReturnStates.empty()) m_cReturnStates.push_back(CurrentState());
  auto self = Self();
  if (self) {
    self->ProcessState(state);
  } else {
    GameObject::ProcessState(state);
  }
}

// Pops the saved state. A patient in an "-owww" state is handled by ReturnFromPatientReaction.
// Otherwise the saved state goes to GameObject::ProcessState directly, bypassing any override.
void GameObject::ReturnFromRun() {
  if (m_cReturnStates.empty()) return;
  const std::string saved = m_cReturnStates.back();
  m_cReturnStates.pop_back();
  if (ReturnFromPatientReaction(saved)) return;
  GameObject::ProcessState(saved);
}

}  // namespace pimbrook
