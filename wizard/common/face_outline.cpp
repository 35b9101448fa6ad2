/*
 * Keeps the clicked outline as a chain of segments in 1/15-pixel units and turns it into a
 * cut-out. AddPoint links each click to the one before it. Vertices and OutlinePixel bring the
 * clicks to picture pixels, FindOutlineBounds boxes them, and CutOutOutline fills the polygon row
 * by row inside that box.
 */
#include "wizard/common/face_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/picture_reference.h"
#include "util/numbers.h"

namespace pimbrook {

namespace {

bool FitsInt16(double value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

struct Crossing {
  double x;
  int direction;
};

}  // namespace

bool FaceOutline::AddPoint(double x, double y) {
  // NextLine is size + 1, so clicks stop once 99 segments are held.
  if (NextLine() > kMaxPoints) return false;
  const double trueX = RoundHalfEven(x);
  const double trueY = RoundHalfEven(y);
  // 16 bits hold at most 32767 units, about 2184 pixels.
  if (!FitsInt16(trueX) || !FitsInt16(trueY)) return false;
  PolygonLine line;
  line.m_nTrueX1 = static_cast<std::int16_t>(trueX);
  line.m_nTrueY1 = static_cast<std::int16_t>(trueY);
  if (m_aLines.empty()) {
    line.m_nTrueX2 = line.m_nTrueX1;
    line.m_nTrueY2 = line.m_nTrueY1;
  } else {
    line.m_nTrueX2 = m_aLines.back().m_nTrueX1;
    line.m_nTrueY2 = m_aLines.back().m_nTrueY1;
  }
  m_aLines.push_back(line);
  return true;
}

void FaceOutline::UndoLine() {
  if (m_aLines.size() <= 2)
    m_aLines.clear();
  else
    m_aLines.pop_back();
}

std::vector<OutlinePoint> FaceOutline::Vertices() const {
  std::vector<OutlinePoint> points;
  for (const PolygonLine& line : m_aLines)
    points.push_back({OutlinePixel(line.m_nTrueX1), OutlinePixel(line.m_nTrueY1)});
  return points;
}

int OutlinePixel(std::int16_t units) {
  // For example, 23 units are 1.53 pixels and give pixel 2.
  return static_cast<int>(RoundHalfEven(static_cast<double>(units) / FaceOutline::kUnitsPerPixel));
}

OutlineBounds FindOutlineBounds(const std::vector<PolygonLine>& lines, int pictureWidth, int pictureHeight) {
  OutlineBounds bounds;
  bounds.m_nMinX = static_cast<std::int16_t>(pictureWidth);
  bounds.m_nMinY = static_cast<std::int16_t>(pictureHeight);
  for (const PolygonLine& line : lines) {
    const int x1 = OutlinePixel(line.m_nTrueX1), x2 = OutlinePixel(line.m_nTrueX2);
    const int y1 = OutlinePixel(line.m_nTrueY1), y2 = OutlinePixel(line.m_nTrueY2);
    // Each segment's second point is the previous click, so both points together cover the same
    // clicks as Vertices. For pixels (10,5), (20,5) and (15,15), the box runs from 10 to 20 across
    // and from 5 to 15 down.
    bounds.m_nMaxX = static_cast<std::int16_t>(std::max<int>(bounds.m_nMaxX, std::max(x1, x2)));
    bounds.m_nMinX = static_cast<std::int16_t>(std::min<int>(bounds.m_nMinX, std::min(x1, x2)));
    bounds.m_nMaxY = static_cast<std::int16_t>(std::max<int>(bounds.m_nMaxY, std::max(y1, y2)));
    bounds.m_nMinY = static_cast<std::int16_t>(std::min<int>(bounds.m_nMinY, std::min(y1, y2)));
  }
  return bounds;
}

Bitmap CutOutOutline(const Bitmap& picture, const std::vector<OutlinePoint>& vertices,
                     const OutlineBounds& bounds) {
  Bitmap cut(bounds.Width(), bounds.Height(), g_nTransparentColor);
  if (cut.IsEmpty() || vertices.size() < 3) return cut;
  const int left = bounds.m_nMinX;
  const int top = bounds.m_nMinY;
  std::vector<Crossing> crossings;
  for (int py = 0; py < cut.height; ++py) {
    // Rows are sampled through their centres, which no whole-pixel corner
    // lies on, so every edge either crosses a row or does not.
    const double y = py + 0.5;
    crossings.clear();
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      const OutlinePoint& a = vertices[k];
      // The wrap-around edge from the last click back to the first closes the polygon.
      const OutlinePoint& b = vertices[(k + 1) % vertices.size()];
      const double ay = a.y - top, by = b.y - top;
      // Half-open tests count an edge once per row and skip flat edges, so by - ay is never zero
      // in the division below. Edges going down add 1 and edges going up subtract 1.
      const int direction = ay <= y && y < by ? 1 : by <= y && y < ay ? -1 : 0;
      if (direction == 0) continue;
      const double ax = a.x - left, bx = b.x - left;
      crossings.push_back({ax + (y - ay) * (bx - ax) / (by - ay), direction});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
    int winding = 0;
    for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
      // The running sum is non-zero between crossings that lie inside the outline, whichever way
      // it was clicked.
      winding += crossings[k].direction;
      if (winding == 0) continue;
      // Pixels whose centre lies in [this crossing, the next one).
      const int from = std::max(0, static_cast<int>(std::ceil(crossings[k].x - 0.5)));
      const int to = std::min(cut.width, static_cast<int>(std::ceil(crossings[k + 1].x - 0.5)));
      for (int px = from; px < to; ++px) {
        const ColorRef color = picture.GetPixel(left + px, top + py);
        // Parts of the box that fall outside the picture stay the key colour.
        if (color != kInvalidColor) cut.SetPixel(px, py, color);
      }
    }
  }
  return cut;
}

}  // namespace pimbrook
