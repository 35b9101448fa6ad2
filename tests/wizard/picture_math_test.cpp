/*
 * Tests the picture arithmetic behind the wizard's face and doctor pictures. This covers colour
 * packing, a project floor, weighted blending, and resizing by linear sampling with half-to-even
 * rounding per channel. It also covers the clicked face outline with its undo and limits, cutting
 * the outline out with a nonzero winding fill, and composing the face over the suit. Pixels
 * outside a shape take the transparent key colour kKey. Outline points are written in pixels and
 * passed to the outline scaled by 15.
 */
#include "wizard/common/picture_math.h"

#include <gtest/gtest.h>

#include "render/picture_reference.h"
#include "tests/support/content_error_capture.h"
#include "wizard/common/composite.h"
#include "wizard/common/face_outline.h"

namespace pimbrook {
namespace {

// The transparent key colour that pixels outside a cut-out or composite take.
constexpr ColorRef kKey = g_nTransparentColor;

// A picture whose every column has its own colour.
Bitmap Columns(int width, int height) {
  // Red is x mod 256, so columns stay distinct for widths up to 256; green and blue vary too, so
  // one channel alone cannot hide a wrong column.
  Bitmap picture(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, MakeColor(x % 256, (3 * x) % 256, 255 - x % 256));
  return picture;
}

TEST(PictureMath, ColourChannelsAreTakenApartAndPutTogether) {
  const ColorRef color = MakeColor(12, 200, 255);
  // The packing is 0x00BBGGRR: red 12 is 0x0C in the low byte, green 200 is 0xC8, blue 255 is
  // 0xFF.
  EXPECT_EQ(color, 0x00FFC80Cu);
  EXPECT_EQ(ExtractR(color), 12);
  EXPECT_EQ(ExtractG(color), 200);
  EXPECT_EQ(ExtractB(color), 255);
}

TEST(PictureMath, FloorIsHalfEvenRoundingOfHalfLess) {
  const struct {
    double v;
    int expected;
  } cases[] = {{0, 0},   {1, 0},     {2, 2},   {3, 2},     {4, 4},
               {2.5, 2}, {3.125, 3}, {2.7, 2}, {77.5, 77}, {96.875, 96}};
  // Each expected value is v less one half, rounded to the nearest integer with ties to even: 3
  // gives 2.5 and so 2, 1 gives 0.5 and so 0, and 3.125 gives 2.625 and so 3.
  for (const auto& c : cases) EXPECT_EQ(floor(c.v), c.expected) << c.v;
}

TEST(PictureMath, BlendColorMixesByWeightAndRoundsToTheNearest) {
  const ColorRef red = MakeColor(255, 0, 0);
  const ColorRef blue = MakeColor(0, 0, 255);
  EXPECT_EQ(BlendColor(red, blue, 255), red);
  EXPECT_EQ(BlendColor(red, blue, 0), blue);
  // The weight gives the first colour w/255 and the second (255 − w)/255 per channel: red
  // 255·128/255 = 128, blue 255·127/255 = 127.
  EXPECT_EQ(BlendColor(red, blue, 128), MakeColor(128, 0, 127));
  EXPECT_EQ(BlendColor(MakeColor(1, 1, 1), 0, 128), MakeColor(1, 1, 1));  // 0.502
  EXPECT_EQ(BlendColor(MakeColor(1, 1, 1), 0, 127), 0u);                  // 0.498
}

TEST(Resize, ThreeToOneTakesEveryThirdPixelExactly) {
  const Bitmap source = Columns(96, 32);
  // The step is 96/32 = 3, so result column i samples source x = 3i with no fraction.
  const Bitmap result = Resize(source, 96, 32, 32, 32);
  ASSERT_EQ(result.width, 32);
  ASSERT_EQ(result.height, 32);
  for (int j = 0; j < 32; ++j) {
    // Column 1 samples x = 3: floor gives 2 and the fraction 1.
    EXPECT_EQ(result.GetPixel(1, j), source.GetPixel(3, j)) << j;
    EXPECT_EQ(result.GetPixel(0, j), source.GetPixel(0, j)) << j;
    EXPECT_EQ(result.GetPixel(2, j), source.GetPixel(6, j)) << j;
    EXPECT_EQ(result.GetPixel(31, j), source.GetPixel(93, j)) << j;
  }
}

TEST(Resize, FractionsRoundHalfToEvenPerChannel) {
  // 100 -> 32: column 1 samples x = 3.125, between pixels 3 and 4 by 1/8.
  Bitmap source(100, 1, 0);
  source.SetPixel(4, 0, MakeColor(4, 12, 200));
  // The step is 100/32 = 3.125, so column 1 carries one eighth of pixel 4: red 4/8 = 0.5, green
  // 12/8 = 1.5, blue 200/8 = 25 exactly.
  const Bitmap result = Resize(source, 100, 1, 32, 1);
  EXPECT_EQ(ExtractR(result.GetPixel(1, 0)), 0) << "0.5 goes to 0";
  EXPECT_EQ(ExtractG(result.GetPixel(1, 0)), 2) << "1.5 goes to 2";
  EXPECT_EQ(ExtractB(result.GetPixel(1, 0)), 25);
}

TEST(Resize, RowsAreMixedAfterColumns) {
  // 2 x 2 -> 4 x 4: (1, 1) samples (0.5, 0.5), the four pixels' mean.
  Bitmap source(2, 2, 0);
  source.SetPixel(0, 0, MakeColor(0, 0, 0));
  source.SetPixel(1, 0, MakeColor(3, 0, 0));
  source.SetPixel(0, 1, MakeColor(100, 0, 0));
  source.SetPixel(1, 1, MakeColor(101, 0, 0));
  const Bitmap result = Resize(source, 2, 2, 4, 4);
  // floor(0.5) is 0 with fraction 0.5: top 1.5 -> 2, bottom 100.5 -> 100,
  // then 51 exactly.
  EXPECT_EQ(ExtractR(result.GetPixel(1, 1)), 51);
}

TEST(Resize, TheLastPixelIsNotReadPastAndMissingPixelsAreBlack) {
  // 16 -> 32: column 31 samples x = 15.5, floor 15, the last pixel twice.
  const Bitmap source = Columns(16, 1);
  // The step is 16/32 = 0.5; the last column samples 15.5, and the neighbour it would mix with
  // lies past the end, so pixel 15 is used for both.
  const Bitmap result = Resize(source, 16, 1, 32, 1);
  EXPECT_EQ(result.GetPixel(31, 0), source.GetPixel(15, 0));
  // A source said to be wider than it is reads black outside.
  const Bitmap white(1, 1, MakeColor(255, 255, 255));
  // Width 2 is passed for a 1-pixel picture, so the sample at x = 1 lies outside the pixels and
  // reads black.
  const Bitmap past = Resize(white, 2, 1, 2, 1);
  EXPECT_EQ(past.GetPixel(0, 0), MakeColor(255, 255, 255));
  EXPECT_EQ(past.GetPixel(1, 0), 0u);
}

FaceOutline Outline(std::initializer_list<OutlinePoint> points) {
  FaceOutline outline;
  // The outline stores coordinates in units of 15 per pixel, so a point at x 10 appears as 150 in
  // its lines.
  for (const OutlinePoint& p : points) EXPECT_TRUE(outline.AddPoint(p.x * 15.0, p.y * 15.0));
  return outline;
}

TEST(FaceOutline, EachSegmentJoinsItsClickToTheOneBefore) {
  const FaceOutline outline = Outline({{10, 20}, {30, 40}, {50, 5}});
  // Segment i runs from click i back to click i − 1, and the first segment runs from click 0 to
  // itself; lines[2] goes from (50, 5) to (30, 40), stored as (750, 75) to (450, 600).
  ASSERT_EQ(outline.NextLine(), 4);
  const auto& lines = outline.Lines();
  EXPECT_EQ(lines[0].m_nTrueX1, 150);
  EXPECT_EQ(lines[0].m_nTrueX2, 150) << "the first segment is a dot";
  EXPECT_EQ(lines[0].m_nTrueY2, 300);
  EXPECT_EQ(lines[2].m_nTrueX1, 750);
  EXPECT_EQ(lines[2].m_nTrueY1, 75);
  EXPECT_EQ(lines[2].m_nTrueX2, 450);
  EXPECT_EQ(lines[2].m_nTrueY2, 600);
  EXPECT_EQ(outline.Vertices(), (std::vector<OutlinePoint>{{10, 20}, {30, 40}, {50, 5}}));
}

TEST(FaceOutline, UndoTakesTheLastSegmentButNeverLeavesOneOrTwo) {
  const struct {
    int points;
    int nextLineAfterUndo;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 3}, {4, 4}};
  for (const auto& c : cases) {
    FaceOutline outline;
    for (int i = 0; i < c.points; ++i) outline.AddPoint(15.0 * i, 15.0 * i * i);
    outline.UndoLine();
    EXPECT_EQ(outline.NextLine(), c.nextLineAfterUndo) << c.points << " points";
  }
}

TEST(FaceOutline, ClicksPastTheLastPointOrTheStorableRangeAreIgnored) {
  FaceOutline outline;
  for (int i = 0; i < FaceOutline::kMaxPoints; ++i) ASSERT_TRUE(outline.AddPoint(15.0 * i, 0));
  EXPECT_FALSE(outline.AddPoint(15.0, 15.0));
  EXPECT_EQ(outline.NextLine(), 100);

  FaceOutline far;
  // 2184 × 15 = 32760 fits a signed 16-bit value, but 2185 × 15 = 32775 exceeds 32767, so a click
  // that far is refused in either coordinate.
  EXPECT_TRUE(far.AddPoint(2184 * 15.0, 2184 * 15.0));
  EXPECT_FALSE(far.AddPoint(2185 * 15.0, 10));
  EXPECT_FALSE(far.AddPoint(10, 2185 * 15.0));
  EXPECT_EQ(far.NextLine(), 2);
}

TEST(FaceOutline, BoundsCoverEveryPointFromThePictureSizeDown) {
  const FaceOutline outline = Outline({{100, 100}, {200, 100}, {150, 180}});
  const OutlineBounds bounds = FindOutlineBounds(outline.Lines(), 400, 300);
  EXPECT_EQ(bounds.m_nMinX, 100);
  EXPECT_EQ(bounds.m_nMaxX, 200);
  EXPECT_EQ(bounds.m_nMinY, 100);
  EXPECT_EQ(bounds.m_nMaxY, 180);
  EXPECT_EQ(bounds.Width(), 100);
  EXPECT_EQ(bounds.Height(), 80);
  const OutlineBounds none = FindOutlineBounds({}, 400, 300);
  // An empty outline yields width and height equal to the negated picture size, which a caller can
  // tell apart from any real outline.
  EXPECT_EQ(none.Width(), -400);
  EXPECT_EQ(none.Height(), -300);
}

TEST(FaceOutline, TheThreePointExampleCutsOutATriangle) {
  Bitmap picture(400, 300, 0);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) picture.SetPixel(x, y, MakeColor(x % 256, y % 256, 77));
  const FaceOutline outline = Outline({{100, 100}, {200, 100}, {150, 180}});
  const OutlineBounds bounds = FindOutlineBounds(outline.Lines(), 400, 300);
  const Bitmap cut = CutOutOutline(picture, outline.Vertices(), bounds);
  ASSERT_EQ(cut.width, 100);
  // The cut-out spans the bounds, 200 − 100 = 100 wide and 180 − 100 = 80 high, with its (0, 0) at
  // picture (100, 100).
  ASSERT_EQ(cut.height, 80);
  EXPECT_EQ(cut.GetPixel(50, 40), picture.GetPixel(150, 140));
  EXPECT_EQ(cut.GetPixel(0, 0), picture.GetPixel(100, 100)) << "its centre lies inside";
  // The bottom corners (100, 180) and (200, 180) lie outside the two sides that meet at the apex
  // (150, 180).
  EXPECT_EQ(cut.GetPixel(0, 79), kKey);
  EXPECT_EQ(cut.GetPixel(99, 79), kKey);
  // Cut (30, 60) is picture (130, 160); the left edge from (100, 100) to (150, 180) passes x 137.5
  // at y 160, so 130 is outside and 140 is inside.
  EXPECT_EQ(cut.GetPixel(30, 60), kKey) << "left of the left edge";
  EXPECT_EQ(cut.GetPixel(40, 60), picture.GetPixel(140, 160));

