/*
 * Tests for frame drawing: DrawFrame calls the current, tools and cursors screens and then an
 * optional overlay, in that order, on a buffer it clears to black, and presents once; it does
 * nothing when there is no current screen. The Sheet drawable logs each call and paints its own
 * colour with blending off, so the log shows the drawing order and pixel 0 shows which screen was
 * drawn last. Further tests probe the rings of the highlight ring pixel by pixel, and check that
 * InitGraphics sets the blend states, loads the particle pictures and lets real effects start
 * until ReleaseGraphics.
 */
#include "render/frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/particle_effects.h"
#include "effects/particle_textures.h"
#include "objects/game_object.h"
#include "platform/headless/headless_platform.h"
#include "platform/qtimage/qt_texture_loader.h"
#include "platform/software_device.h"
#include "program/program_state.h"
#include "render/graphics.h"
#include "render/highlight_ring.h"
#include "tests/render/reference_image.h"
#include "tests/support/content_error_capture.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

// A screen that notes when it is drawn and paints one pixel of its colour.
class Sheet : public Drawable {
 public:
  // The log is held by reference, so it must outlive the sheet.
  Sheet(std::string name, std::vector<std::string>& log, std::uint32_t color)
      : name_(std::move(name)), log_(log), color_(color) {}
  void RefreshDirectX(Device& device, std::int32_t offsetX, std::int32_t offsetY) override {
    // Each entry records the offsets passed in, so the tests check both the order and that every
    // screen is drawn at 0,0.
    log_.push_back(name_ + "@" + std::to_string(offsetX) + "," + std::to_string(offsetY));
    // With no texture and no blending the colour replaces what lies beneath exactly, which the
    // pixel checks depend on.
    device.SetTexture(nullptr);
    device.SetAlphaBlending(false);
    const ScreenVertex v[4] = {{0, 1, 0, 1, color_, 0, 0},
                               {0, 0, 0, 1, color_, 0, 0},
                               {1, 1, 0, 1, color_, 0, 0},
                               {1, 0, 0, 1, color_, 0, 0}};
    device.DrawTriangleStrip(v, 4);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  std::uint32_t color_;
};

TEST(Frame, DrawsTheScreensInOrderOnAClearedBufferAndPresents) {
  SoftwareDevice device;
  std::vector<std::string> log;
  int presented = 0;
  device.SetPresentHandler([&](const std::vector<std::uint32_t>&) { ++presented; });
  const auto current = std::make_shared<Sheet>("current", log, 0xFF110000);
  const auto tools = std::make_shared<Sheet>("tools", log, 0xFF220000);
  const auto cursors = std::make_shared<Sheet>("cursors", log, 0xFF330000);
  // Cleared to white first, so finding black in pixel 1 afterwards shows that DrawFrame cleared
  // the buffer itself.
  device.Clear(0xFFFFFF);

  EXPECT_TRUE(DrawFrame(device, current, tools, cursors));
  EXPECT_EQ(log, (std::vector<std::string>{"current@0,0", "tools@0,0", "cursors@0,0"}));
  EXPECT_EQ(presented, 1);
  // The scene has been ended by the time DrawFrame returns.
  EXPECT_FALSE(device.InScene());
  // All three sheets paint pixel 0; the last one drawn decides its colour.
  EXPECT_EQ(device.Frame()[0], 0xFF330000u) << "the cursors screen is on top";
  EXPECT_EQ(device.Frame()[1], 0xFF000000u) << "cleared to black";

  log.clear();
  // A null tools screen is skipped while the others are still drawn.
  EXPECT_TRUE(DrawFrame(device, current, nullptr, cursors));  // tools not shown
  EXPECT_EQ(log, (std::vector<std::string>{"current@0,0", "cursors@0,0"}));
}

TEST(Frame, TheOverlayIsDrawnOverEveryScreen) {
  SoftwareDevice device;
  std::vector<std::string> log;
  const auto current = std::make_shared<Sheet>("current", log, 0xFF110000);
  const auto cursors = std::make_shared<Sheet>("cursors", log, 0xFF330000);
  Sheet overlay("overlay", log, 0xFF440000);
  // The overlay is passed as a plain pointer and is drawn after the cursors.
  EXPECT_TRUE(DrawFrame(device, current, nullptr, cursors, &overlay));
  EXPECT_EQ(log, (std::vector<std::string>{"current@0,0", "cursors@0,0", "overlay@0,0"}));
  EXPECT_EQ(device.Frame()[0], 0xFF440000u);
}

// A grey background makes untouched pixels stand apart from dark. In the first case, for the left
// side of a box at x = 100, x 99 and 98 are dark, 97 to 93 bright, 92 and 91 dark, and 90
// untouched; (95, 95) shows the corners are filled. In the second case the box fills the 800 x 600
// screen, so the ring is drawn inward: 0 to 1 dark, 2 to 6 bright, 7 to 8 dark, 9 grey, and from
// the bottom 599 - 8 = 591 is dark and 590 grey.
TEST(HighlightRing, ADarkBrightDarkRingOutsideTheBoxOnlyInsideTheScreen) {
  SoftwareDevice device;
  const std::uint32_t grey = 0xFF808080;
  struct Probe {
    int x, y;
    std::uint32_t colour;
  };
  const std::uint32_t dark = 0xFF000000, bright = 0xFFFFD400;
  const struct {
    int left, top, right, bottom;
    std::vector<Probe> probes;
  } cases[] = {
      // Box from (100, 100) to (199, 149): 2 dark, 5 bright, 2 dark pixels outwards.
      {100,
       100,
       199,
       149,
       {{150, 120, grey},
        {100, 100, grey},
        {199, 149, grey},
        {99, 120, dark},
        {98, 120, dark},
        {97, 120, bright},
        {93, 120, bright},
        {92, 120, dark},
        {91, 120, dark},
        {90, 120, grey},
        {200, 149, dark},
        {150, 150, dark},
        {150, 156, bright},
        {150, 158, dark},
        {150, 159, grey},
        {95, 95, bright}}},
      // A box on the screen's corner and edges: the ring moves inside.
      {0,
       0,
       799,
       599,
       {{0, 0, dark},
        {2, 300, bright},
        {8, 300, dark},
        {9, 300, grey},
        {799, 599, dark},
        {400, 590, grey},
        {400, 591, dark},
        {400, 593, bright}}},
  };
  for (const auto& c : cases) {
    device.Clear(grey);
    device.BeginScene();
    ASSERT_TRUE(DrawHighlightRing(device, c.left, c.top, c.right, c.bottom));
    device.EndScene();
    device.Present();
    for (const Probe& p : c.probes)
      EXPECT_EQ(device.Frame()[p.y * Device::kWidth + p.x], p.colour)
          << "box " << c.left << "," << c.top << " pixel " << p.x << "," << p.y;
    // Alpha blending must be on again after the ring is drawn.
    EXPECT_TRUE(device.AlphaBlending()) << "the pictures' states come back";
  }
}

TEST(Frame, WithoutACurrentScreenNothingHappens) {
  SoftwareDevice device;
  std::vector<std::string> log;
  device.Clear(0x00FF00);
  // Presented first, so Frame() holds the green buffer that the failed DrawFrame must leave alone.
  device.Present();
  const auto cursors = std::make_shared<Sheet>("cursors", log, 0xFF330000);
  EXPECT_FALSE(DrawFrame(device, nullptr, nullptr, cursors));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(device.Frame()[0], 0xFF00FF00u);
}

TEST(Graphics, StartUpSetsTheStatesLoadsParticlePicturesAndStartsRealEffects) {
  testing::TempFolder root;
  HeadlessPlatform platform;
  QtImageTextureLoader loader;
  Platform().textures = &loader;
  g_strAppPath = root.Path().string();
  testing::ContentErrorCapture errors;
  const std::string particles = root.Path().string() + "/Info/GlobalReferences/Images/Particles/";
  testing::SavePicture(particles + "particle.bmp", 2, 1, {0xFF000000, 0xFFFFFFFF});
  // The extension is upper case here, and the picture is still found.
  testing::SavePicture(particles + "FlowerParticle.BMP", 3, 3, std::vector<std::uint32_t>(9, 0xFFFF00FF));

  SoftwareDevice device;
  InitGraphics(device);
  EXPECT_TRUE(device.AlphaBlending());
  EXPECT_EQ(device.CurrentBlendMode(), BlendMode::AlphaInverseAlpha);
  ASSERT_NE(g_texParticle, nullptr);
  EXPECT_EQ(g_texParticle->pixels, (std::vector<std::uint32_t>{0, 0xFFFFFFFF})) << "black is transparent";
  ASSERT_NE(g_texFlowerParticle, nullptr);
  EXPECT_EQ(g_texFlowerParticle->width, 3);
  // No sun picture was saved, so its texture stays null.
  EXPECT_EQ(g_texSunParticle, nullptr);
  EXPECT_EQ(errors.Lines().size(), 16u) << "each missing picture is reported";

  auto object = std::make_shared<GameObject>();
  // With the particle textures loaded, "fireworks" starts a real colFireworks effect.
  object->StartSpecialEffect("fireworks");
  ASSERT_EQ(object->Effects().size(), 1u);
  EXPECT_NE(dynamic_cast<const colFireworks*>(object->Effects()[0].get()), nullptr);

  ReleaseGraphics();
  EXPECT_EQ(g_texParticle, nullptr);
  // After ReleaseGraphics the same call still adds a second effect, but that effect is not a
  // colFireworks.
  object->StartSpecialEffect("fireworks");
  EXPECT_EQ(dynamic_cast<const colFireworks*>(object->Effects()[1].get()), nullptr);
  g_strAppPath.clear();
}

}  // namespace
}  // namespace pimbrook
