// Drawing an object: its current frames, its visible children, its effects.
#include "objects/frame_vertices.h"
#include "objects/game_object.h"
#include "platform/device.h"
#include "util/text.h"

namespace pimbrook {

void GameObject::RefreshDirectX(Device& device, std::int32_t offsetX, std::int32_t offsetY) {
  const std::shared_ptr<GameObject> keep = Self();
  if (Visible) {
    if (!DrawFrames(device, offsetX, offsetY)) return;
    // Children are placed by this object's position only, not by its own offset.
    for (const auto& child : m_children.Snapshot())
      if (child && child->Visible) child->RefreshDirectX(device, xpos, ypos);
  }
  RunEffects(device);
}

bool GameObject::DrawFrames(Device& device, std::int32_t offsetX, std::int32_t offsetY) {
  if (PictureName.empty() || EqualsNoCase(PictureName, "nothing")) return true;
  device.SetBlendMode(BlendMode::AlphaInverseAlpha);
  device.SetAlphaBlending(true);
  // A picture that did not load (already reported) fails like a refused call.
  if (!m_texture || m_nTextureWidth <= 0 || m_nTextureHeight <= 0) return false;
  device.SetTexture(m_texture);
  const std::vector<std::shared_ptr<AnimationFrame>> frames = m_cCurrentFrames;
  for (const auto& frame : frames) {
    if (!frame) continue;
    ScreenVertex corners[4];
    FrameVertices(*frame, static_cast<std::int64_t>(ApplyFramePosition(xpos, frame->ScreenX)) + offsetX,
                  static_cast<std::int64_t>(ApplyFramePosition(ypos, frame->ScreenY)) + offsetY,
                  m_nTextureWidth, m_nTextureHeight, corners);
    if (!device.DrawTriangleStrip(corners, 4)) return false;
  }
  return true;
}

bool GameObject::RunEffects(Device& device) {
  if (!m_bEffectsRunning) return true;
  if (m_cEffects.empty()) {
    m_bEffectsRunning = false;
    return true;
  }
  for (auto it = m_cEffects.begin(); it != m_cEffects.end();) {
    Effect* effect = it->get();
    if (!effect || effect->Update()) {
      it = m_cEffects.erase(it);
      continue;
    }
    if (!effect->Render(device)) return false;
    ++it;
  }
  return true;
}

}  // namespace pimbrook
