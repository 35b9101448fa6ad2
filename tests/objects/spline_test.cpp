/*
 * Checks how SplineState steps along a path that is read from a directive file. MakeSpline writes
 * the directive to a temporary folder, reads its header line and hands the rest of the stream to
 * ProcessDirective. Walk then calls GetNextCoords once per step. The tests cover finished paths,
 * looping paths and a step that runs past a corner.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "animation/spline_state.h"
#include "program/text_stream.h"
#include "tests/support/object_world.h"
#include "tests/support/temp_folder.h"

namespace pimbrook {
namespace {

using Point = std::pair<double, double>;

// A spline read from a directive file with the given loop word, speed and points.
SplineState MakeSpline(const char* loop, const char* speed, const char* xs, const char* ys) {
  testing::TempFolder root;
  // In the directive the loop word is fourth, the speed sixth, and the x and y lists seventh and
  // eighth; dashes fill the other places.
  const auto file =
      root.Write("d.txt", testing::Lines({"spline", "-", "-", loop, "-", speed, xs, ys, "-", "-"}));
  auto stream = TextStream::Open(file, TextStream::ForReading);
  // The "spline" header is read here, so ProcessDirective starts on the line after it.
  EXPECT_EQ(stream->ReadLine(), "spline");
  SplineState spline;
  spline.ProcessDirective(*stream, "d.txt");
  return spline;
}

std::vector<Point> Walk(SplineState& spline, int steps) {
  std::vector<Point> points;
  for (int i = 0; i < steps; ++i) {
    const CoordObject& p = spline.GetNextCoords();
    points.emplace_back(p.X, p.Y);
  }
  return points;
}

TEST(Spline, TenStepsAlongADiagonalThenDone) {
  SplineState spline = MakeSpline("nonloop", "10", "0 100", "0 50");
  const auto points = Walk(spline, 10);
  // On the 100 by 50 diagonal at speed 10, step n lands at (10n, 5n): x moves 10 a step and y
  // keeps the 2:1 slope, so step 10 reaches (100, 50).
  EXPECT_EQ(points[0], Point(10, 5));
  EXPECT_EQ(points[4], Point(50, 25));
  EXPECT_EQ(points[9], Point(100, 50));
  EXPECT_TRUE(spline.IsSplineDone());
  EXPECT_EQ(Walk(spline, 3), (std::vector<Point>(3, Point(100, 50)))) << "a finished path stays put";
  EXPECT_TRUE(spline.IsSplineDone());
}

TEST(Spline, XFallsWhileYRises) {
  SplineState spline = MakeSpline("nonloop", "10", "100 0", "0 50");
  EXPECT_EQ(Walk(spline, 2), (std::vector<Point>{{90, 5}, {80, 10}}));
}

TEST(Spline, AVerticalSegmentMovesYAlone) {
  SplineState spline = MakeSpline("nonloop", "10", "30 30", "100 70");
  EXPECT_EQ(Walk(spline, 3), (std::vector<Point>{{30, 90}, {30, 80}, {30, 70}}));
  EXPECT_TRUE(spline.IsSplineDone());
}

TEST(Spline, ALoopingPathShowsPointZeroWhenItReachesTheLastCorner) {
  SplineState spline = MakeSpline("Loop", "10", "0 20", "0 0");
  // The looping path shows (10, 0), and then, on the step that reaches the last corner (20, 0), it
  // shows point zero (0, 0) instead, and the pattern repeats.
  EXPECT_EQ(Walk(spline, 4), (std::vector<Point>{{10, 0}, {0, 0}, {10, 0}, {0, 0}}));
  EXPECT_FALSE(spline.IsSplineDone());
}

TEST(Spline, OvershootingACornerGoesOnFromWhereThePointStands) {
  SplineState spline = MakeSpline("nonloop", "15", "0 20 20", "0 0 30");
  // A step of 15 carries x past the corner (20, 0) to (30, 0), and the next step moves 15 along y
  // from x 30, not from 20.
  EXPECT_EQ(Walk(spline, 3), (std::vector<Point>{{15, 0}, {30, 0}, {30, 15}}));
}

}  // namespace
}  // namespace pimbrook
