/*
 * Checks the software rasterizer against exact pixel values in its 800 by 600 back buffer. Each
 * test sets state on a fresh device (clear colour, texture, blending, blend mode, point settings)
 * and draws between BeginScene and EndScene. It then reads pixels back through the fixture's At
 * and Touched. Only Present copies the back buffer into Frame and hands it to the present handler.
 * The helpers build textures whose texels all differ and four-vertex strips for rectangles, so a
 * wrong texel, a missed or doubled pixel, or a blend off by one shows up as a mismatch.
 */
#include "platform/software_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace pimbrook {
namespace {

// Opaque white as the vertex colour leaves texels unchanged when they are modulated, and the
// texel-for-texel checks rely on that.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Fills the fields without checking that pixels holds width times height entries; the last test
// relies on SetTexture catching that.
std::shared_ptr<Texture> MakeTexture(int width, int height, const std::vector<std::uint32_t>& pixels) {
  auto texture = std::make_shared<Texture>();
  texture->width = width;
  texture->height = height;
  texture->pixels = pixels;
  return texture;
}

// A texture whose every texel differs: red = x, green = y.
std::shared_ptr<Texture> Gradient(int width, int height) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x) << 16 |
                       static_cast<std::uint32_t>(y) << 8 | 7);
  return MakeTexture(width, height, pixels);
}

// The strip the engine draws for a rectangle: (left, bottom), (left, top),
// (right, bottom), (right, top).
std::vector<ScreenVertex> Rectangle(float left, float top, float right, float bottom, float u0, float v0,
                                    float u1, float v1, std::uint32_t color = kWhite) {
  // The bottom vertices carry v1 and the top ones v0, so v grows downward with y. The third and
  // fourth values stay 0 and 1 in every test here.
  return {{left, bottom, 0, 1, color, u0, v1},
          {left, top, 0, 1, color, u0, v0},
          {right, bottom, 0, 1, color, u1, v1},
          {right, top, 0, 1, color, u1, v0}};
}

// These readers ignore alpha, so checks built on them compare colour only.
int Red(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int Green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }

class SoftwareDeviceTest : public ::testing::Test {
 protected:
  // Reads row-major with kWidth as the stride, so (3, 2) is index 2 * kWidth + 3. Nothing checks
  // bounds, so callers must stay on screen.
  std::uint32_t At(int x, int y) const {
    return device.BackBuffer()[static_cast<std::size_t>(y) * Device::kWidth + x];
  }
  bool Draw(const std::vector<ScreenVertex>& strip) {
    return device.DrawTriangleStrip(strip.data(), static_cast<int>(strip.size()));
  }
  // Pixels that differ from the cleared colour.
  int Touched(std::uint32_t cleared) const {
    int count = 0;
    // Each differing pixel adds 1 through the bool, so the result is an exact count.
    for (std::uint32_t pixel : device.BackBuffer()) count += pixel != cleared;
    return count;
  }

  // gtest builds a new fixture for each test, so state set in one test never reaches another.
  SoftwareDevice device;
};

TEST_F(SoftwareDeviceTest, PresentShowsTheBackBufferAsItWasThen) {
  std::vector<std::uint32_t> handed;
  device.SetPresentHandler([&](const std::vector<std::uint32_t>& frame) { handed = frame; });
  device.Clear(0x123456);
  EXPECT_EQ(device.Frame()[0], 0xFF000000u) << "nothing is shown before Present";
  device.Present();
  // Clearing after Present touches only the back buffer, so the frame must still hold the earlier
  // colour with alpha 0xFF added.
  device.Clear(0);
  ASSERT_EQ(device.Frame().size(), static_cast<std::size_t>(800 * 600));
  EXPECT_EQ(device.Frame()[0], 0xFF123456u);
  EXPECT_EQ(device.Frame()[800 * 600 - 1], 0xFF123456u);
  EXPECT_EQ(handed, device.Frame());
}

