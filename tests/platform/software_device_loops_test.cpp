// The device's vector loops against its plain ones: the same scenes drawn
// both ways give the same pixels, every one.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/software_device.h"
#include "platform/software_device_rows.h"

namespace pimbrook {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Raw generator output mapped by hand, so every library draws the same scenes.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(Below(10001)) / 10000.0f;
  }
  std::uint32_t Color() { return static_cast<std::uint32_t>(engine_()); }
  // Alpha as pictures have it: mostly opaque or keyed out, some in between.
  std::uint32_t Texel() {
    const std::uint32_t rgb = Color() & 0xFFFFFFu;
    switch (Below(6)) {
      case 0:
        return rgb;  // keyed out
      case 1:
        return Color();  // any alpha
      default:
        return 0xFF000000u | rgb;
    }
  }

 private:
  std::mt19937 engine_;
};

std::shared_ptr<Texture> RandomTexture(Dice& dice, int width, int height, bool opaque) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  for (int i = 0; i < width * height; ++i)
    texture->pixels.push_back(opaque ? 0xFF000000u | dice.Color() : dice.Texel());
  return texture;
}

std::vector<ScreenVertex> Rectangle(float left, float top, float right, float bottom, float u0, float v0,
                                    float u1, float v1, std::uint32_t color) {
  return {{left, bottom, 0, 1, color, u0, v1},
          {left, top, 0, 1, color, u0, v0},
          {right, bottom, 0, 1, color, u1, v1},
          {right, top, 0, 1, color, u1, v0}};
}

void SetBlending(Dice& dice, SoftwareDevice& device) {
  device.SetAlphaBlending(dice.Below(5) != 0);
  device.SetBlendMode(dice.Below(2) ? BlendMode::AlphaOne : BlendMode::AlphaInverseAlpha);
}

// A frame as the game draws them, with every case the loops tell apart:
// a background (opaque, opaque with holes, keyed, or none at all), pictures at their own size
// partly off the screen, stretched ones, tinted ones, and point sprites
// of many sizes, colours and blend modes, some reaching past the edges.
void DrawScene(SoftwareDevice& device, std::uint32_t seed) {
  Dice dice(seed);
  device.Clear(dice.Color());
  device.BeginScene();
  const int background = static_cast<int>(dice.Below(4));
  if (background != 2) {
    auto texture = RandomTexture(dice, 800, 600, background != 1);
    // Opaque but for a few keyed-out texels: rows that go through the
    // loops, not copied whole.
    if (background == 3) {
      for (int y = 0; y < 600; ++y) texture->pixels[y * 800 + dice.Below(800)] &= 0xFFFFFFu;
    }
    device.SetTexture(texture);
    SetBlending(dice, device);
    const auto strip = Rectangle(0, 0, 800, 600, 0, 0, 1, 1, kWhite);
    device.DrawTriangleStrip(strip.data(), 4);
  }
  for (int i = 0; i < 12; ++i) {
    const int width = 1 + static_cast<int>(dice.Below(90)), height = 1 + static_cast<int>(dice.Below(60));
    device.SetTexture(RandomTexture(dice, width, height, false));
    SetBlending(dice, device);
    const float left = static_cast<float>(static_cast<int>(dice.Below(900)) - 50);
    const float top = static_cast<float>(static_cast<int>(dice.Below(700)) - 50);
    const float scale = dice.Below(4) == 0 ? dice.Between(0.5f, 3.0f) : 1.0f;
    const std::uint32_t color = dice.Below(3) == 0 ? dice.Color() : kWhite;
    const auto strip = Rectangle(left, top, left + width * scale, top + height * scale, 0, 0, 1, 1, color);
    device.DrawTriangleStrip(strip.data(), 4);
  }
  for (int i = 0; i < 6; ++i) {
    device.SetTexture(RandomTexture(dice, 1 + static_cast<int>(dice.Below(32)),
                                    1 + static_cast<int>(dice.Below(32)), false));
    SetBlending(dice, device);
    device.SetPointSprites(dice.Below(6) != 0);
    device.SetPointSize(dice.Between(1.0f, 40.0f));
    std::vector<ScreenVertex> points;
    for (int p = 0; p < 40; ++p) {
      const std::uint32_t color = dice.Below(4) == 0 ? kWhite : dice.Color();
      points.push_back({dice.Between(-30, 830), dice.Between(-30, 630), 0, 1, color,
                        dice.Between(-0.5f, 1.5f), dice.Between(-0.5f, 1.5f)});
    }
    device.DrawPointList(points.data(), static_cast<int>(points.size()));
  }
  device.EndScene();
  device.Present();
}

