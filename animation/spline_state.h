#pragma once
// A polyline walked one step per animation tick.

#include <cstdint>
#include <string>
#include <vector>

namespace pimbrook {

class TextStream;

struct CoordObject {
  double X = 0;
  double Y = 0;
  void SetParams(std::int16_t newX, std::int16_t newY) {
    X = newX;
    Y = newY;
  }
};

class SplineState {
 public:
  // Reads the nine lines that follow a "spline" line; file and the line
  // number of the directive's first line name problems in reports.
  void ProcessDirective(TextStream& stream, const std::string& file);

  // One step along the path; the same point object every time.
  const CoordObject& GetNextCoords();
  bool IsSplineDone() const { return m_bDone; }
  void Initialize(std::int16_t, std::int16_t) {}

  std::size_t PointCount() const { return m_astrX.size(); }

 private:
  double X(std::size_t i) const;
  double Y(std::size_t i) const;
  bool ReachedPoint(std::int32_t n) const;
  void GoToStart();

  std::vector<std::string> m_astrX;
  std::vector<std::string> m_astrY;
  std::int16_t m_nSpeed = 0;
  bool m_bLoop = false;
  double m_dblX = 0;
  double m_dblY = 0;
  CoordObject m_ptrCurrentPoint;
  std::int32_t m_nSegment = 0;
  bool m_bDone = false;
};

}  // namespace pimbrook
