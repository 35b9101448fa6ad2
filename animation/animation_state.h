#pragma once
// A named, timed sequence of frames: one or more frame sets that advance in
// step, optionally moving along a spline.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/spline_state.h"

namespace pimbrook {

struct AnimationFrame;

class AnimationState {
 public:
  std::string Name;
  std::int16_t Interval = 0;

  void SetLoopState(const std::string& text);
  bool GetLoopState() const { return m_bLoop; }

  // Reads the state's directive file (a program-relative path); "unused"
  // and "nothing" name none.
  void LoadFileDirective(const std::string& fileName);

  void AddFrameSet(std::vector<std::string> frameset);
  void Reset();
  std::int16_t GetNumFrames() const;
  std::vector<std::string> GetCurrAnimationPos() const;
  void UpdateAnimationPos();
  bool IsLoopDone() const;
  // Puts the spline's next point into the first frame.
  void PostProcess(const std::vector<std::shared_ptr<AnimationFrame>>& frames);

  std::int16_t FrameSetCount() const { return static_cast<std::int16_t>(m_colFrameSets.size()); }
  bool HasSpline() const { return m_bHasSpline; }
  SplineState* Spline() { return m_ptrSpline.get(); }

 private:
  bool m_bLoop = false;
  std::vector<std::vector<std::string>> m_colFrameSets;
  std::vector<std::int16_t> m_nFramePos;
  std::vector<bool> m_bSetLoops;
  std::vector<bool> m_bSetDone;
  bool m_bHasSpline = false;
  std::unique_ptr<SplineState> m_ptrSpline;
};

}  // namespace pimbrook
