#pragma once
// The outline the user clicks around the face, and the cut-out it makes.
// Click points are kept in units of 1/15 pixel relative to the picture's top
// left, as 16-bit values.

#include <cstdint>
#include <vector>

#include "wizard/common/bitmap.h"

namespace pimbrook {

// One outline segment: its own click point and the click before it (the
// first segment is a dot at its own point).
struct PolygonLine {
  std::int16_t m_nTrueX1 = 0;
  std::int16_t m_nTrueY1 = 0;
  std::int16_t m_nTrueX2 = 0;
  std::int16_t m_nTrueY2 = 0;
};

struct OutlinePoint {
  int x = 0;
  int y = 0;
  bool operator==(const OutlinePoint&) const = default;
};

class FaceOutline {
 public:
  static constexpr int kUnitsPerPixel = 15;
  // The cut-out's point list holds 99 points.
  static constexpr int kMaxPoints = 99;

  // Adds the click at (x, y), in 1/15 pixel. A click past the last point
  // or too far out to be stored is ignored (false).
  bool AddPoint(double x, double y);
  // None: nothing; one or two segments: all go; more: the last goes.
  void UndoLine();
  void ResetLines() { m_aLines.clear(); }

  // Index of the next segment; 1 means no outline.
  int NextLine() const { return static_cast<int>(m_aLines.size()) + 1; }
  const std::vector<PolygonLine>& Lines() const { return m_aLines; }
  // The polygon's corners in picture pixels, in click order.
  std::vector<OutlinePoint> Vertices() const;

 private:
  std::vector<PolygonLine> m_aLines;
};

// A 1/15-pixel value as a picture pixel, rounded half to even.
int OutlinePixel(std::int16_t units);

struct OutlineBounds {
  std::int16_t m_nMinX = 0;
  std::int16_t m_nMaxX = 0;
  std::int16_t m_nMinY = 0;
  std::int16_t m_nMaxY = 0;
  int Width() const { return m_nMaxX - m_nMinX; }
  int Height() const { return m_nMaxY - m_nMinY; }
};

// The box around both points of every segment, starting from the picture's
// size as minimum and 0 as maximum.
OutlineBounds FindOutlineBounds(const std::vector<PolygonLine>& lines, int pictureWidth, int pictureHeight);

// The bounds' width x height area of picture: pixels inside the closed
// polygon (winding rule, a pixel counting as inside when its centre is) keep
// the picture's colour, all others become the key colour RGB(200, 200, 200).
Bitmap CutOutOutline(const Bitmap& picture, const std::vector<OutlinePoint>& vertices,
                     const OutlineBounds& bounds);

}  // namespace pimbrook
