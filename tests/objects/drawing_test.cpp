/*
 * Tests how one frame becomes four screen vertices, how those vertices draw pixel for pixel on the
 * software device, and how objects draw their trees through RefreshDirectX. FrameVertices cuts
 * frames at the 800 x 600 screen and moves the texture coordinates by the same cut. The Drawing
 * fixture installs SolidTextures, which gives each picture a solid colour of its own, so a pixel
 * shows which object drew it. It also installs an effect maker whose ProbeEffect counts updates
 * and renders in a shared Probe. The tree tests cover child order and placement, visibility,
 * objects without a picture or with a failed one, effect lifetime, and drawing outside a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "objects/frame_vertices.h"
#include "objects/game_object.h"
#include "platform/software_device.h"
#include "tests/support/object_files.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"
#include "util/content_errors.h"

namespace pimbrook {
namespace {

using testing::FrameSpec;
using testing::ObjectSpec;
using testing::ObjectWorld;
using testing::TempFolder;

// ---- the rectangle of one frame

struct Corner {
  // Expected screen position and texture coordinate of one corner.
  float x, y, u, v;
};

// Inside the screen, corners sit half a pixel past the frame's edges, and u and v are texels
// divided by the 200 x 100 picture. At x0 = -50 the first 50 columns are cut, so the left u moves
// from 10 to 60 and the right edge lands at 50.5. A cut right or bottom edge is clamped to exactly
// 800 or 600 without the half pixel. When the frame runs past the picture, u is capped at 1 while
// x is not.
TEST(FrameVertices, CutsAtTheScreenEdgesAndMovesTheTextureByTheCut) {
  struct Case {
    const char* what;
    std::int64_t x0, y0;
    int width, height, textureX, textureY;
    Corner leftTop, rightBottom;
  } cases[] = {
      {"inside",
       10,
       20,
       30,
       40,
       5,
       6,
       {10.5f, 20.5f, 5 / 200.f, 6 / 100.f},
       {40.5f, 60.5f, 35 / 200.f, 46 / 100.f}},
      {"cut left",
       -50,
       0,
       100,
       10,
       10,
       0,
       {0.5f, 0.5f, 60 / 200.f, 0},
       {50.5f, 10.5f, 110 / 200.f, 10 / 100.f}},
      {"cut right",
       750,
       0,
       100,
       10,
       10,
       0,
       {750.5f, 0.5f, 10 / 200.f, 0},
       {800, 10.5f, 60 / 200.f, 10 / 100.f}},
      {"touching right",
       700,
       0,
       100,
       10,
       10,
       0,
       {700.5f, 0.5f, 10 / 200.f, 0},
       {800, 10.5f, 110 / 200.f, 0.1f}},
      {"cut top", 0, -20, 10, 50, 0, 30, {0.5f, 0.5f, 0, 50 / 100.f}, {10.5f, 30.5f, 10 / 200.f, 80 / 100.f}},
      {"cut bottom",
       0,
       580,
       10,
       50,
       0,
       30,
       {0.5f, 580.5f, 0, 30 / 100.f},
       {10.5f, 600, 10 / 200.f, 50 / 100.f}},
      // Wholly off the screen: still four corners, clamped into a sliver.
      {"off right", 900, 0, 50, 10, 10, 0, {800, 0.5f, 10 / 200.f, 0}, {800, 10.5f, 0, 10 / 100.f}},
      {"past the picture", 0, 0, 300, 10, 0, 0, {0.5f, 0.5f, 0, 0}, {300.5f, 10.5f, 1, 10 / 100.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationFrame frame;
    frame.Width = c.width;
    frame.Height = c.height;
    frame.textureX = c.textureX;
    frame.textureY = c.textureY;
    ScreenVertex v[4];
    // The picture size given here, 200 x 100, is what u and v are divided by.
    FrameVertices(frame, c.x0, c.y0, 200, 100, v);
    // Corner order for the strip: left-bottom, left-top, right-bottom, right-top.
    const Corner expected[4] = {{c.leftTop.x, c.rightBottom.y, c.leftTop.u, c.rightBottom.v},
                                {c.leftTop.x, c.leftTop.y, c.leftTop.u, c.leftTop.v},
                                {c.rightBottom.x, c.rightBottom.y, c.rightBottom.u, c.rightBottom.v},
                                {c.rightBottom.x, c.leftTop.y, c.rightBottom.u, c.leftTop.v}};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(v[i].x, expected[i].x);
      EXPECT_FLOAT_EQ(v[i].y, expected[i].y);
      EXPECT_FLOAT_EQ(v[i].tu, expected[i].u);
      EXPECT_FLOAT_EQ(v[i].tv, expected[i].v);
      // Every vertex is opaque white, at depth 0, with rhw 1.
      EXPECT_EQ(v[i].diffuse, 0xFFFFFFFFu);
      EXPECT_EQ(v[i].z, 0.0f);
      EXPECT_EQ(v[i].rhw, 1.0f);
    }
  }
}

// A frame at its own size puts picture pixel (textureX + i, textureY + j) on
// screen pixel (x0 + i, y0 + j) unchanged, wherever the screen cuts it; its
// transparent pixels leave what was there.
TEST(FrameVertices, FramesLandOnTheScreenPixelForPixel) {
  // A 160 x 90 picture whose red and green hold x and y, so each pixel is distinct; pixels where
  // (x + y) % 7 == 0 are zero, meaning fully transparent.
  auto picture = std::make_shared<Texture>();
  picture->width = 160;
  picture->height = 90;
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x) {
      const bool hole = (x + y) % 7 == 0;
      picture->pixels.push_back(hole ? 0u : 0xFF000000u | static_cast<std::uint32_t>(x) << 16 | y << 8 | 99);
    }
  struct Case {
    std::int64_t x0, y0;
  } cases[] = {{10, 20}, {-50, 0}, {750, 0}, {700, 520}, {0, -30}, {333, 580}, {-20, 560}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0));
    AnimationFrame frame;
    frame.Width = 100;
    frame.Height = 80;
    frame.textureX = 40;
    frame.textureY = 5;
    ScreenVertex v[4];
    // The 100 x 80 frame starts at texel (40, 5), so it ends at (140, 85), inside the 160 x 90
    // picture.
    FrameVertices(frame, c.x0, c.y0, picture->width, picture->height, v);
    SoftwareDevice device;
    // Cleared to 0x123456, which reads back opaque as 0xFF123456; alpha blending lets the zero
    // texels keep that colour.
    device.Clear(0x123456);
    device.SetAlphaBlending(true);
    device.SetTexture(picture);
    device.BeginScene();
    ASSERT_TRUE(device.DrawTriangleStrip(v, 4));
    device.EndScene();
    // Every screen pixel is checked: inside the frame it must be the matching texel unless that
    // texel is a hole, and outside it must be the background.
    for (int y = 0; y < Device::kHeight; ++y) {
      for (int x = 0; x < Device::kWidth; ++x) {
        const std::uint32_t pixel = device.BackBuffer()[y * Device::kWidth + x];
        const std::int64_t i = x - c.x0, j = y - c.y0;
        std::uint32_t expected = 0xFF123456u;
        if (i >= 0 && i < 100 && j >= 0 && j < 80) {
          const std::uint32_t texel = picture->pixels[(5 + j) * picture->width + 40 + i];
          if (texel != 0) expected = texel;
        }
        ASSERT_EQ(pixel, expected) << "screen " << x << "," << y;
      }
    }
  }
}

// ---- objects drawing their trees

// Each picture a solid colour of its own, 200 x 200; a path with "broken"
// in it cannot be read.
class SolidTextures : public TextureLoader {
 public:
  // A path containing "broken" returns null, which stands for a picture that failed to load.
  std::shared_ptr<Texture> Load(const std::string& path, std::uint32_t) override {
    if (path.find("broken") != std::string::npos) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 200;
    texture->pixels.assign(200 * 200, ColorFor(Stem(path)));
    return texture;
  }
  // 32-bit FNV-1a hash of the name, cut to 24 bits with alpha forced to 0xFF, so no colour is
  // transparent and equal names give equal colours.
  static std::uint32_t ColorFor(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return 0xFF000000u | (hash & 0x00FFFFFFu);
  }
  // The file name after the last slash or backslash, up to its first dot; with no slash, npos + 1
  // wraps to 0 and the whole path is used.
  static std::string Stem(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = path.substr(slash + 1);
    return name.substr(0, name.find('.'));
  }
};

// An effect that counts what it is asked to do and is done after `life` updates.
struct Probe {
  // Counters the fixture reads back; ProbeEffect only holds a reference to them.
  int updates = 0;
  int renders = 0;
  int life = 1000;
};

class ProbeEffect : public Effect {
 public:
  explicit ProbeEffect(Probe& probe) : Effect(EffectKind::Galaxy), probe_(probe) {}
  // Reports the effect done once the update count reaches life.
  bool Update() override { return ++probe_.updates >= probe_.life; }
  bool Render(Device&) override {
    ++probe_.renders;
    return true;
  }

 private:
  Probe& probe_;
};

class Drawing : public ::testing::Test {
 protected:
  // Every StartSpecialEffect, whatever its name, makes a ProbeEffect tied to this fixture's probe.
  Drawing() {
    SetEffectMaker([this](const EffectRequest&) { return std::make_unique<ProbeEffect>(probe); });
  }
  ~Drawing() override {
    // The maker is cleared first so no later effect can refer to this fixture's probe; objects are
    // released before the world is dropped.
    SetEffectMaker(nullptr);
    for (auto& object : loaded) object->Release(false);
    loaded.clear();
    world.reset();
  }

  // An object whose one frame is width x height at its own position.
  std::string Write(const std::string& name, int width, int height, std::vector<std::string> children = {},
                    bool picture = true) {
    // Default plays "show" when there is a picture, otherwise "nothing". Each child entry is a
    // header path followed by placement tokens such as "xpos_5 ypos_6" or "visible_off".
    ObjectSpec spec;
    spec.name = name;
    spec.states = {{"default", "nothing", picture ? "show" : "nothing"}};
    if (picture) {
      FrameSpec frame;
      frame.name = "f";
      frame.x = frame.y = -1;  // stable: at the object's position
      frame.width = width;
      frame.height = height;
      spec.frames = {frame};
      spec.animations = {{"show", 100, true, {"f"}}};
    }
    spec.children = std::move(children);
    return testing::WriteObject(root, "t", spec);
  }

  // The world is made on the first Load, after the test has written its files; the solid-colour
  // loader is put in place right after that.
  std::shared_ptr<GameObject> Load(const std::string& header) {
    if (!world) {
      world = std::make_unique<ObjectWorld>(root.Path().string());
      Platform().textures = &textures;
    }
    auto object = world->Load(header);
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    object->TurnOn();
    loaded.push_back(object);
    return object;
  }

  // Clears to 0, which reads back as opaque black 0xFF000000, and wraps one tree walk from (0, 0)
  // in a scene.
  void DrawFrame(GameObject& screen) {
    device.Clear(0);
    device.BeginScene();
    screen.RefreshDirectX(device, 0, 0);
    device.EndScene();
  }

  // The back buffer is row-major, Device::kWidth pixels per row.
  std::uint32_t At(int x, int y) const { return device.BackBuffer()[y * Device::kWidth + x]; }
  static std::uint32_t Color(const std::string& name) { return SolidTextures::ColorFor(name); }

  TempFolder root;
  std::unique_ptr<ObjectWorld> world;
  SolidTextures textures;
  SoftwareDevice device;
  Probe probe;
  std::vector<std::shared_ptr<GameObject>> loaded;
};

// Children above their parent, later children above earlier ones; a
// child is placed by its parent's position only.
TEST_F(Drawing, ChildrenAreDrawnOverTheParentAtItsPositionOnly) {
  // Screen is 300 x 200 at (20, 10), so it covers 20..319 by 10..209. First covers (120,
  // 60)..(159, 99), and second starts at (140, 80) and draws over it. The grandchild lands at
  // (105, 56), its offset plus first's xpos and ypos only, not first's screen position of (120,
  // 60).
  const std::string grandchild = Write("grand", 10, 10);
  const std::string first = Write("first", 40, 40, {grandchild + " xpos_5 ypos_6"});
  const std::string second = Write("second", 40, 40);
  const std::string screen =
      Write("screen", 300, 200, {first + " xpos_100 ypos_50", second + " xpos_120 ypos_70"});
  auto object = Load(screen);
  object->xpos = 20;
  object->ypos = 10;
  DrawFrame(*object);

  EXPECT_EQ(At(20, 10), Color("screen"));
  EXPECT_EQ(At(319, 209), Color("screen"));
  EXPECT_EQ(At(320, 10), 0xFF000000u);
  // first at (100, 50) + (20, 10); second over it from (140, 80).
  EXPECT_EQ(At(120, 60), Color("first"));
  EXPECT_EQ(At(139, 79), Color("first"));
  EXPECT_EQ(At(140, 80), Color("second"));
  // The grandchild: its position plus first's (100, 50), not first's offset.
  EXPECT_EQ(At(105, 56), Color("grand"));
  EXPECT_EQ(At(114, 65), Color("grand"));
  EXPECT_EQ(At(125, 66), Color("first"));
}

TEST_F(Drawing, AnInvisibleObjectHidesItsSubtreeButRunsItsEffects) {
  const std::string child = Write("child", 20, 20);
  auto object = Load(Write("screen", 100, 100, {child + " xpos_10 ypos_10"}));
  // The effect still gets one update and one render while the object and its child leave the whole
  // 800 x 600 screen black.
  object->StartSpecialEffect("sparkles");
  object->Visible = false;
  DrawFrame(*object);
  EXPECT_EQ(std::count(device.BackBuffer().begin(), device.BackBuffer().end(), 0xFF000000u), 800 * 600);
  EXPECT_EQ(probe.updates, 1);
  EXPECT_EQ(probe.renders, 1);

  object->Visible = true;
  DrawFrame(*object);
  EXPECT_EQ(At(0, 0), Color("screen"));
  EXPECT_EQ(At(10, 10), Color("child"));
  EXPECT_EQ(probe.renders, 2);
}

TEST_F(Drawing, AnInvisibleChildIsNotDrawn) {
  const std::string child = Write("child", 20, 20);
  // The "visible_off" token hides the child, so its square shows the screen's colour.
  auto object = Load(Write("screen", 100, 100, {child + " xpos_10 ypos_10 visible_off"}));
  DrawFrame(*object);
  EXPECT_EQ(At(10, 10), Color("screen"));
}

TEST_F(Drawing, AnObjectWithoutPictureStillDrawsItsChildren) {
  const std::string child = Write("child", 20, 20);
  // No picture, so default plays "nothing"; the files written next replace the animation file with
  // one whose picture line is "nothing", and point the data file at it.
  const std::string screen = Write("screen", 0, 0, {child + " xpos_10 ypos_10"}, false);
  // An animation file whose picture line is "nothing".
  root.Write("t/screen-anim.txt", testing::Lines({"nothing"}));
  root.Write("t/screen-data.txt",
             testing::Lines({"<CurrentDirectory>\\screen-states.txt", "<CurrentDirectory>\\screen-anim.txt",
                             "nothing", "nothing", "unused"}));
  auto object = Load(screen);
  ASSERT_EQ(object->PictureName, "nothing");
  DrawFrame(*object);
  EXPECT_EQ(At(10, 10), Color("child"));
  EXPECT_EQ(At(9, 9), 0xFF000000u);
}

// An object whose picture did not load draws nothing of its own, not its
// children and not its effects; its parent goes on with the next child.
TEST_F(Drawing, AFailingObjectAbandonsOnlyItsOwnDrawing) {
  // Echo is off only while the broken picture fails to load.
  SetContentErrorEcho(false);
  const std::string inner = Write("inner", 10, 10);
  const std::string broken = Write("broken", 40, 40, {inner + " xpos_0 ypos_0"});
  const std::string after = Write("after", 40, 40);
  auto object = Load(Write("screen", 300, 300, {broken + " xpos_10 ypos_10", after + " xpos_100 ypos_10"}));
  SetContentErrorEcho(true);
  auto brokenChild = *object->Children().Find("broken");
  brokenChild->StartSpecialEffect("sparkles");
  // Broken's square at (10, 10) and its inner child at (15, 15) both show the screen colour. The
  // next child, after, still draws, and broken's effect is never updated.
  DrawFrame(*object);
  EXPECT_EQ(At(10, 10), Color("screen"));
  EXPECT_EQ(At(15, 15), Color("screen"));
  EXPECT_EQ(At(100, 10), Color("after"));
  EXPECT_EQ(probe.updates, 0);
}

TEST_F(Drawing, AFinishedEffectIsDroppedUndrawnAndTheNextWalkEndsTheEffects) {
  // With life 3, draws 1 and 2 each update and render. Draw 3's update reports done, so that
  // effect is dropped unrendered and the list is empty, yet EffectsRunning stays true until the
  // fourth walk clears it without another update.
  probe.life = 3;
  auto object = Load(Write("screen", 10, 10));
  object->StartSpecialEffect("sparkles");
  for (int frame = 0; frame < 3; ++frame) DrawFrame(*object);
  EXPECT_EQ(probe.updates, 3);
  EXPECT_EQ(probe.renders, 2);
  EXPECT_TRUE(object->Effects().empty());
  EXPECT_TRUE(object->EffectsRunning());
  DrawFrame(*object);
  EXPECT_FALSE(object->EffectsRunning());
  EXPECT_EQ(probe.updates, 3);
}

TEST_F(Drawing, DrawingOutsideASceneAbandonsTheObject) {
  const std::string child = Write("child", 20, 20);
  auto object = Load(Write("screen", 100, 100, {child + " xpos_10 ypos_10"}));
  object->StartSpecialEffect("sparkles");
  // Without BeginScene the device refuses the first draw, so the object stops before its effects
  // are updated.
  object->RefreshDirectX(device, 0, 0);  // no BeginScene: the first draw is refused
  EXPECT_EQ(probe.updates, 0);
}

}  // namespace
}  // namespace pimbrook