TEST_F(SoftwareDeviceTest, DrawingOutsideASceneIsRefused) {
  device.Clear(0);
  device.SetTexture(nullptr);
  // Edges at 10.5 and 20.5 cover ten columns and ten rows, the 100 pixels counted after the scene.
  const auto strip = Rectangle(10.5f, 10.5f, 20.5f, 20.5f, 0, 0, 1, 1);
  EXPECT_FALSE(Draw(strip));
  EXPECT_FALSE(device.DrawPointList(strip.data(), 1));
  EXPECT_EQ(Touched(0xFF000000u), 0);
  device.BeginScene();
  EXPECT_TRUE(Draw(strip));
  device.EndScene();
  EXPECT_EQ(Touched(0xFF000000u), 100);
}

// Rectangles drawn at their texture's size land texel for texel, also where
// the screen edge clamps a corner to 800 or 600.
TEST_F(SoftwareDeviceTest, RectanglesAtTheirOwnSizeCopyTexels) {
  // In every case the covered columns are those whose centre, x + 0.5, lies from left up to but
  // not including right. For example, 10.5 to 22.5 gives columns 10 to 21, twelve in all. Rows
  // follow the same rule.
  struct Case {
    float left, top, right, bottom;     // vertex positions
    int firstX, firstY, columns, rows;  // covered pixels
    int texelX, texelY;                 // texel of the first covered pixel
  } cases[] = {
      {10.5f, 20.5f, 22.5f, 29.5f, 10, 20, 12, 9, 3, 4},
      {0.5f, 0.5f, 5.5f, 3.5f, 0, 0, 5, 3, 3, 4},
      {790.5f, 595.5f, 800.0f, 600.0f, 790, 595, 10, 5, 3, 4},  // clamped right and bottom
  };
  const auto texture = Gradient(40, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstX);
    device.Clear(0x0000FF);
    device.SetTexture(texture);
    device.SetAlphaBlending(true);
    device.BeginScene();
    // Texture spans equal to the pixel counts put one texel on each pixel. In the first case u0 =
    // 3/40 = 0.075 and u1 = 0.075 + 12/40 = 0.375.
    const float u0 = c.texelX / 40.0f, v0 = c.texelY / 30.0f;
    ASSERT_TRUE(Draw(
        Rectangle(c.left, c.top, c.right, c.bottom, u0, v0, u0 + c.columns / 40.0f, v0 + c.rows / 30.0f)));
    device.EndScene();
    for (int y = 0; y < c.rows; ++y)
      for (int x = 0; x < c.columns; ++x)
        ASSERT_EQ(At(c.firstX + x, c.firstY + y), texture->pixels[(c.texelY + y) * 40 + c.texelX + x])
            << x << "," << y;
    // Equal counts show that nothing was drawn outside the rectangle, including past the clamped
    // right and bottom edges.
    EXPECT_EQ(Touched(0xFF0000FFu), c.columns * c.rows);
  }
}

// Long rows mix opaque runs with see-through texels anywhere along them.
TEST_F(SoftwareDeviceTest, LongRowsBlendTheirSeeThroughTexels) {
  // The 150-texel row covers pixels 10 to 159, so texel i lands at pixel 10 + i: texel 100 at 110,
  // texel 130 at 140 and texel 149 at 159.
  std::vector<std::uint32_t> row(150, 0xFF112233);
  row[100] = 0x80FF0000;  // half
  row[130] = 0x00FFFFFF;  // none
  row[149] = 0x80FF0000;
  device.Clear(0x204060);
  device.SetTexture(MakeTexture(150, 1, row));
  device.SetAlphaBlending(true);
  device.SetBlendMode(BlendMode::AlphaInverseAlpha);
  device.BeginScene();
  Draw(Rectangle(10.5f, 5.5f, 160.5f, 6.5f, 0, 0, 1, 1));
  device.EndScene();
  EXPECT_EQ(At(10, 5), 0xFF112233u);
  // Red is about 255·128/255 + 32·127/255 = 128 + 15.9, which gives 0x90. Green 64·127/255 gives
  // 0x20 and blue 96·127/255 gives 0x30.
  EXPECT_EQ(At(110, 5), 0xFF902030u);
  EXPECT_EQ(At(140, 5), 0xFF204060u);
  EXPECT_EQ(At(158, 5), 0xFF112233u);
  EXPECT_EQ(At(159, 5), 0xFF902030u);
  // The centre of column 160 sits exactly on the right edge at 160.5, which is excluded.
  EXPECT_EQ(At(160, 5), 0xFF204060u);
}

