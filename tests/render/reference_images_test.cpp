// Whole frames of tiny content trees, drawn from real picture files and
// compared with the reference pictures in tests/fixtures/render/ (see
// reference_image.h for making them).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "objects/game_object.h"
#include "platform/qtimage/qt_texture_loader.h"
#include "platform/software_device.h"
#include "render/frame.h"
#include "render/graphics.h"
#include "tests/render/reference_image.h"
#include "tests/support/content_error_capture.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using testing::MatchesReference;
using testing::ObjectSpec;
using testing::SavePicture;

constexpr std::uint32_t kKey = 0xFFC8C8C8u;

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Colours that change along both directions, so a pixel out of place shows.
Picture Gradient(int width, int height, std::uint32_t blue) {
  Picture p{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x * 255 / width) << 16 |
                         static_cast<std::uint32_t>(y * 255 / height) << 8 | blue);
  return p;
}

// A disc of colour with the key colour around it and a keyed ring inside.
Picture Disc(int size, std::uint32_t color) {
  Picture p{size, size, {}};
  const double c = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double r = std::hypot(x - c, y - c);
      const bool inside = r < size / 2.0 && !(r > size / 5.0 && r < size / 4.0);
      p.pixels.push_back(inside ? (color ^ static_cast<std::uint32_t>((x * 7 + y * 3) & 0x1F)) : kKey);
    }
  return p;
}

// Particle pictures: white shapes on black, which is transparent.
Picture ParticleShape(int kind) {
  constexpr int kSize = 16;
  Picture p{kSize, kSize, {}};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const double dx = x - 7.5, dy = y - 7.5, r = std::hypot(dx, dy);
      double level = 0;
      switch (kind) {
        case 0:  // a soft dot
          level = std::max(0.0, 1 - r / 8);
          break;
        case 1:  // a ring
          level = std::fabs(r - 5) < 1.5 ? 1 : 0;
          break;
        case 2:  // a plus
          level = std::fabs(dx) < 2 || std::fabs(dy) < 2 ? 1 : 0;
          break;
        default:  // a diamond
          level = std::fabs(dx) + std::fabs(dy) < 7 ? 0.8 : 0;
          break;
      }
      const std::uint32_t v = static_cast<std::uint32_t>(level * 255);
      p.pixels.push_back(0xFF000000u | v << 16 | v << 8 | v);
    }
  return p;
}

class Scene : public ::testing::Test {
 protected:
  Scene() : world(root.Path().string()) {
    Platform().textures = &loader;
    const char* files[] = {"particle",       "flowerparticle", "cutestarparticle", "heartparticle",
                           "smileyparticle", "daisyparticle",  "sunparticle",      "musicparticle"};
    for (int i = 0; i < 8; ++i)
      Save("Info/GlobalReferences/Images/Particles/" + std::string(files[i]) + ".bmp", ParticleShape(i % 4));
    InitGraphics(device);
  }
  ~Scene() override {
    for (auto& object : loaded) object->Release(false);
    loaded.clear();
    ReleaseGraphics();
  }

  void Save(const std::string& relative, const Picture& picture) {
    SavePicture(root.Path().string() + "/" + relative, picture.width, picture.height, picture.pixels);
  }

  struct Frame {
    int width, height, textureX = 0, textureY = 0;
  };

  // An object in folder "o" showing its frames (one set each, stable at
  // the object's position) from picture.
  std::string Write(const std::string& name, const Picture& picture, std::vector<Frame> frames,
                    std::vector<std::string> children = {}) {
    ObjectSpec spec;
    spec.name = name;
    spec.states = {{"default", "nothing", "show"}};
    testing::AnimationSpec show{"show", 100, true, {}};
    std::string set;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const Frame& f = frames[i];
      testing::FrameSpec frame;
      frame.name = "f" + std::to_string(i);
      frame.x = frame.y = -1;
      frame.width = f.width;
      frame.height = f.height;
      frame.textureX = f.textureX;
      frame.textureY = f.textureY;
      spec.frames.push_back(frame);
      show.frameSets.push_back(frame.name);
    }
    spec.animations = {show};
    spec.children = std::move(children);
    Save("o/" + name + ".bmp", picture);
    return testing::WriteObject(root, "o", spec);
  }

  std::shared_ptr<GameObject> Load(const std::string& header) {
    auto object = world.Load(header);
    EXPECT_NE(object, nullptr);
    if (object) {
      object->TurnOn();
      loaded.push_back(object);
    }
    return object;
  }

  const std::vector<std::uint32_t>& Draw(const std::shared_ptr<GameObject>& screen) {
    DrawFrame(device, screen, nullptr, nullptr);
    return device.Frame();
  }
  std::uint32_t At(int x, int y) const {
    return device.Frame()[static_cast<std::size_t>(y) * Device::kWidth + x];
  }

  testing::TempFolder root;
  testing::ContentErrorCapture errors;
  testing::ObjectWorld world;
  QtImageTextureLoader loader;
  SoftwareDevice device;
  std::vector<std::shared_ptr<GameObject>> loaded;
};

