#pragma once
// The game's drawing device: an 800 x 600 back buffer, textured triangle
// strips and point sprites of the 28-byte screen vertex, two blend modes.
//
// Fixed behaviour (the states every drawing relies on): no depth buffer, no
// culling, flat shading (a triangle takes the colour of its first vertex),
// texture stage 0 colour and alpha = texture times vertex colour, linear
// texture filtering. An empty stage 0 reads as opaque white.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pimbrook {

struct ScreenVertex {
  float x, y, z, rhw;
  std::uint32_t diffuse;  // ARGB
  float tu, tv;
};
static_assert(sizeof(ScreenVertex) == 28, "the screen vertex is 28 bytes");

// A picture in memory: 32-bit ARGB pixels (not premultiplied), row by row.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

enum class BlendMode {
  AlphaInverseAlpha,  // source alpha, inverse source alpha
  AlphaOne,           // source alpha, one (additive)
};

class Device {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;

  virtual ~Device() = default;
  // Fills the whole back buffer (RGB of argb).
  virtual void Clear(std::uint32_t argb) = 0;
  virtual void BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual void SetBlendMode(BlendMode mode) = 0;
  // Off: the source replaces the destination whatever its alpha.
  virtual void SetAlphaBlending(bool on) = 0;
  // None empties stage 0.
  virtual void SetTexture(std::shared_ptr<const Texture> texture) = 0;
  // On: a point is a square of the point size whose texture coordinates run
  // from (0, 0) at its top left to (1, 1); off: the square takes the
  // vertex's texture coordinates throughout.
  virtual void SetPointSprites(bool on) = 0;
  virtual void SetPointSize(float size) = 0;
  // False when the device refuses the call (outside a scene).
  virtual bool DrawTriangleStrip(const ScreenVertex* vertices, int count) = 0;
  virtual bool DrawPointList(const ScreenVertex* vertices, int count) = 0;
  virtual void Present() = 0;
  // The last presented frame, kWidth x kHeight pixels, 0xFFRRGGBB.
  virtual const std::vector<std::uint32_t>& Frame() const = 0;
};

class TextureLoader {
 public:
  virtual ~TextureLoader() = default;
  // Loads a picture at its own size; opaque pixels of colorKey (RGB) become
  // fully transparent black. None when the file cannot be read.
  virtual std::shared_ptr<Texture> Load(const std::string& path, std::uint32_t colorKey) = 0;
};

}  // namespace pimbrook
