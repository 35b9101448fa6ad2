// The four-channels-in-a-word arithmetic against the per-pixel one it
// stands for: every value where that is cheap, the extremes and a spread
// of the rest where not.

#include "platform/software_device_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/software_device_pixels.h"

namespace pimbrook {
namespace {

using pixels::Landing;

// Channel c of a pixel of value v: each channel sees every value, paired
// with every value of the other operand.
std::uint32_t Mixed(std::uint32_t alpha, std::uint32_t v) {
  return alpha << 24 | v << 16 | (255 - v) << 8 | (v ^ 0x5A);
}

TEST(SoftwareDeviceWordsTest, SpreadAndPackKeepEveryChannel) {
  for (std::uint32_t pixel : {0u, 0xFFFFFFFFu, 0x01020304u, 0x80FF0040u, 0x7F00FF01u}) {
    EXPECT_EQ(words::Pack(words::Spread(pixel)), pixel);
    EXPECT_EQ(words::Alpha(words::Spread(pixel)), pixel >> 24);
  }
}

TEST(SoftwareDeviceWordsTest, ModulateMatchesEveryChannelTimesEveryColour) {
  for (std::uint32_t t = 0; t < 256; ++t) {
    for (std::uint32_t d = 0; d < 256; ++d) {
      const std::uint32_t texel = Mixed(t, t), diffuse = Mixed(d, 255 - d);
      ASSERT_EQ(words::Pack(words::Modulate(words::Spread(texel), words::Tint(diffuse))),
                pixels::Modulate(texel, diffuse))
          << std::hex << texel << " " << diffuse;
    }
  }
}

TEST(SoftwareDeviceWordsTest, OverAndAddMatchForEveryAlphaSourceAndDestination) {
  for (std::uint32_t a = 1; a < 255; ++a) {
    for (std::uint32_t s = 0; s < 256; ++s) {
      const std::uint32_t source = Mixed(a, s);
      for (std::uint32_t d = 0; d < 256; ++d) {
        const std::uint32_t destination = Mixed(255, d ^ 0x33);
        std::uint32_t over = destination, add = destination;
        pixels::Land(Landing::Over, over, source);
        pixels::Land(Landing::Add, add, source);
        const words::Word ws = words::Spread(source), wd = words::Spread(destination);
        ASSERT_EQ(words::Opaque(words::Over(ws, wd, a)), over) << std::hex << source << " " << destination;
        ASSERT_EQ(words::Opaque(words::Add(ws, wd, a)), add) << std::hex << source << " " << destination;
      }
    }
  }
}

TEST(SoftwareDeviceWordsTest, BilinearMatchesForEveryFraction) {
  std::mt19937 engine(7);
  auto draw = [&engine] { return static_cast<std::uint32_t>(engine()); };
  // White everywhere is where a lane would overflow first; then texels
  // far apart, and random ones.
  struct Texels {
    std::uint32_t t00, t10, t01, t11;
  };
  std::vector<Texels> cases = {{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
                               {0xFFFFFFFFu, 0, 0, 0xFFFFFFFFu},
                               {0, 0xFFFFFFFFu, 0xFF00FF00u, 0x00FF00FFu}};
  for (int i = 0; i < 6; ++i) cases.push_back({draw(), draw(), draw(), draw()});
  for (const Texels& t : cases) {
    for (std::uint32_t fx = 0; fx < 256; ++fx) {
      for (std::uint32_t fy = 0; fy < 256; ++fy) {
        const words::Word mixed = words::Bilinear(words::Spread(t.t00), words::Spread(t.t10),
                                                  words::Spread(t.t01), words::Spread(t.t11), fx, fy);
        ASSERT_EQ(words::Pack(mixed), pixels::Bilinear(t.t00, t.t10, t.t01, t.t11, fx, fy))
            << std::hex << t.t00 << " " << t.t10 << " " << t.t01 << " " << t.t11 << std::dec << " " << fx
            << " " << fy;
      }
    }
  }
}

}  // namespace
}  // namespace pimbrook