// A clear waits for the rows drawn next: a picture across the whole screen
// lands over the clear colour where it is see-through, and the rows it
// leaves out, or covers only in part, show the clear colour.
TEST_F(SoftwareDeviceTest, AClearShowsUnderWhatIsDrawnAfterIt) {
  std::vector<std::uint32_t> texels(800 * 2, 0xFF112233);
  texels[5] = 0x00FFFFFF;  // keyed out
  texels[6] = 0x80FF0000;  // half
  texels[800 + 799] = 0x00000000;
  // Both loop kinds offered by the constructor must give the same pixels.
  for (const bool vectors : {true, false}) {
    SCOPED_TRACE(vectors);
    SoftwareDevice fresh(vectors ? SoftwareDevice::Loops::Vector : SoftwareDevice::Loops::Plain);
    fresh.Clear(0x204060);
    fresh.BeginScene();
    fresh.SetTexture(MakeTexture(800, 2, texels));
    fresh.SetAlphaBlending(true);
    fresh.SetBlendMode(BlendMode::AlphaInverseAlpha);
    const auto across = Rectangle(0, 100, 800, 102, 0, 0, 1, 1);
    fresh.DrawTriangleStrip(across.data(), 4);
    // Starting at x = 10 puts keyed texel 5 at pixel 15 and half-red texel 6 at pixel 16. Columns
    // past 799 are dropped.
    const auto part = Rectangle(10, 200, 810, 202, 0, 0, 1, 1);  // off the right edge
    fresh.DrawTriangleStrip(part.data(), 4);
    fresh.EndScene();
    fresh.Present();
    const auto at = [&](int x, int y) { return fresh.Frame()[static_cast<std::size_t>(y) * 800 + x]; };
    EXPECT_EQ(at(0, 0), 0xFF204060u);
    EXPECT_EQ(at(0, 100), 0xFF112233u);
    EXPECT_EQ(at(5, 100), 0xFF204060u);
    EXPECT_EQ(at(6, 100), 0xFF902030u);
    EXPECT_EQ(at(799, 101), 0xFF204060u);
    EXPECT_EQ(at(9, 200), 0xFF204060u);
    EXPECT_EQ(at(15, 200), 0xFF204060u);
    EXPECT_EQ(at(16, 200), 0xFF902030u);
    EXPECT_EQ(at(10, 201), 0xFF112233u);
    EXPECT_EQ(at(799, 599), 0xFF204060u);
  }
}

TEST_F(SoftwareDeviceTest, BlendingFollowsTheModeAndTheTexelAlpha) {
  // AlphaOne adds the source times its alpha and clamps at 255, so red becomes 32 + 128 = 0xA0.
  // With blending off, the texel's alpha is ignored and the pixel comes out opaque.
  struct Case {
    bool blending;
    BlendMode mode;
    std::uint32_t texel;
    std::uint32_t expected;  // over 0x204060
  } cases[] = {
      {true, BlendMode::AlphaInverseAlpha, 0x00FFFFFF, 0xFF204060},  // transparent: background stays
      {true, BlendMode::AlphaInverseAlpha, 0xFFA0B0C0, 0xFFA0B0C0},
      {true, BlendMode::AlphaInverseAlpha, 0x80FF0000, 0xFF902030},
      {true, BlendMode::AlphaOne, 0x80FF0000, 0xFFA04060},            // 32 + 128
      {true, BlendMode::AlphaOne, 0xFFFFFFFF, 0xFFFFFFFF},            // saturates
      {false, BlendMode::AlphaInverseAlpha, 0x00102030, 0xFF102030},  // no blending: alpha ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texel);
    device.Clear(0x204060);
    device.SetTexture(MakeTexture(1, 1, {c.texel}));
    device.SetAlphaBlending(c.blending);
    device.SetBlendMode(c.mode);
    device.BeginScene();
    // This rectangle covers only pixel (5, 5).
    Draw(Rectangle(5.5f, 5.5f, 6.5f, 6.5f, 0, 0, 1, 1));
    device.EndScene();
    EXPECT_EQ(At(5, 5), c.expected);
  }
}

