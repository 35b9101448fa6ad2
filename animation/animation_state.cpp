/*
 * Keeps a state's frame sets in parallel vectors indexed by set: the frame names, each set's
 * position, its loop flag and its done flag. Each tick UpdateAnimationPos moves every set one
 * frame and GetCurrAnimationPos reads the names at those positions. PostProcess moves the first
 * frame along the spline that LoadFileDirective may have read. Reset rewinds the sets but leaves
 * the spline where it is.
 */
#include "animation/animation_state.h"

#include <algorithm>

#include "animation/animation_frame.h"
#include "program/file_helpers.h"
#include "util/numbers.h"
#include "util/text.h"

namespace pimbrook {

void AnimationState::SetLoopState(const std::string& text) { m_bLoop = EqualsNoCase(text, "loop"); }

void AnimationState::LoadFileDirective(const std::string& fileName) {
  if (EqualsNoCase(fileName, "unused") || EqualsNoCase(fileName, "nothing")) return;
  auto stream = OpenGameFile(AppFilePath(fileName), TextStream::ForReading, false);
  if (!stream) return;
  while (!stream->AtEndOfStream()) {
    // Every other line is skipped. Each "spline" line builds a new spline that replaces the one
    // before, and ProcessDirective reads its nine lines from the stream.
    if (!EqualsNoCase(stream->ReadLine(), "spline")) continue;
    m_bHasSpline = true;
    m_ptrSpline = std::make_unique<SplineState>();
    m_ptrSpline->ProcessDirective(*stream, fileName);
  }
}

void AnimationState::AddFrameSet(std::vector<std::string> frameset) {
  m_colFrameSets.push_back(std::move(frameset));
  m_nFramePos.push_back(0);
  // The loop flag is copied when the set is added, so SetLoopState must come first for it to apply
  // to this set.
  m_bSetLoops.push_back(m_bLoop);
  m_bSetDone.push_back(false);
}

void AnimationState::Reset() {
  std::fill(m_nFramePos.begin(), m_nFramePos.end(), 0);
  std::fill(m_bSetDone.begin(), m_bSetDone.end(), false);
}

std::int16_t AnimationState::GetNumFrames() const {
  std::size_t longest = 0;
  for (const auto& set : m_colFrameSets) longest = std::max(longest, set.size());
  // The longest set decides, clamped to the int16 range.
  return static_cast<std::int16_t>(std::min<std::size_t>(longest, INT16_MAX));
}

std::vector<std::string> AnimationState::GetCurrAnimationPos() const {
  std::vector<std::string> names;
  names.reserve(m_colFrameSets.size());
  for (std::size_t i = 0; i < m_colFrameSets.size(); ++i) {
    const auto& set = m_colFrameSets[i];
    // Empty sets are skipped, so the result can be shorter than FrameSetCount(). The modulo keeps
    // the index inside the set.
    if (!set.empty()) names.push_back(set[static_cast<std::size_t>(m_nFramePos[i]) % set.size()]);
  }
  return names;
}

void AnimationState::UpdateAnimationPos() {
  if (IsLoopDone()) return;
  for (std::size_t i = 0; i < m_colFrameSets.size(); ++i) {
    const std::size_t length = m_colFrameSets[i].size();
    if (length == 0) {
      m_bSetDone[i] = !m_bSetLoops[i];  // an empty set has nothing to play
      continue;
    }
    m_nFramePos[i] = static_cast<std::int16_t>((static_cast<std::size_t>(m_nFramePos[i]) + 1) % length);
    // Wrapping back to the first frame ends a non-looping set. A looping set is never marked done,
    // so IsLoopDone stays false while any set loops.
    if (m_nFramePos[i] == 0 && !m_bSetLoops[i]) m_bSetDone[i] = true;
  }
}

bool AnimationState::IsLoopDone() const {
  for (bool done : m_bSetDone)
    if (!done) return false;
  if (m_bHasSpline && m_ptrSpline && !m_ptrSpline->IsSplineDone()) return false;
  return true;
}

void AnimationState::PostProcess(const std::vector<std::shared_ptr<AnimationFrame>>& frames) {
  if (!m_bHasSpline || !m_ptrSpline || frames.empty() || !frames.front()) return;
  const CoordObject& point = m_ptrSpline->GetNextCoords();
  // Each call advances the spline one step, so two calls in one tick move the frame two steps.
  frames.front()->ScreenX = static_cast<std::int32_t>(RoundHalfEven(point.X));
  frames.front()->ScreenY = static_cast<std::int32_t>(RoundHalfEven(point.Y));
}

}  // namespace pimbrook
