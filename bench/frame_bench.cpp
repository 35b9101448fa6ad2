// One busy frame on the software device, against a plain copy of the back
// buffer: a full-screen background, forty keyed 100 x 80 pictures and a
// running effect of 101 point sprites.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "effects/particle_effects.h"
#include "effects/particle_textures.h"
#include "objects/frame_vertices.h"
#include "platform/headless/headless_platform.h"
#include "platform/software_device.h"

namespace {

using namespace pimbrook;

// Builds a width x height ARGB texture row by row, so pixel (x, y) sits at y * width + x. When
// keyed, a pixel is 0, fully transparent, where x*x + y*y is a multiple of 5: (1, 2) gives 5 and
// is cleared, while (1, 1) gives 2 and stays opaque as 0xFF000000 | 32.
std::shared_ptr<Texture> Picture(int width, int height, bool keyed) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->pixels.push_back(
          keyed && (x * x + y * y) % 5 == 0 ? 0u : 0xFF000000u | static_cast<std::uint32_t>(x * 31 + y));
  return texture;
}

void BM_CopyBackBuffer(benchmark::State& state) {
  // Both buffers are 800 x 600, the size of the frame BM_BusyFrame draws, so this copy can be
  // compared with it.
  std::vector<std::uint32_t> from(800 * 600, 0xFF102030), to(800 * 600);
  for (auto _ : state) {
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_CopyBackBuffer);

void BM_BusyFrame(benchmark::State& state) {
  HeadlessPlatform platform;
  // The global particle texture is set before the device and the effect are made, and cleared
  // after the loop, so it does not outlive the benchmark.
  g_texParticle = Picture(16, 16, false);
  SoftwareDevice device;
  const auto background = Picture(800, 600, false);
  // The 400 x 320 sheet is read as a 4 x 4 grid of 100 x 80 cells.
  const auto sprites = Picture(400, 320, true);
  AnimationFrame full;
  full.Width = 800;
  full.Height = 600;
  AnimationFrame sprite;
  sprite.Width = 100;
  sprite.Height = 80;
  auto effect = MakeParticleEffect({EffectKind::Galaxy, 400, 300});
  ScreenVertex v[4];
  for (auto _ : state) {
    device.Clear(0);
    device.BeginScene();
    device.SetBlendMode(BlendMode::AlphaInverseAlpha);
    device.SetAlphaBlending(true);
    device.SetTexture(background);
    FrameVertices(full, 0, 0, 800, 600, v);
    device.DrawTriangleStrip(v, 4);
    device.SetTexture(sprites);
    for (int i = 0; i < 40; ++i) {
      // Choosing the cell: i = 13 gives textureX (13 % 4) * 100 = 100 and textureY (13 / 4 % 4) *
      // 80 = 240.
      sprite.textureX = (i % 4) * 100;
      sprite.textureY = (i / 4 % 4) * 80;
      // Scatters the forty sprites: i = 13 lands at x = 1261 % 760 = 501 and y = 689 % 560 = 129.
      FrameVertices(sprite, (i * 97) % 760, (i * 53) % 560, 400, 320, v);
      device.DrawTriangleStrip(v, 4);
    }
    // The headless clock moves on one step before each Update, so every frame updates the effect
    // at a new time.
    platform.clock.Advance(1);
    effect->Update();
    effect->Render(device);
    device.EndScene();
    device.Present();
    // Marks the presented frame as used, so its drawing counts as work.
    benchmark::DoNotOptimize(device.Frame().data());
  }
  g_texParticle.reset();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