int PixelsThatDiffer(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
  return differ;
}

TEST(SoftwareDeviceLoopsTest, VectorAndPlainLoopsDrawTheSamePixels) {
#if defined(__SSE2__) || defined(__wasm_simd128__)
  ASSERT_TRUE(rows::VectorsBuiltIn())
      << "this processor has the vectors: the test would compare plain with plain";
#endif
  SoftwareDevice vector(SoftwareDevice::Loops::Vector), plain(SoftwareDevice::Loops::Plain);
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    DrawScene(vector, seed);
    DrawScene(plain, seed);
    ASSERT_EQ(PixelsThatDiffer(vector.Frame(), plain.Frame()), 0);
  }
}

// Every channel value and alpha over every destination value, in every
// blend: the rounding of the vector
// loops' arithmetic checked where it is easiest to get wrong.
TEST(SoftwareDeviceLoopsTest, EveryAlphaAndChannelBlendsAlike) {
  auto texture = std::make_shared<Texture>();
  texture->width = 256;
  texture->height = 256;
  for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
    for (std::uint32_t c = 0; c < 256; ++c)
      texture->pixels.push_back(alpha << 24 | c << 16 | (255 - c) << 8 | c / 2);
  // What they land on: every value again, crosswise.
  auto under = std::make_shared<Texture>();
  under->width = 800;
  under->height = 600;
  for (std::uint32_t y = 0; y < 600; ++y)
    for (std::uint32_t x = 0; x < 800; ++x)
      under->pixels.push_back(0xFF000000u | (y & 255) << 16 | (x & 255) << 8 | ((x ^ y) & 255));
  const struct Case {
    bool blending;
    BlendMode mode;
    std::uint32_t color;
  } cases[] = {
      {true, BlendMode::AlphaInverseAlpha, kWhite},      {true, BlendMode::AlphaOne, kWhite},
      {true, BlendMode::AlphaInverseAlpha, 0x80C04020},  {true, BlendMode::AlphaOne, 0xFE01FF7F},
      {false, BlendMode::AlphaInverseAlpha, 0x7F808182},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> frames[2];
    int i = 0;
    for (auto loops : {SoftwareDevice::Loops::Vector, SoftwareDevice::Loops::Plain}) {
      SoftwareDevice device(loops);
      device.Clear(0x3C96E1);
      device.BeginScene();
      device.SetTexture(under);
      auto background = Rectangle(0, 0, 800, 600, 0, 0, 1, 1, kWhite);
      device.DrawTriangleStrip(background.data(), 4);
      device.SetTexture(texture);
      device.SetAlphaBlending(c.blending);
      device.SetBlendMode(c.mode);
      auto strip = Rectangle(10, 10, 266, 266, 0, 0, 1, 1, c.color);
      device.DrawTriangleStrip(strip.data(), 4);
      // Stretched over a sprite's sizes, for the bilinear mix.
      device.SetPointSprites(true);
      device.SetPointSize(255.5f);
      const ScreenVertex point{500, 300, 0, 1, c.color, 0, 0};
      device.DrawPointList(&point, 1);
      device.EndScene();
      device.Present();
      frames[i++] = device.Frame();
    }
    EXPECT_EQ(PixelsThatDiffer(frames[0], frames[1]), 0) << c.color;
  }
}

}  // namespace
}  // namespace pimbrook