  const Bitmap face = Resize(cut, cut.width, cut.height, 32, 32);
  // The key pixels in the cut-out's bottom corners survive resizing, so the 32 × 32 face keeps
  // transparent corners.
  EXPECT_EQ(face.GetPixel(0, 31), kKey);
  EXPECT_EQ(face.GetPixel(31, 31), kKey);
  EXPECT_EQ(face.GetPixel(16, 10), picture.GetPixel(150, 125)) << "x 0.32 and y 0.4 of the cut-out";
}

TEST(FaceOutline, TheFillFollowsTheWindingRule) {
  // A five-pointed star drawn in one stroke: its middle is wound twice, so
  // it is inside (an even-odd fill would leave it out).
  const Bitmap picture(100, 100, MakeColor(10, 20, 30));
  const FaceOutline star = Outline({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
  const OutlineBounds bounds = FindOutlineBounds(star.Lines(), 100, 100);
  const Bitmap cut = CutOutOutline(picture, star.Vertices(), bounds);
  EXPECT_EQ(cut.GetPixel(50 - bounds.m_nMinX, 50 - bounds.m_nMinY), MakeColor(10, 20, 30));
  EXPECT_EQ(cut.GetPixel(50 - bounds.m_nMinX, 85 - bounds.m_nMinY), kKey) << "between two lower points";
  // Either way round the same pixels are inside.
  const FaceOutline reversed = Outline({{21, 90}, {98, 35}, {2, 35}, {79, 90}, {50, 0}});
  EXPECT_EQ(CutOutOutline(picture, reversed.Vertices(), bounds).pixels, cut.pixels);
}

TEST(Composite, TheFaceSitsOverTheSuitWithoutItsKeyPixels) {
  const ColorRef suitColor = MakeColor(30, 160, 90);
  const ColorRef faceColor = MakeColor(230, 40, 200);
  Bitmap face(32, 32, faceColor);
  face.SetPixel(5, 31, kKey);
  const Bitmap suit(64, 96, suitColor);

  // The 64 × 96 suit sits below a 32-row band for the head, giving 64 × 128; at offset (0, 0) the
  // face fills columns 16 to 47 and rows 0 to 31.
  const Bitmap start = ComposeDoctor(suit, face, 0, 0);
  ASSERT_EQ(start.width, 64);
  ASSERT_EQ(start.height, 128);
  EXPECT_EQ(start.GetPixel(16, 0), faceColor);
  EXPECT_EQ(start.GetPixel(47, 31), faceColor);
  EXPECT_EQ(start.GetPixel(15, 0), kKey);
  EXPECT_EQ(start.GetPixel(48, 31), kKey);
  // Face pixel (5, 31) lands at composite (16 + 5, 31) = (21, 31).
  EXPECT_EQ(start.GetPixel(21, 31), kKey) << "a key pixel of the face lets the background through";
  EXPECT_EQ(start.GetPixel(0, 32), suitColor);
  EXPECT_EQ(start.GetPixel(63, 127), suitColor);

  // Offset (−2, 3) moves the face to columns 14 to 45 and rows 3 to 34, so its last three rows
  // overlap the suit, which starts at row 32.
  const Bitmap moved = ComposeDoctor(suit, face, -2, 3);
  EXPECT_EQ(moved.GetPixel(14, 3), faceColor);
  EXPECT_EQ(moved.GetPixel(14, 2), kKey);
  EXPECT_EQ(moved.GetPixel(45, 34), faceColor) << "the face covers the suit";
  // Face key pixel (5, 31) now lands at (19, 34), inside the suit, so the suit shows through.
  EXPECT_EQ(moved.GetPixel(19, 34), suitColor) << "a key pixel of the face lets the suit through";
}

TEST(Composite, AHeadOutsideIsCutOffAndASmallSuitLeavesTheBackground) {
  const ColorRef faceColor = MakeColor(230, 40, 200);
  const Bitmap face(32, 32, faceColor);
  const Bitmap smallSuit(10, 20, MakeColor(1, 2, 3));
  // Offset (40, −20) places the face at columns 56 to 87 and rows −20 to 11, so only columns 56 to
  // 63 and rows 0 to 11 remain; the 10 × 20 suit covers columns 0 to 9 and rows 32 to 51.
  const Bitmap composite = ComposeDoctor(smallSuit, face, 40, -20);
  EXPECT_EQ(composite.GetPixel(9, 51), MakeColor(1, 2, 3));
  EXPECT_EQ(composite.GetPixel(10, 32), kKey);
  EXPECT_EQ(composite.GetPixel(0, 52), kKey);
  EXPECT_EQ(composite.GetPixel(63, 11), faceColor);
  EXPECT_EQ(composite.GetPixel(63, 12), kKey);
  // An empty suit and a face moved far off leave every pixel the key colour.
  const Bitmap gone = ComposeDoctor(Bitmap(), face, 1000, 1000);
  for (ColorRef pixel : gone.pixels) ASSERT_EQ(pixel, kKey);
}

TEST(Composite, TheHeadStopsAtTheSixteenBitLimitsInsteadOfWrappingRound) {
  struct Case {
    std::int16_t offset;
    int by;
    std::int16_t moved;
  } cases[] = {{0, -1, -1}, {-2, 1, -1}, {32767, 1, 32767}, {-32768, -1, -32768}, {32766, 1, 32767}};
  for (const Case& c : cases)
    EXPECT_EQ(MovedHeadOffset(c.offset, c.by), c.moved) << c.offset << " by " << c.by;
}

TEST(Composite, ASuitThatIsMissingOrTooSmallIsReportedAtItsFile) {
  const testing::ContentErrorCapture capture;
  // A suit of exactly 64 × 96 passes without a report, whatever its pixels; an empty picture and
  // one a row short each add one line.
  CheckSuitPicture(Bitmap(64, 96, kKey));
  EXPECT_TRUE(capture.Lines().empty());
  CheckSuitPicture(Bitmap());
  CheckSuitPicture(Bitmap(64, 95, kKey));
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_NE(capture.Lines()[0].find("doctorsuit.bmp"), std::string::npos) << capture.Lines()[0];
  EXPECT_NE(capture.Lines()[0].find("missing or unreadable"), std::string::npos);
  EXPECT_NE(capture.Lines()[1].find("smaller than 64 x 96"), std::string::npos);
}

}  // namespace
}  // namespace pimbrook