TEST_F(SoftwareDeviceTest, TheVertexColourModulatesTexelAndAlpha) {
  device.Clear(0);
  device.SetTexture(MakeTexture(1, 1, {0xFFC08040}));
  device.SetAlphaBlending(true);
  device.SetBlendMode(BlendMode::AlphaOne);
  device.BeginScene();
  // The vertex colour multiplies the texel channel by channel, alpha included, so alpha
  // 0xFF·0x80/255 stays 0x80.
  Draw(Rectangle(0.5f, 0.5f, 1.5f, 1.5f, 0, 0, 1, 1, 0x80FF8000));
  device.SetTexture(nullptr);  // an empty stage reads as white: the vertex colour shows
  Draw(Rectangle(2.5f, 0.5f, 3.5f, 1.5f, 0, 0, 1, 1, 0xFF336699));
  device.EndScene();
  // Texel x colour: (C0, 40, 0) at alpha 128, added to black.
  EXPECT_EQ(Red(At(0, 0)), (0xC0 * 128 + 127) / 255);
  // Each product is rounded by adding 127 before dividing by 255, once to modulate and once to
  // blend. Green: (0x80·0x80 + 127)/255 = 64, then (64·128 + 127)/255 = 32.
  EXPECT_EQ(Green(At(0, 0)), ((0x80 * 0x80 + 127) / 255 * 128 + 127) / 255);
  EXPECT_EQ(Blue(At(0, 0)), 0);
  EXPECT_EQ(At(2, 0), 0xFF336699u);
}

// Two triangles that share an edge never both cover a pixel, whatever the
// slope: with additive blending a pixel drawn twice would be brighter.
TEST_F(SoftwareDeviceTest, AStripCoversEachPixelOnce) {
  device.Clear(0);
  device.SetTexture(nullptr);
  device.SetAlphaBlending(true);
  device.SetBlendMode(BlendMode::AlphaOne);
  device.BeginScene();
  const std::uint32_t c = 0xFF400000;
  // The two triangles meet on the horizontal edge y = 100.5, which runs through a row of pixel
  // centres, so the tie rule on that edge is what keeps the row from being drawn twice. The
  // diagonals of 100 and 100 give an area of 5000.
  const std::vector<ScreenVertex> diamond = {{100, 50, 0, 1, c, 0, 0},
                                             {50, 100.5f, 0, 1, c, 0, 0},
                                             {150, 100.5f, 0, 1, c, 0, 0},
                                             {100, 150, 0, 1, c, 0, 0}};
  const std::vector<ScreenVertex> rotated = {{300, 300, 0, 1, c, 0, 0},
                                             {310.25f, 200, 0, 1, c, 0, 0},
                                             {400, 310, 0, 1, c, 0, 0},
                                             {410, 210, 0, 1, c, 0, 0}};
  ASSERT_TRUE(Draw(diamond));
  ASSERT_TRUE(Draw(rotated));
  device.EndScene();
  int covered = 0;
  for (std::uint32_t pixel : device.BackBuffer()) {
    // Each draw adds 0x40 of red, so 0x80 here would mean a pixel was drawn twice.
    ASSERT_TRUE(Red(pixel) == 0 || Red(pixel) == 0x40) << Red(pixel);
    covered += Red(pixel) != 0;
  }
  // About the two shapes' areas, 5000 and 10089 pixels.
  EXPECT_NEAR(covered, 5000 + 10089, 150);
}

