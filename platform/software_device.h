#pragma once
// The drawing device in software: a 32-bit back buffer in memory. The game
// window shows its frames, headless runs write them to pictures; the same
// drawing gives the same pixels everywhere.
//
// Where pixels come from:
// - A pixel is covered when its centre (x + 0.5, y + 0.5) lies inside the
//   primitive; left and top edges are inside, right and bottom edges are not.
// - A rectangle whose texture span holds as many texels as it covers pixels,
//   across and down, is copied texel for texel from the rounded start texel.
//   Frames drawn at their own size (the engine's only rectangles) therefore
//   land on whole pixels with their colours unchanged, also when the screen
//   edge has clamped their corners.
// - Everything else (point sprites, stretched pictures) is filtered linearly,
//   texel centres at (k + 0.5) / size, coordinates clamped to the edge texels,
//   with 8-bit sub-texel weights.
// - Colour = texel times vertex colour per channel, rounded; blending in
//   8-bit integer arithmetic, rounded; the back buffer keeps no alpha.
// - A clear is held until a row is drawn on or shown: a row that a picture
//   then covers from edge to edge is written once, not cleared first.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/device.h"
#include "platform/software_device_pixels.h"
#include "platform/software_device_row_kinds.h"

namespace pimbrook {

class SoftwareDevice : public Device {
 public:
  // The pixel loops: on 128-bit vectors where the build has them, or pixel
  // by pixel. Both give the same pixels.
  enum class Loops { Vector, Plain };
  explicit SoftwareDevice(Loops loops = Loops::Vector);

  void Clear(std::uint32_t argb) override;
  void BeginScene() override { inScene_ = true; }
  void EndScene() override { inScene_ = false; }
  void SetBlendMode(BlendMode mode) override { blendMode_ = mode; }
  void SetAlphaBlending(bool on) override { blending_ = on; }
  void SetTexture(std::shared_ptr<const Texture> texture) override;
  void SetPointSprites(bool on) override { pointSprites_ = on; }
  void SetPointSize(float size) override { pointSize_ = size; }
  bool DrawTriangleStrip(const ScreenVertex* vertices, int count) override;
  bool DrawPointList(const ScreenVertex* vertices, int count) override;
  void Present() override;
  const std::vector<std::uint32_t>& Frame() const override { return frame_; }

  // Called with every presented frame (the game window shows it).
  using PresentHandler = std::function<void(const std::vector<std::uint32_t>& frame)>;
  void SetPresentHandler(PresentHandler handler) { presentHandler_ = std::move(handler); }

  const std::vector<std::uint32_t>& BackBuffer() const;
  bool InScene() const { return inScene_; }
  BlendMode CurrentBlendMode() const { return blendMode_; }
  bool AlphaBlending() const { return blending_; }
  bool PointSprites() const { return pointSprites_; }
  float PointSize() const { return pointSize_; }
  const Texture* CurrentTexture() const { return texture_.get(); }

 private:
  bool TryCopyRectangle(const ScreenVertex* v);
  void DrawTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, std::uint32_t color);
  void DrawPoint(const ScreenVertex& vertex);
  std::uint32_t SampleLinear(double u, double v) const;
  // sx, sy: positions in 1/256 texel from the first texel's centre.
  std::uint32_t SampleAt(long sx, long sy) const;
  std::uint32_t TexelAt(int x, int y) const;
  pixels::Landing CurrentLanding() const;
  // Fills the rows of [top, bottom) that still wait for the last clear.
  void FillClearedRows(long top, long bottom) const;

  // Mutable: a pending clear is carried out when the buffer is looked at.
  mutable std::vector<std::uint32_t> back_;
  std::vector<std::uint32_t> frame_;
  // Per row: still to be filled with clearColor_.
  mutable std::vector<std::uint8_t> rowsToClear_;
  mutable bool clearPending_ = false;
  std::uint32_t clearColor_ = 0;
  bool vectors_;
  std::shared_ptr<const Texture> texture_;
  RowKinds rowKinds_;
  BlendMode blendMode_ = BlendMode::AlphaInverseAlpha;
  bool blending_ = false;
  bool pointSprites_ = false;
  float pointSize_ = 1.0f;
  bool inScene_ = false;
  PresentHandler presentHandler_;
};

}  // namespace pimbrook