// A picture file's pixels land on the screen one for one, the key colour
// showing what is beneath.
TEST_F(Scene, PicturePixelsLandOneForOne) {
  const Picture back = Gradient(200, 150, 0x40);
  const Picture disc = Disc(64, 0xFF30C060);
  const std::string sprite = Write("sprite", disc, {{40, 30, 9, 17}});
  auto screen = Load(Write("back", back, {{200, 150}}, {sprite + " xpos_37 ypos_23"}));
  Draw(screen);
  for (int j = 0; j < 30; ++j)
    for (int i = 0; i < 40; ++i) {
      const std::uint32_t texel = disc.At(9 + i, 17 + j);
      ASSERT_EQ(At(37 + i, 23 + j), texel == kKey ? back.At(37 + i, 23 + j) : texel) << i << "," << j;
    }
  EXPECT_TRUE(MatchesReference(device.Frame(), "keyed_picture"));
}

TEST_F(Scene, FramesCutAtTheLeftAndRightEdges) {
  const Picture strip = Gradient(300, 100, 0xA0);
  const std::string left = Write("left", strip, {{100, 100, 50, 0}});
  const std::string right = Write("right", strip, {{100, 100, 50, 0}});
  // A screen whose one frame is empty: only the two children show.
  auto screen = Load(Write("edges", Gradient(8, 8, 0), {{0, 0}},
                           {left + " xpos_-50 ypos_100", right + " xpos_750 ypos_300"}));
  Draw(screen);
  for (int j = 0; j < 100; ++j)
    for (int i = 0; i < 50; ++i) {
      ASSERT_EQ(At(i, 100 + j), strip.At(100 + i, j)) << "left " << i << "," << j;
      ASSERT_EQ(At(750 + i, 300 + j), strip.At(50 + i, j)) << "right " << i << "," << j;
    }
  EXPECT_TRUE(MatchesReference(device.Frame(), "clipped_frames"));
}

// The screen is drawn even while invisible (its parent would skip it), so
// its effect runs over nothing.
TEST_F(Scene, AnInvisibleParentHidesItsChildrenButNotItsEffect) {
  const std::string inner = Write("inner", Disc(40, 0xFFE02020), {{40, 40}});
  const std::string box = Write("box", Gradient(120, 90, 0xF0), {{120, 90}}, {inner + " xpos_10 ypos_10"});
  auto screen = Load(Write("room", Gradient(400, 300, 0x20), {{400, 300}}, {box + " xpos_300 ypos_200"}));
  screen->HandleMessage("specialeffect_sparkles", nullptr, false, false);
  screen->Visible = false;
  world.platform.clock.Advance(300);
  Draw(screen);
  // The sparkles stay near the room's centre (200, 150); the box is at (300, 200).
  for (int y = 200; y < 290; ++y)
    for (int x = 300; x < 420; ++x) ASSERT_EQ(At(x, y), 0xFF000000u) << "no box: " << x << "," << y;
  EXPECT_TRUE(MatchesReference(device.Frame(), "invisible_parent_effect"));
}

TEST_F(Scene, AGrandchildIsOffsetByItsParentsPositionOnly) {
  const std::string grand = Write("grand", Disc(30, 0xFF2040E0), {{30, 30}});
  const std::string child = Write("child", Gradient(80, 60, 0x80), {{80, 60}}, {grand + " xpos_10 ypos_70"});
  auto screen = Load(Write("screen", Gradient(300, 200, 0x10), {{300, 200}}, {child + " xpos_100 ypos_20"}));
  screen->xpos = 20;
  Draw(screen);
  // The grandchild at its 10 + its parent's 100; the screen's 20 plays no part.
  EXPECT_EQ(At(110 + 15, 90 + 15), Disc(30, 0xFF2040E0).At(15, 15));
  EXPECT_TRUE(MatchesReference(device.Frame(), "grandchild_offset"));
}

TEST_F(Scene, ParticlesAddToWhatIsBeneath) {
  auto screen = Load(Write("sky", Gradient(800, 600, 0x60), {{800, 600}}));
  screen->HandleMessage("specialeffect_sparkles", nullptr, false, false);
  screen->HandleMessage("specialeffect_fireworks", nullptr, false, false);
  screen->HandleMessage("specialeffect_traveler", nullptr, false, false);
  for (int frame = 0; frame < 6; ++frame) {
    world.platform.clock.Advance(100);
    Draw(screen);
  }
  EXPECT_TRUE(MatchesReference(device.Frame(), "additive_particles"));
}

}  // namespace
}  // namespace pimbrook
