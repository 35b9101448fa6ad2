// The animation side of a game object: its timer, its ticks and the frames
// they show.

#include <string>

#include "animation/frame_size.h"
#include "objects/game_object.h"
#include "platform/services.h"
#include "platform/timer_service.h"
#include "program/program_state.h"
#include "util/text.h"

namespace pimbrook {

namespace {

void AnimationTimerProc(TimerId id) {
  // Ticks are ignored while the game is inactive. The snapshot lets UpdateAnimationState stop this
  // timer and remove its entry during the loop.
  if (!g_bGameActive || !g_colAnimationTimers) return;
  for (const auto& object : g_colAnimationTimers->Snapshot())
    if (object && object->TimerID == static_cast<std::int32_t>(id)) object->UpdateAnimationState();
}

}  // namespace

void GameObject::AddAnimationState(const std::shared_ptr<AnimationState>& state, const std::string& key) {
  m_cAnimationStates.Add(key, state);
}

const RegionList* GameObject::FrameRegions(std::string_view frameName) const {
  return m_cFrameRegions.Find(frameName);
}

void GameObject::SetAnimationState(const std::string& name) {
  if (EqualsNoCase(name, "unchanged")) return;
  if (EqualsNoCase(name, "nothing")) {
    StopAnimationTimer();
    return;
  }
  // Asking for the animation that is already current leaves it running, without a restart.
  if (EqualsNoCase(name, m_strCurrentAnimationState)) return;
  StopAnimationTimer();
  if (EqualsNoCase(name, "terminate")) return;
  m_strCurrentAnimationState = name;
  std::shared_ptr<AnimationState> state = QueryAnimationState(name);
  if (!state) return;  // a state that names no animation shows nothing new
  state->Reset();
  // A single frame, or none, needs no timer: the frames of the first position are shown once.
  if (state->GetNumFrames() < 2) {
    TimerID = 0;
    m_cCurrentFrames.clear();
    for (const std::string& frameName : state->GetCurrAnimationPos())
      if (auto frame = QueryFrameState(frameName)) m_cCurrentFrames.push_back(frame);
  } else if (TimerService* timers = Platform().timers) {
    // The object is registered under the decimal text of its timer id, which is how
    // StopAnimationTimer later finds and removes it. With no timer service there is no timer at
    // all.
    TimerID = static_cast<std::int32_t>(timers->SetTimer(state->Interval, AnimationTimerProc));
    if (g_colAnimationTimers) g_colAnimationTimers->Add(std::to_string(TimerID), Self());
  }
  // Shows the first position at once instead of after one interval.
  UpdateAnimationState();
}

void GameObject::StopAnimationTimer() {
  if (TimerID == 0) return;
  if (TimerService* timers = Platform().timers) timers->KillTimer(static_cast<TimerId>(TimerID));
  // The key is taken before TimerID is zeroed, since zeroing it would lose the registry key.
  const std::string key = std::to_string(TimerID);
  TimerID = 0;
  if (g_colAnimationTimers) g_colAnimationTimers->Remove(key);
}

void GameObject::UpdateAnimationState() {
  auto keepAlive = Self();
  std::shared_ptr<AnimationState> state = QueryAnimationState(m_strCurrentAnimationState);
  if (!state) return;
  m_cCurrentFrames.clear();
  for (const std::string& frameName : state->GetCurrAnimationPos())
    if (auto frame = QueryFrameState(frameName)) m_cCurrentFrames.push_back(frame);
  state->PostProcess(m_cCurrentFrames);
  if (!m_cCurrentFrames.empty()) {
    const AnimationFrame& first = *m_cCurrentFrames.front();
    CurrentTextureXCoord = first.textureX;
    CurrentTextureYCoord = first.textureY;
    // The first frame sets the object's place and size for pointer tests; the position is advanced
    // only after the frames are taken.
    xpos = static_cast<std::int16_t>(ApplyFramePosition(xpos, first.ScreenX));
    ypos = static_cast<std::int16_t>(ApplyFramePosition(ypos, first.ScreenY));
    const FrameSize size = ShownSize(first);
    Width = size.width;
    Height = size.height;
  }
  state->UpdateAnimationPos();
  // A sound that was started and has since finished ends the run just as a finished loop does.
  const bool soundOver = !m_strPlayingSound.empty() && !SoundStillPlaying(m_strPlayingSound);
  if (state->IsLoopDone() || soundOver) {
    StopAnimationTimer();
    ReturnFromRun();
  }
}

}  // namespace pimbrook