TEST_F(SoftwareDeviceTest, StretchedPicturesAreFilteredLinearly) {
  device.Clear(0);
  device.SetTexture(MakeTexture(2, 1, {0xFF000000, 0xFFFFFFFF}));
  device.SetAlphaBlending(true);
  device.BeginScene();
  Draw(Rectangle(0, 0, 4, 1, 0, 0, 1, 1));  // 2 texels over 4 pixels
  device.EndScene();
  // Samples at texel positions -0.25, 0.25, 0.75 and 1.25, clamped to the edges.
  const int expected[] = {0, 64, 191, 255};
  // The middle samples weigh white by 0.25 and 0.75, giving 64 and 191. The outer samples clamp to
  // the edge texels.
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(Red(At(x, 0)), expected[x], 1) << x;
}

TEST_F(SoftwareDeviceTest, PointSpritesSpanTheirTexture) {
  const auto texture = Gradient(4, 4);
  device.Clear(0);
  device.SetTexture(texture);
  device.SetAlphaBlending(true);
  device.SetBlendMode(BlendMode::AlphaOne);
  // Size 4 at (10, 20) covers columns 8 to 11 and rows 18 to 21.
  device.SetPointSize(4);
  device.SetPointSprites(true);
  const ScreenVertex sprite{10, 20, 0, 1, kWhite, 0, 0};
  device.BeginScene();
  ASSERT_TRUE(device.DrawPointList(&sprite, 1));
  device.EndScene();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(8 + x, 18 + y), texture->pixels[y * 4 + x]) << x << "," << y;
  EXPECT_EQ(Touched(0xFF000000u), 16);

  // Without sprites the square takes the vertex's own texture position.
  device.Clear(0);
  device.SetPointSprites(false);
  // These coordinates hit the centre of texel (3, 1), which is index 7, so the whole square shows
  // that one texel.
  const ScreenVertex point{10, 20, 0, 1, kWhite, 3.5f / 4, 1.5f / 4};
  device.BeginScene();
  device.DrawPointList(&point, 1);
  device.EndScene();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(At(8 + x, 18 + y), texture->pixels[1 * 4 + 3]);
}

TEST_F(SoftwareDeviceTest, WildCoordinatesDrawNothingOutsideTheScreen) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  device.Clear(0);
  device.SetTexture(Gradient(8, 8));
  device.SetAlphaBlending(true);
  device.SetPointSprites(true);
  // NaN and infinite sizes, positions and texture coordinates must be accepted without any write
  // outside the buffer.
  device.SetPointSize(nan);
  device.BeginScene();
  EXPECT_TRUE(Draw(Rectangle(nan, 0.5f, 10.5f, 10.5f, 0, 0, 1, 1)));
  EXPECT_TRUE(Draw(Rectangle(-1e30f, -1e30f, 1e30f, 1e30f, -1e9f, nan, inf, 1)));
  EXPECT_TRUE(
      Draw({{0, 0, 0, 1, kWhite, 0, 0}, {inf, 5, 0, 1, kWhite, 0, 0}, {5, 1e38f, 0, 1, kWhite, 0, 0}}));
  const ScreenVertex points[] = {
      {nan, 5, 0, 1, kWhite, 0, 0}, {-1e30f, 1e30f, 0, 1, kWhite, 0, 0}, {1e9f, 5, 0, 1, kWhite, 0, 0}};
  EXPECT_TRUE(device.DrawPointList(points, 3));
  EXPECT_TRUE(Draw({{0, 0, 0, 1, kWhite, 0, 0}}));  // too few vertices: nothing
  device.EndScene();
  // The huge rectangle covers the screen; nothing else may have crashed or spilled.
  EXPECT_EQ(device.BackBuffer().size(), static_cast<std::size_t>(800 * 600));
}

TEST_F(SoftwareDeviceTest, ATextureWhosePixelsDoNotMatchItsSizeReadsAsNone) {
  auto broken = std::make_shared<Texture>();
  broken->width = 100;
  broken->height = 100;
  broken->pixels.assign(10, 0xFF112233);
  device.SetTexture(broken);
  EXPECT_EQ(device.CurrentTexture(), nullptr);
}

}  // namespace
}  // namespace pimbrook
